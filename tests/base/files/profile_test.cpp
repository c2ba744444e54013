#include "base/files/profile.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/files/safe_writer.h"
#include "base/files/system_calls.h"
#include "base/scoped.h"
#include "support/fresh_profile.h"
#include "support/own_process.h"

namespace zk {
namespace {

TEST(Profile, AnUpgradeRenewsOnlyWhatTheUserLeftAlone) {
    const test::FreshProfile profile;
    const test::TempDir shipped;
    for (const char* name : {"Line Types/untouched", "edited", "deleted"}) shipped.Write(name, "1");
    ASSERT_TRUE(FillProfile(shipped.Path()));
    profile.Write("edited", "mine");
    profile.Write("own", "mine");
    std::filesystem::remove(profile / "deleted");

    for (const char* version : {"2", "3"}) {
        for (const char* name : {"Line Types/untouched", "edited", "own", "added"}) shipped.Write(name, version);
        ASSERT_TRUE(FillProfile(shipped.Path()));
        EXPECT_EQ(profile.Read("Line Types/untouched"), version);
        EXPECT_EQ(profile.Read("added"), version);
        EXPECT_EQ(profile.Read("edited"), "mine");
        EXPECT_EQ(profile.Read("own"), "mine");
        EXPECT_EQ(profile.Read("deleted"), "1");
    }
    EXPECT_FALSE(FillProfile(shipped / "nowhere"));
}

// A program killed while it wrote its settings leaves a temporary that the next start removes; a program that still
// writes them keeps its own.
TEST(Profile, AStartRemovesTheHalfWrittenSettingsOfAProgramThatWasKilled) {
    const test::FreshProfile profile;
    const test::TempDir shipped;
    const auto writeSettings = [&] {
        SafeWriter writer(profile / "zdrkwin.ini");
        writer.Write("[General]\r\n");
        test::StopHere();
    };
    test::StoppedProcess killed, living;
    killed.Start(writeSettings);
    const auto ofKilled = test::TemporariesIn(profile.Path());
    living.Start(writeSettings);
    ASSERT_THAT(ofKilled, testing::SizeIs(1));
    killed.Kill();

    ASSERT_TRUE(FillProfile(shipped.Path()));
    const auto left = test::TemporariesIn(profile.Path());
    EXPECT_THAT(left, testing::SizeIs(1));
    EXPECT_FALSE(left.contains(*ofKilled.begin()));
}

// A folder of the profile that cannot be made is named with what the system said of it.
TEST(Profile, SaysWhyAFolderCouldNotBeMade) {
    const test::FreshProfile profile;
    const test::TempDir shipped;
    shipped.Write("Plans/Rooms.ztm", "1");
    profile.Write("Plans", "a file where the folder goes");
    const Result<> filled = FillProfile(shipped.Path());
    ASSERT_FALSE(filled);
    EXPECT_EQ(filled.error().text, fmt::format(R"(Could not create "{}": File exists.)", (profile / "Plans").native()));
}

// The names of the files that are opened.
class OpenedFiles final : public SystemCalls {
public:
    int Open(const char* name, int flags) override {
        names.emplace_back(name);
        return SystemCalls::Open(name, flags);
    }

    std::vector<std::string> names;
};

TEST(Profile, ReadsOnlyTheShippedFilesThatChangedSinceTheLastFill) {
    const test::FreshProfile profile;
    const test::TempDir shipped;
    for (const char* name : {"kept", "replaced", "Line Types/restored"}) shipped.Write(name, "1");
    constexpr std::chrono::nanoseconds AnyAge{0};  // the files were written just now
    ASSERT_TRUE(FillProfile(shipped.Path(), AnyAge));

    // An upgrade puts a new file of the same size in the old one's place.
    std::filesystem::rename(shipped.Write("new", "2"), shipped / "replaced");
    std::filesystem::remove(profile / "Line Types/restored");
    OpenedFiles opened;
    {
        const Override calls(SystemCalls::active, &opened);
        ASSERT_TRUE(FillProfile(shipped.Path(), AnyAge));
    }
    std::vector<std::string> shippedOpened;
    for (const std::string& name : opened.names) {
        if (name.starts_with(shipped.Path().native()))
            shippedOpened.push_back(name.substr(shipped.Path().native().size()));
    }
    EXPECT_THAT(shippedOpened, testing::UnorderedElementsAre("/replaced", "/Line Types/restored"));
    EXPECT_EQ(profile.Read("kept"), "1");
    EXPECT_EQ(profile.Read("replaced"), "2");
    EXPECT_EQ(profile.Read("Line Types/restored"), "1");

    // The stamps of the replaced file were noted too, and a file that has gone is forgotten.
    std::filesystem::remove(shipped / "kept");
    opened.names.clear();
    {
        const Override calls(SystemCalls::active, &opened);
        ASSERT_TRUE(FillProfile(shipped.Path(), AnyAge));
    }
    EXPECT_THAT(opened.names, testing::Each(testing::Not(testing::StartsWith(shipped.Path().native()))));
    EXPECT_THAT(profile.Read(".shipped-stamps"), testing::Not(testing::HasSubstr(" kept\n")));
}

// A link to a file is filled as the file; a link to a folder is passed over, so that a loop of links cannot hold a
// start.
TEST(Profile, FillsLinkedFilesButNotLinkedFolders) {
    const test::FreshProfile profile;
    const test::TempDir shipped;
    shipped.Write("Deep/er/plain", "1");
    shipped.Write("target", "2");
    std::filesystem::create_symlink(shipped / "target", shipped / "Deep/linked");
    std::filesystem::create_directory_symlink(shipped / "Deep", shipped / "Deep/er/loop");
    ASSERT_TRUE(FillProfile(shipped.Path()));
    EXPECT_EQ(profile.Read("Deep/er/plain"), "1");
    EXPECT_EQ(profile.Read("Deep/linked"), "2");
    EXPECT_FALSE(std::filesystem::exists(profile / "Deep/er/loop"));
}

TEST(Profile, CachesDoNotOutliveIt) {
    ProfileCache<int> cache;
    {
        const test::FreshProfile profile;
        cache.Get() = 7;
        EXPECT_EQ(cache.Get(), 7);
    }
    EXPECT_EQ(cache.Get(), 0);
}

// Sets a variable of the environment for as long as it lives; nullptr unsets it.
class Environment {
public:
    Environment(const char* name, const char* value) : name_(name) {
        const char* before = std::getenv(name);
        if (before) before_ = before;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> before_;
};

TEST(Profile, FindsTheDocumentsFolderAsTheDesktopNamesIt) {
    const test::TempDir home;
    const Environment homeIs("HOME", home.Path().c_str());
    const Environment configIs("XDG_CONFIG_HOME", nullptr);
    const struct {
        const char* variable;
        const char* dirs;  // of user-dirs.dirs
        FilePath expected;
    } cases[] = {
        {"/srv/papers", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "/srv/papers/"},
        {nullptr, "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", home / "Dokumente/"},
        {"relative", "  XDG_DOCUMENTS_DIR=\"/srv/work\"", "/srv/work/"},
        {nullptr, "XDG_DOCUMENTS_DIR=\"Documents\"\n", home / "Documents/"},
        {nullptr, nullptr, home / "Documents/"},
    };
    for (const auto& [variable, dirs, expected] : cases) {
        std::filesystem::remove(home / ".config/user-dirs.dirs");
        if (dirs) home.Write(".config/user-dirs.dirs", dirs);
        const Environment documentsAre("XDG_DOCUMENTS_DIR", variable);
        EXPECT_EQ(DocumentsFolder(), expected) << (dirs ? dirs : "no user-dirs.dirs");
    }
}

}  // namespace
}  // namespace zk
