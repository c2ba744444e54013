/*
 * Checks INI parsing and writing on text in memory, then the program's own settings file in a
 * profile made for each test. The in-memory tests change a TZKIniFile and compare its Text(), or
 * parse that text again so that writing and reading are held to each other. The ProgramIni tests
 * go through the Read_Ini_ and Write_Ini_ functions and look at the file that results.
 */
#include "base/settings/ini_file.h"

#include <gmock/gmock.h>

#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "support/failing_files.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(IniFile, ChangesOnlyTheLinesItMust) {
    auto ini = TZKIniFile::Parse("; top\n[One]\nKept = 1\nOld=2\n;Off=3\n\n[Gone]\nx=1\n[ one ]\nLate=4\nDrop=5");
    // The value is 1 already, so the line keeps its blanks; Old does change and is rewritten.
    ini.WriteInteger("ONE", "kept", 1);
    ini.WriteString("ONE", "old", "new");
    // A new key joins the first section of that name, after its last entry: below Old, ahead of
    // the comment, not in [ one ].
    ini.WriteFloat("ONE", "Added", 0.25);
    ini.WriteBool("ONE", "late", true);
    ini.DeleteKey("One", "drop");
    ini.EraseSection("gone");
    ini.WriteString("Two", "k", "");
    EXPECT_EQ(ini.Text(), "; top\n[One]\nKept = 1\nOld=new\nAdded=0.25\n;Off=3\n\n[ one ]\nLate=1\n[Two]\nk=\n");
    EXPECT_THAT(ini.Sections(), ElementsAre("One", "Two"));
    EXPECT_THAT(ini.Keys("one"), ElementsAre("Kept", "Old", "Added", "Late"));
}

// What Find would give for each key, in one walk: every section of the name, in file order, a key as often as written.
TEST(IniFile, ListsASectionsEntriesAsFindReadsThem) {
    // Quotes keep the blanks of a value, %3D stands for an equals sign in a key, and the commented
    // line is no entry.
    const auto ini = TZKIniFile::Parse("[A]\nk = \" v \"\n;c=1\nk=2\na%3Db=3\n[B]\nx=1\n[ a ]\nLate=4\n");
    std::vector<std::pair<std::string, std::string>> entries;
    for (const TZKIniFile::Entry& entry : ini.Entries("a")) entries.emplace_back(entry.key, entry.value);
    EXPECT_THAT(entries,
                ElementsAre(std::pair{"k", " v "}, std::pair{"k", "2"}, std::pair{"a=b", "3"}, std::pair{"Late", "4"}));
    EXPECT_EQ(ini.Entries("a").front().value, *ini.Find("A", "K"));
    EXPECT_TRUE(ini.Entries("none").empty());
}

TEST(IniFile, ReadsNumbersOrGivesTheFallback) {
    // Each fallback below differs from the stored number, so a result shows its source: $1F is 16
    // + 15 = 31, while 12x is no number and gives 9.
    const auto ini = TZKIniFile::Parse("\xEF\xBB\xBF[S]\r\nhex=$1F\r\nword=12x\r\ncomma = 2,5 \r\nflag=2\r\n");
    EXPECT_EQ(ini.ReadInteger("S", "hex", 0), 31);
    EXPECT_EQ(ini.ReadInteger("S", "word", 9), 9);
    EXPECT_EQ(ini.ReadFloat("S", "comma", 0), 2.5);
    EXPECT_TRUE(ini.ReadBool("S", "flag", false));
    EXPECT_TRUE(ini.ReadBool("S", "word", true));
}

TEST(IniFile, GivesBackWhatWasWrittenAndLetsNoValueAddAKey) {
    TZKIniFile ini;
    // Reading from a second parse shows what the text itself holds; blanks or quotes at the ends
    // are easily lost there.
    for (const char* value : {" blanks ", "\"quoted\"", "a=b;c", "12'", "[x]"}) {
        ini.WriteString("S", "k", value);
        EXPECT_EQ(TZKIniFile::Parse(ini.Text()).ReadString("S", "k"), value);
    }
    ini.WriteString("S", "k", "a\r\nsmuggled=1");
    EXPECT_THAT(TZKIniFile::Parse(ini.Text()).Keys("S"), ElementsAre("k"));
}

TEST(IniFile, LetsNoKeyAddASectionAKeyOrAComment) {
    TZKIniFile ini;
    // "%3D" looks like an escaped equals sign already, so the percent sign needs escaping too, or
    // this key would come back as "=".
    const char* keys[] = {"[Evil Section]", "KEY=VALUE", "; off", "100%", "%3D", "plain"};
    for (const char* key : keys) ini.WriteString("S", key, key);
    const TZKIniFile again = TZKIniFile::Parse(ini.Text());
    EXPECT_THAT(again.Sections(), ElementsAre("S"));
    EXPECT_THAT(again.Keys("S"), testing::ElementsAreArray(keys));  // as they were given, so each reads back
    for (const char* key : keys) EXPECT_EQ(again.ReadString("S", key), key) << key;
    EXPECT_THAT(ini.Text(), HasSubstr("\r\nplain=plain\r\n"));

    ini.WriteString("S", "KEY=VALUE", "changed");
    ini.DeleteKey("S", "[Evil Section]");
    EXPECT_EQ(TZKIniFile::Parse(ini.Text()).ReadString("S", "KEY=VALUE"), "changed");
    EXPECT_EQ(TZKIniFile::Parse(ini.Text()).Find("S", "[Evil Section]"), std::nullopt);
}

TEST(ProgramIni, TakesOnlyTrueForTrue) {
    const test::FreshProfile profile;
    profile.Write("zdrkkv.Ini", "[S]\na=true\nb=yes\nc=\n");
    EXPECT_TRUE(Read_Ini_Bool("S", "a", false));
    // The fallback is true, so false shows that "yes" was read and refused; the empty value below
    // takes the fallback instead.
    EXPECT_FALSE(Read_Ini_Bool("S", "b", true));
    EXPECT_TRUE(Read_Ini_Bool("S", "c", true));
}

TEST(ProgramIni, KeepsWhatWasEditedByHandMeanwhile) {
    const test::FreshProfile profile;
    Write_Ini_Integer("S", "first", 1);
    // The line is added behind the program's back, so the next write has to start from the file
    // and not from what was read earlier.
    profile.Write("zdrkkv.Ini", profile.Read("zdrkkv.Ini") + "hand=2\n");
    Write_Ini_Bool("S", "last", true);
    EXPECT_THAT(profile.Read("zdrkkv.Ini"), HasSubstr("[S]\nfirst=1\nhand=2\nlast=TRUE\n"));
}

TEST(ProgramIni, ReportsAFailedSaveAndMakesUpForItWithTheNext) {
    const test::FreshProfile profile;
    Write_Ini_Integer("S", "n", 0);
    // Fails a later file operation each round, until a save finishes without reaching the one
    // meant to fail.
    for (int n = 1;; ++n) {
        wrterr("");
        {
            const test::FailingFiles files(n);
            Write_Ini_Integer("S", "n", n);
            if (!files.Struck()) break;
        }
        // Parses the file itself, as the program may hold n in memory although the save failed.
        const auto stored = [&] { return TZKIniFile::Parse(profile.Read("zdrkkv.Ini")).ReadInteger("S", "n", -1); };
        // With n = 3, a reported failure leaves the 2 of the round before; writing the other key
        // then stores the 3 as well.
        EXPECT_EQ(stored(), GetErrLineText().empty() ? n : n - 1);
        Write_Ini_Integer("S", "other", n);
        EXPECT_EQ(stored(), n);
    }
}

}  // namespace
}  // namespace zk
