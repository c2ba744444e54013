/*
 * Checks how folder settings are stored, resolved and defaulted, and how file names are built from
 * them. The path tests share a fixture whose fresh profile starts out as the install folder. They
 * set an entry through SetPathDir or directly in the INI file, then compare the stored text from
 * ReadPathEntry with the full folder from GetPathDir.
 */
#include "base/settings/paths.h"

#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/settings/extensions.h"
#include "base/settings/program_ini.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

class Paths : public testing::Test {
protected:
    test::FreshProfile profile;
};

TEST_F(Paths, TheShippedIniAgreesWithTheTable) {
    EXPECT_EQ(ReadPathEntry(PathEntry::Install), "");
    EXPECT_EQ(GetPathDir(PathEntry::Install), profile / "");
    // Goes through plain numbers, so it also meets values that name no entry, such as 7.
    for (int n = 0; n < 80; ++n) {
        const auto entry = static_cast<PathEntry>(n);
        const std::string_view shipped = DefaultSubFolder(entry);
        const FilePath expected = shipped.starts_with(DocumentsToken) ? profile / "Documents/" : profile / shipped;
        EXPECT_EQ(GetPathDir(entry), expected) << n;
    }
    EXPECT_EQ(PathKeyName(static_cast<PathEntry>(7)), "PATH_UNKNOWN");
}

TEST_F(Paths, OfACopiedProfileLieInTheCopy) {
    // Lies below the install folder and is stored relative to it, which lets the entry follow the
    // profile into the copy.
    SetPathDir(profile / "Jobs", PathEntry::Drawings);
    const test::TempDir copy;
    std::filesystem::copy(profile.Path(), copy.Path(), std::filesystem::copy_options::recursive);
    SwitchProfile(copy.Path());
    EXPECT_EQ(GetPathDir(PathEntry::Drawings), copy / "Jobs/");
    EXPECT_EQ(GetPathDir(PathEntry::Swap), GetStateDir() / "Working/");
    // Switches back while both folders exist, since the copy is destroyed before the fixture's
    // profile.
    SwitchProfile(profile.Path());
}

TEST_F(Paths, AreStoredRelativeToTheInstallFolderAndKeepTheirCase) {
    SetPathDir("/app", PathEntry::Install);
    // The order matters: the relative path is ignored, so its row expects what the row before it
    // stored. A File path loses its last part, and the install folder itself is stored as an empty
    // text.
    const struct {
        const char* path;
        PathIs kind;
        const char *stored, *resolved;
    } cases[] = {
        {"/app/X/Sub", PathIs::Folder, "X/Sub/", "/app/X/Sub/"},
        {"/other/Plans/a.qaf ", PathIs::File, "/other/Plans/", "/other/Plans/"},
        {"relative/is/ignored/", PathIs::Folder, "/other/Plans/", "/other/Plans/"},
        {"/app/", PathIs::Folder, "", "/app/"},
    };
    for (const auto& [path, kind, stored, resolved] : cases) {
        SetPathDir(path, PathEntry::Drawings, kind);
        EXPECT_EQ(ReadPathEntry(PathEntry::Drawings), stored);
        EXPECT_EQ(GetPathDir(PathEntry::Drawings).native(), resolved);
    }
}

TEST_F(Paths, AFolderThatCannotBeMadeGivesWayToTheDefault) {
    Write_Ini_String("Paths", "PATH_SUN_SHADER", "D:\\SUN\\");
    // Only answers with the install folder; the call after it makes the default folder and stores
    // it in place of the bad entry.
    EXPECT_EQ(GetPathDir(PathEntry::SunShader, CreateFolder::Yes), profile / "");
    EXPECT_EQ(GetPathOrDefault(PathEntry::SunShader), profile / "Sun Shader/");
    EXPECT_TRUE(FolderExists(profile / "Sun Shader"));
    EXPECT_EQ(ReadPathEntry(PathEntry::SunShader), "Sun Shader/");
}

TEST_F(Paths, CompleteAndNumberFileNames) {
    Write_Ini_String("Paths", "PATH_DRAWING", "DRAWINGS\\");
    profile.Write("Drawings/PLAN01.QAF", "");
    profile.Write("Drawings/Plan02.qaf", "");
    constexpr auto Entry = PathEntry::Drawings;
    // The old folder is dropped and the highest number found in any case is 02, so the next is 03.
    EXPECT_EQ(MakeNumberedFileName(Entry, "C:\\old\\Plan.qaf", Numbered::Yes), profile / "Drawings/Plan03.qaf");
    EXPECT_EQ(MakePathAbsolute(Entry, " a\\b "), profile / "Drawings/a/b");
    // A blank name gives no path here, whereas MakePathAbsoluteStr answers an empty one with the
    // folder.
    EXPECT_EQ(MakePathAbsolute(Entry, " "), "");
    EXPECT_EQ(MakePathAbsoluteStr(Entry, ""), profile / "Drawings/");
    EXPECT_EQ(MakePathRelative(Entry, profile / "drawings/a/B"), "a/B");
}

TEST(Extensions, MatchWithOrWithoutTheDotInAnyCase) {
    EXPECT_TRUE(IsSymbolFileExt("ZSY") && IsDwgFileExt(".qaf") && IsO2cFileExt("ACO") && IsIniFileExt(".Ini"));
    EXPECT_FALSE(IsSymbolFileExt("") || IsDwgFileExt(".dwg"));
}

}  // namespace
}  // namespace zk
