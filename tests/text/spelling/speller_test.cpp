// The words of a text, the speller against the installed dictionaries, and the spell check of drawing texts.
#include "text/spelling/speller.h"
#include "engine/machine/state_id.h"

#include <gmock/gmock.h>

#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"
#include "support/fresh_profile.h"
#include "text/register.h"
#include "text/spelling/words.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // Each search starts right behind the last word, so the loop moves on until no word is left.
    for (auto word = NextWord(text, 0); word; word = NextWord(text, word->at + word->length))
        words.emplace_back(text.substr(word->at, word->length));
    return words;
}

TEST(SpellingWords, AreRunsOfLettersWithApostrophesInside) {
    // In Windows-1252, \x92 is a curly apostrophe and \xE9 and \xEF are accented letters, all
    // parts of a word, while \xD7 is the multiplication sign and is not. Apostrophes at either end
    // are left out.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"", {}},
        {"12 x 24", {"x"}},
        {"don't 'quoted' o'", {"don't", "quoted", "o"}},
        {"wall\x92s caf\xE9 \xD7 na\xEFve", {"wall\x92s", "caf\xE9", "na\xEFve"}},
        {"Room-2 (north)", {"Room", "north"}},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(Words(text), words) << text;
}

class Spelling : public Test {
protected:
    // The profile member already exists when this body runs, so the setting lands in it. The
    // dictionary has to be named before the first GetSpeller, which opens it.
    Spelling() { Write_Ini_String("SSCE USer", "Dictionary", "en_US"); }
    // The speller outlives a single call, so it is freed here, while the profile still exists;
    // otherwise the next test would inherit its words and corrections.
    ~Spelling() override { FreeSpeller(); }

    FreshProfile profile_;
};

TEST_F(Spelling, FindsWhatTheDictionaryRefusesAndWhatTheCorrectionsHold) {
    Speller& speller = GetSpeller();
    ASSERT_TRUE(speller.Enabled());
    EXPECT_EQ(speller.DictionaryName(), "en_US");
    EXPECT_EQ(speller.Corrections().size(), 0u);
    // The position counts characters from the start of the whole text: "The " puts the word at 4.
    const auto problem = speller.NextProblem("The recieve hall", 0);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->at, 4u);
    EXPECT_EQ(problem->word, "recieve");
    EXPECT_FALSE(problem->correction);
    EXPECT_THAT(speller.Suggestions("recieve"), Contains("receive"));
    // 4 + 7 = 11 is just behind the misspelt word, and the rest of the text is correct.
    EXPECT_FALSE(speller.NextProblem("The recieve hall", 11));
    EXPECT_FALSE(speller.NextProblem("The wall\x92s door", 0));

    // A stored correction makes a word a problem too, and the problem then carries its
    // replacement.
    speller.SetCorrection("teh", "the");
    EXPECT_EQ(speller.NextProblem("on teh floor", 0)->correction, "the");
    // "teh" is met twice and corrected both times, while "recieve" has no stored correction. That
    // makes three problems, two automatic corrections and a result of false.
    EXPECT_FALSE(speller.CheckText("on teh floor of teh recieve", false, false));
    EXPECT_EQ(speller.WordsChecked(), 3);  // the problems
    EXPECT_EQ(speller.AutoCorrections(), 2);
    EXPECT_TRUE(speller.CheckText("A plain text", false, false));

    EXPECT_EQ(speller.CountWords("  "), 0);
    EXPECT_EQ(speller.CountWords("one two"), 3);
}

TEST_F(Spelling, OwnWordsLastUntilTheyAreResetAndIgnoredOnesOnlyForTheRun) {
    GetSpeller().AddWord("Zandrik");
    GetSpeller().IgnoreAll("Qwertzy");
    EXPECT_TRUE(GetSpeller().LexiconGrown());
    // Frees the speller as at the end of a run. References to the old one are void from here on,
    // so the tests fetch it anew.
    FreeSpeller();

    Speller& again = GetSpeller();
    // The added word was kept on disk and the ignored one was not. The grown flag covers only
    // words added since the speller was opened, so it starts out false again.
    EXPECT_FALSE(again.NextProblem("Zandrik", 0));
    EXPECT_TRUE(again.NextProblem("Qwertzy", 0));
    EXPECT_FALSE(again.LexiconGrown());
    again.ResetLexicon();
    EXPECT_TRUE(again.NextProblem("Zandrik", 0));
    // A second restart shows that the reset reached the stored words and not just those in memory.
    FreeSpeller();
    EXPECT_TRUE(GetSpeller().NextProblem("Zandrik", 0));
}

TEST_F(Spelling, IsOffWhenTheSettingsSaySo) {
    // Written before the first GetSpeller of this test, because the setting is taken up when the
    // speller is opened.
    Write_Ini_Bool("General", "SpellChecker", false);
    EXPECT_FALSE(GetSpeller().Enabled());
    EXPECT_FALSE(GetSpeller().NextProblem("recieve", 0));
}

// The profile comes before CommandTest among the bases, so it is there for the whole life of the
// command's machinery. The constructor opens the speller at once, so a test that needs other
// speller settings must free it first.
class SpellCheckCommand : FreshProfile, public CommandTest {
protected:
    SpellCheckCommand() {
        RegisterText();
        Write_Ini_String("SSCE USer", "Dictionary", "en_GB");
        GetSpeller().SetCorrection("teh", "the");
        GetSpeller().SetAutoCorrect(true);
    }
    ~SpellCheckCommand() override { FreeSpeller(); }

    void Begin() {
        Run([] { return AskPoint(Menu().On(F1, [] { return Next::Start(StateId::SpellCheck); }), {}, {}); });
        Press(F1);
    }

    // Collects the texts of all layers, locked ones included, in the order of the entities.
    std::vector<std::string> Strings() const {
        std::vector<std::string> strings;
        for (const TEntityRec& ent : AllEntities()) strings.emplace_back(ent.text.content.string);
        return strings;
    }
};

// With the corrections made without asking, no dialog comes up.
TEST_F(SpellCheckCommand, CorrectsTheWholeDrawingButLockedLayersAsOneStep) {
    AddText("teh hall");
    const lgl_addr first = Vars().layers.current;
    const lgl_addr locked = AddLayer();
    SetCurrentLayer(locked);
    // Added before the layer is locked; the current layer is then set back so that the locked one
    // is not in use.
    AddText("teh store");
    SetCurrentLayer(first);
    DbLockLayer(drawing, locked);
    Begin();
    // F8 checks the whole drawing, and the "y" answers its question.
    Press(F8);
    Type("y");
    EXPECT_THAT(Strings(), ElementsAre("the hall", "teh store"));
    EXPECT_THAT(GetErrLineText(), HasSubstr("checked for spelling"));

    // The command is left first; a single Undo must then bring back the text as it was.
    Press(ShiftF10);
    GetUndoBuf().Undo();
    EXPECT_THAT(Strings(), ElementsAre("teh hall", "teh store"));
}

TEST_F(SpellCheckCommand, SaysSoAndEndsWithoutADictionary) {
    // The constructor has opened a speller with checking on. Only after it is freed does the
    // changed setting count.
    FreeSpeller();
    Write_Ini_Bool("General", "SpellChecker", false);
    Begin();
    EXPECT_THAT(GetErrLineText(), HasSubstr("Spell checking is switched off"));
    // The command has ended, so its F8 key is no longer offered.
    EXPECT_EQ(GetLblCaption(8), "");
}

// A dictionary that is installed but cannot be opened is named, not taken for one that is missing.
TEST_F(SpellCheckCommand, SaysWhyTheDictionaryCouldNotBeOpened) {
    FreeSpeller();
    const FilePath folder = GetPathDir(PathEntry::SpellCheck, CreateFolder::Yes);
    // The affix file is sound, so that opening fails on the word list and on nothing else.
    ASSERT_TRUE(WriteFile(folder / "xx_XX.aff", "SET UTF-8\n"));
    ASSERT_TRUE(std::filesystem::create_directory(folder / "xx_XX.dic"));  // listed, but no file to read
    Write_Ini_String("SSCE USer", "Dictionary", "xx_XX");
    Begin();
    EXPECT_FALSE(GetSpeller().Enabled());
    EXPECT_THAT(GetSpeller().WhyNotOpened(),
                AllOf(HasSubstr("dictionary file cannot be read"), HasSubstr("xx_XX.dic")));
    EXPECT_THAT(GetErrLineText(), HasSubstr("xx_XX.dic"));
    EXPECT_EQ(GetLblCaption(8), "");
}

TEST_F(SpellCheckCommand, TogglesAndKeepsItsSwitches) {
    Begin();
    EXPECT_EQ(GetLblCaption(14), "");  // auto-zoom only in the dynamic mode
    // ShiftF3 switches the dynamic mode, and only with it on does ShiftF4, the auto-zoom, do
    // anything.
    Press(ShiftF3);
    EXPECT_THAT(GetErrLineText(), HasSubstr("framed while"));
    Press(ShiftF4);
    EXPECT_THAT(GetErrLineText(), HasSubstr("framed and zoomed"));
    // Both switches are written to the settings as they change, not when the command ends. The
    // default of false makes a missing entry fail the test.
    EXPECT_TRUE(Read_Ini_Bool("SSCE USer", "Dynamic", false));
    EXPECT_TRUE(Read_Ini_Bool("SSCE USer", "AutoZoom", false));
    EXPECT_EQ(GetLblCaption(18), "");  // nothing to reset
    // The word goes straight to the speller rather than through the command. It gives ShiftF8
    // something to reset, where label 18 was blank before.
    GetSpeller().AddWord("Zandrik");
    Press(ShiftF3);
    EXPECT_THAT(GetErrLineText(), HasSubstr("without being framed"));
    Press(ShiftF8);
    Type("y");
    EXPECT_THAT(GetErrLineText(), HasSubstr("forgotten"));
    EXPECT_TRUE(GetSpeller().NextProblem("Zandrik", 0));
    Press(ShiftF10);
}

}  // namespace
}  // namespace zk::test
