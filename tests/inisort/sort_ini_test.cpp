/*
 * Checks the sorting of ini text in memory through SortedIni and of files on disk through
 * SortIniFile. General and paths lead the sections and the rest follow by name whatever their
 * case, while comments travel with the line below them. The file tests also hold that a refused or
 * failed sort leaves the old contents in place.
 */
#include "inisort/sort_ini.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/text/code_page.h"
#include "support/failing_files.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

using namespace std::string_view_literals;

// The classic locale keeps the expected order independent of the machine's settings.
const std::locale& plain = std::locale::classic();

TEST(SortIni, OrdersSectionsAndEntries) {
    // Entries before the first section are dropped, only the first equals sign splits a line, and
    // sections whose names differ in case are merged under the first spelling.
    const std::pair<const char*, const char*> cases[] = {
        {"[Zeta]\n[paths]\n[beta]\n[Alpha]\n[General]",
         "[General]\r\n\r\n[paths]\r\n\r\n[Alpha]\r\n\r\n[beta]\r\n\r\n[Zeta]\r\n\r\n"},
        {"early=1\n [ S ] \n\nb=1\nA = 2 = 3\n\ta=1\nbare", "[S]\r\na=1\r\nA=2 = 3\r\nb=1\r\nbare\r\n\r\n"},
        {"[S]\nb=1\n[T]\n[s]\na=2", "[S]\r\na=2\r\nb=1\r\n\r\n[T]\r\n\r\n"},
        {"\xEF\xBB\xBF[S]\nk=1", "\xEF\xBB\xBF[S]\r\nk=1\r\n\r\n"},
    };
    for (const auto& [text, sorted] : cases) EXPECT_EQ(SortedIni(text, plain), sorted);
}

TEST(SortIni, KeepsEachCommentAboveTheLineThatItStoodAbove) {
    const std::pair<const char*, const char*> cases[] = {
        {"; why z\nz=1\n;why a\n  ; and how\na=2\n", "[S]\r\n;why a\r\n; and how\r\na=2\r\n; why z\r\nz=1\r\n\r\n"},
        {"k=1\n; about T\n[T]\nk=2", "[S]\r\nk=1\r\n\r\n; about T\r\n[T]\r\nk=2\r\n\r\n"},
        {"k=1\n; the end", "[S]\r\nk=1\r\n; the end\r\n\r\n"},
        {";\n", "[S]\r\n;\r\n\r\n"},
    };
    for (const auto& [section, sorted] : cases) {
        EXPECT_EQ(SortedIni(fmt::format("[S]\n{}", section), plain), sorted) << section;
    }
    // The comment of the dropped entry stays and moves on to the next section, and the merged
    // section keeps the comments of both its headings.
    EXPECT_EQ(SortedIni("; the file's\nearly=1\n; first\n[Z]\n[A]\n; the second Z\n[Z]\nk=1", plain),
              "[A]\r\n\r\n; the file's\r\n; first\r\n; the second Z\r\n[Z]\r\nk=1\r\n\r\n");
}

TEST(SortIni, FindsABareNameBesideTheToolAndHarmsNothingElse) {
    const test::TempDir dir;
    const FilePath tool = dir.Write("Kelvarin", "the tool");
    // The suffix counts the zero bytes in, where a plain literal would end at the first.
    constexpr auto Wide = "\xFF\xFE[\0S\0]\0"sv;
    dir.Write("wide.ini", Wide);
    dir.Write("a.ini", "[B]\n[A]");

    // The tool's own name in other letters succeeds without touching the tool, as the read below
    // shows.
    EXPECT_TRUE(SortIniFile("KELVARIN", tool, plain));
    EXPECT_TRUE(SortIniFile("missing.ini", tool, plain));
    EXPECT_FALSE(SortIniFile("wide.ini", tool, plain));
    dir.Write("Süd.ini", Wide);
    EXPECT_EQ(SortIniFile("Süd.ini", tool, plain).error().text,
              fmt::format(R"("{}" is not plain text.)", FromUtf8((dir / "Süd.ini").native())));
    {
        // The inner block ends the failures before the files are read back and the same sort is
        // tried again.
        const test::FailingFiles files(4, test::FailingFiles::Fails::FromThenOn);
        EXPECT_FALSE(SortIniFile("a.ini", tool, plain));
    }
    EXPECT_EQ(dir.Read("Kelvarin"), "the tool");
    EXPECT_EQ(dir.Read("wide.ini"), Wide);
    EXPECT_EQ(dir.Read("a.ini"), "[B]\n[A]");

    EXPECT_TRUE(SortIniFile("a.ini", tool, plain));
    EXPECT_EQ(dir.Read("a.ini"), "[A]\r\n\r\n[B]\r\n\r\n");
}

}  // namespace
}  // namespace zk
