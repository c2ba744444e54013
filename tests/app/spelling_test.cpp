// The spelling dialog in a real window: a text changed word by word, and a check that the user cancels.
#include <gmock/gmock.h>

#include "base/settings/program_ini.h"
#include "driver/driver.h"
#include "kernel/model/entities/entities.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "text/spelling/entity_texts.h"
#include "text/spelling/speller.h"

namespace zk::test {
namespace {

using namespace testing;

class SpellingDialog : public Test {
protected:
    SpellingDialog() { Write_Ini_String("SSCE USer", "Dictionary", "en_GB"); }
    ~SpellingDialog() override { FreeSpeller(); }

    Driver app;
};

TEST_F(SpellingDialog, ChangesIgnoresAndAddsWordByWord) {
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Title(), "Spelling");
        EXPECT_EQ(dialog.Text("Not in the dictionary"), "recieve");
        EXPECT_EQ(dialog.Text("Change to"), "receive");
        dialog.Shot("/tmp/spelling-dialog.png");
        dialog.Click("Change");
        EXPECT_EQ(dialog.Text("Not in the dictionary"), "Zandrik");
        dialog.Click("Add");
        EXPECT_EQ(dialog.Text("Not in the dictionary"), "flor");
        dialog.Set("Change to", "floor").Click("Change All");
        EXPECT_FALSE(dialog.IsOpen());
    });
    Speller& speller = GetSpeller();
    EXPECT_TRUE(speller.CheckText("The recieve hall of Zandrik, flor by flor", true, true));
    EXPECT_EQ(speller.GetCheckedText(), "The receive hall of Zandrik, floor by floor");
    EXPECT_FALSE(speller.NextProblem("Zandrik", 0));

    app.InDialog([](OpenDialog& dialog) { dialog.Cancel(); });
    EXPECT_FALSE(speller.CheckText("A recieve", true, true));
}

TEST_F(SpellingDialog, ARunChangesTheTextsOfTheDrawingAndStopsAtACancel) {
    app.Press("Text").Pick({0, 0}).Type("Entrence hall").Key("Shift+F10");
    app.Pick({0, 4}).Type("Bathrom").Key("Shift+F10").Key("Shift+F10");
    ASSERT_THAT(app.Entities(), SizeIs(2));
    SpellRun run;
    app.InDialog([](OpenDialog& dialog) { dialog.Set("Change to", "Entrance").Click("Change"); });
    TEntityRec first = app.Entities()[0];
    EXPECT_TRUE(CheckEntityTexts(first, run));
    app.InDialog([](OpenDialog& dialog) { dialog.Cancel(); });
    TEntityRec second = app.Entities()[1];
    EXPECT_FALSE(CheckEntityTexts(second, run));
    EXPECT_TRUE(run.cancelled);
    EXPECT_EQ(app.Entities()[0].text.content.string.view(), "Entrance hall");
    EXPECT_EQ(app.Entities()[1].text.content.string.view(), "Bathrom");
}

TEST_F(SpellingDialog, OwnWordsCorrectionsAndTheDictionaryAreChosenInTheirDialogs) {
    Speller& speller = GetSpeller();
    app.InDialog([](OpenDialog& dialog) {
        dialog.Set("New word", "Zandrik").Click("Add");
        dialog.Set("Wrong", "teh").Set("Right", "the").Click("Add Correction");
    });
    speller.EditLexicons();
    EXPECT_THAT(speller.Lexicon(), ElementsAre("Zandrik"));
    EXPECT_EQ(speller.NextProblem("teh", 0)->correction, "the");

    app.InDialog([](OpenDialog& dialog) {
        dialog.Set("Dictionary", "en_US").Click("Replace the words of the corrections without asking");
    });
    speller.ShowOptions();
    EXPECT_EQ(speller.DictionaryName(), "en_US");
    EXPECT_TRUE(speller.AutoCorrect());
    EXPECT_FALSE(speller.NextProblem("Zandrik", 0));  // the own words go along
    EXPECT_TRUE(speller.NextProblem("colour", 0));
}

// Corrections made without asking still frame the text, and the first text of a run is zoomed to.
TEST_F(SpellingDialog, TheDynamicModeZoomsToTheFirstTextOfARun) {
    GetSpeller().SetCorrection("teh", "the");
    GetSpeller().SetAutoCorrect(true);
    app.Press("Text").Pick({0, 0}).Type("teh hall").Key("Shift+F10").Key("Shift+F10");
    const double before = CurrentDrawing().Vars().view.zoom;
    SpellRun run{.dynamic = true, .autoZoom = true};
    TEntityRec text = app.Entities()[0];
    EXPECT_TRUE(CheckEntityTexts(text, run));
    EXPECT_TRUE(run.viewMoved);
    EXPECT_FALSE(run.firstText);
    EXPECT_GT(CurrentDrawing().Vars().view.zoom, before);
    EXPECT_EQ(app.Entities()[0].text.content.string.view(), "the hall");
}

}  // namespace
}  // namespace zk::test
