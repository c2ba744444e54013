#include "base/files/file_path.h"

#include <gmock/gmock.h>

#include <tuple>

#include "support/temp_dir.h"

namespace zk {
namespace {

TEST(ResolveName, TakesEitherSlashAndPrefersTheExactCase) {
    const test::TempDir dir;
    for (const char* name :
         {"Symbols/Door.zsy", "Symbols/door.zsy", "Symbols/Sink.zsy", "Symbols/Sub/Bench.zsy", "odd\\name"})
        dir.Write(name, "");

    const std::pair<const char*, const char*> cases[] = {
        {"SYMBOLS\\SINK.ZSY", "Symbols/Sink.zsy"},
        {"symbols/door.zsy", "Symbols/door.zsy"},
        {"symbols/DOOR.ZSY", "Symbols/Door.zsy"},
        {"symbols\\New\\Chair.zsy", "Symbols/New/Chair.zsy"},
        {"SYMBOLS/sub/bench.ZSY", "Symbols/Sub/Bench.zsy"},
        {"Symbols/Sub/BENCH.zsy", "Symbols/Sub/Bench.zsy"},
        {"symbols\\", "Symbols/"},
        {"odd\\name", "odd\\name"},
    };
    for (const auto& [typed, real] : cases) EXPECT_EQ(ResolveName(dir / typed).native(), (dir / real).native());
}

// Only ASCII letters are taken in either case. The code page's pairs of cases fall on the bytes of UTF-8 that tell
// Greek Kappa from Iota with tonos, Cyrillic hard sign from nje and one Chinese character from another.
TEST(SameFileName, TakesOnlyAsciiLettersInEitherCase) {
    const std::pair<const char*, const char*> same[] = {{"Süd/PLAN.qaf", "Süd/plan.QAF"}, {"Ίδρυμα", "Ίδρυμα"}};
    for (const auto& [a, b] : same) EXPECT_TRUE(SameFileName(a, b)) << a << " " << b;
    const std::pair<const char*, const char*> other[] = {{"Κ", "Ί"},     {"Подъезд", "Подњезд"}, {"完工", "宜工"},
                                                         {"Süd", "SÜD"}, {"Łódź", "łódź"},       {"plan", "plan1"}};
    for (const auto& [a, b] : other) EXPECT_FALSE(SameFileName(a, b)) << a << " " << b;
    EXPECT_TRUE(StartsWithFileName("/p/SYMBOLS/Κ/chair.zsy", "/p/symbols/Κ/"));
    EXPECT_FALSE(StartsWithFileName("/p/Ί/chair.zsy", "/p/Κ/"));
    EXPECT_FALSE(StartsWithFileName("/p", "/p/"));
}

// A part missing as written is found in another case of its ASCII letters only: a Greek folder of one letter is not
// taken for a folder of another, and "SÜD" does not find "Süd".
TEST(ResolveName, MatchesTheCaseOfAsciiLettersOnly) {
    const test::TempDir dir;
    for (const char* name : {"Ίδρυμα/Plan.qaf", "Süd/Plan.qaf", "Подъезд/Plan.qaf"}) dir.Write(name, "");
    const std::pair<const char*, const char*> cases[] = {
        {"Ίδρυμα/PLAN.QAF", "Ίδρυμα/Plan.qaf"},   {"SüD/plan.qaf", "Süd/Plan.qaf"},
        {"Κδρυμα/Plan.qaf", "Κδρυμα/Plan.qaf"},   {"SÜD/Plan.qaf", "SÜD/Plan.qaf"},
        {"Подњезд/plan.qaf", "Подњезд/plan.qaf"},
    };
    for (const auto& [typed, real] : cases) EXPECT_EQ(ResolveName(dir / typed).native(), (dir / real).native());
    EXPECT_EQ(StripFolderPrefix(dir / "Κδρυμα", dir / "Ίδρυμα/Plan.qaf"), dir / "Ίδρυμα/Plan.qaf");
    EXPECT_EQ(StripFolderPrefix(dir / "süd", dir / "Süd/Plan.qaf"), "Plan.qaf");
}

TEST(FolderNames, MoveBetweenAbsoluteAndRelative) {
    const struct {
        const char *typed, *absolute, *relative;
    } cases[] = {
        {"", "/app/", ""},
        {" Sub\\Deep ", "/app/Sub/Deep/", "Sub/Deep/"},
        {"\\Sub", "/app/Sub/", "Sub/"},
        {"/APP/Sub", "/APP/Sub/", "Sub/"},
        {"/apple", "/apple/", "/apple/"},
        {"D:\\Sym", "D:/Sym/", "D:/Sym/"},
        {"\\\\server\\share", "//server/share/", "//server/share/"},
    };
    for (const auto& [typed, absolute, relative] : cases) {
        EXPECT_EQ(ResolveFolder(typed, "/app").native(), absolute) << typed;
        EXPECT_EQ(MakeRelativeFolder(typed, "/app").native(), relative) << typed;
    }
}

TEST(MatchesMask, KnowsStarsAndQuestionMarks) {
    for (const char* mask : {"*", "*.*", "*.QAF", "p?an.*", "*a*a*f", "plan.a.qaf*"}) {
        EXPECT_TRUE(MatchesMask("Plan.a.qaf", mask)) << mask;
    }
    for (const char* mask : {"", "*.qa", "plan", "plan.a.qaf?", "*x*"})
        EXPECT_FALSE(MatchesMask("Plan.a.qaf", mask)) << mask;
    EXPECT_TRUE(MatchesMask("README", "*.*"));
    EXPECT_TRUE(MatchesMask("Ίδρυμα.qaf", "Ί*.QAF"));
    EXPECT_FALSE(MatchesMask("Ίδρυμα.qaf", "Κ*.qaf"));
}

// What follows the stem stays whole; the stem loses what the folder has no room for, and no character is cut in two.
TEST(NameWithin, CutsTheStemToTheLongestNameAtACharacter) {
    const std::string rest = " (Copy 01).qaf";
    const std::string full(LongestFileName - rest.size(), 'a');
    const std::string accents = std::string(LongestFileName - rest.size() - 1, 'a') + "\xC3\xA9";  // one byte over
    const std::tuple<std::string, std::string> cases[] = {
        {"Plan", "Plan" + rest},
        {full, full + rest},
        {full + "b", full + rest},
        {accents, accents.substr(0, accents.size() - 2) + rest},
    };
    for (const auto& [stem, name] : cases) EXPECT_EQ(NameWithin(stem, rest), name) << stem.size();
    EXPECT_EQ(NameWithin("Plan", std::string(300, 'x')), std::string(300, 'x'));  // nothing to cut but the stem
}

}  // namespace
}  // namespace zk
