// The spelling dialog in a real window: a text changed word by word, and a check that the user cancels.
#include <gmock/gmock.h>

#include <QApplication>
#include <QTextEdit>

#include "base/files/file_system.h"
#include "base/settings/program_ini.h"
#include "driver/driver.h"
#include "kernel/model/entities/entities.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "support/temp_dir.h"
#include "text/objects/text_object.h"
#include "text/spelling/entity_texts.h"
#include "text/spelling/speller.h"

namespace zk::test {
namespace {

using namespace testing;

// The member app is built before the constructor's body runs, so the dictionary is set while the
// Driver is already there. The destructor's body runs before app is destroyed, so the speller is
// let go first. Keep both in this order: GetSpeller hands out a speller that the tests share, and
// one left over would carry its words into the next test.
class SpellingDialog : public Test {
protected:
    SpellingDialog() { Write_Ini_String("SSCE USer", "Dictionary", "en_GB"); }
    ~SpellingDialog() override { FreeSpeller(); }

    Driver app;
};

TEST_F(SpellingDialog, ChangesIgnoresAndAddsWordByWord) {
    // The steps are handed over before CheckText is called, because that call comes back only when
    // the dialog is done. One handler answers all the words here, as the dialog moves on to the
    // next one after each button.
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Title(), "Spelling");
        EXPECT_EQ(dialog.Text("Not in the dictionary"), "recieve");
        EXPECT_EQ(dialog.Text("Change to"), "receive");
        dialog.Click("Change");
        EXPECT_EQ(dialog.Text("Not in the dictionary"), "Zandrik");
        dialog.Click("Add");
        EXPECT_EQ(dialog.Text("Not in the dictionary"), "flor");
        // The text holds "flor" twice. Change All settles both at once, so the dialog closes
        // without stopping at the second.
        dialog.Set("Change to", "floor").Click("Change All");
        EXPECT_FALSE(dialog.IsOpen());
    });
    Speller& speller = GetSpeller();
    EXPECT_TRUE(speller.CheckText("The recieve hall of Zandrik, flor by flor", true, true));
    EXPECT_EQ(speller.GetCheckedText(), "The receive hall of Zandrik, floor by floor");
    EXPECT_FALSE(speller.NextProblem("Zandrik", 0));

    // A cancel shows in the result: CheckText returns false, where a finished check returns true.
    app.InDialog([](OpenDialog& dialog) { dialog.Cancel(); });
    EXPECT_FALSE(speller.CheckText("A recieve", true, true));
}

// A word added in the dialog is known at once, lies in the user's settings, and is known again in the next run.
TEST(SpellingWords, AnAddedWordCountsAtOnceAndInTheRunsThatFollow) {
    // Declared outside the block, so that the folder outlives the first Driver and the second one
    // starts from what was left in it.
    const TempDir profile;
    {
        Driver app({.profile = profile.Path()});
        Write_Ini_String("SSCE USer", "Dictionary", "en_GB");
        Speller& speller = GetSpeller();
        // The word must be unknown at first, or the checks after the Add would pass without it.
        ASSERT_TRUE(speller.NextProblem("Zandrik", 0));
        app.InDialog([](OpenDialog& dialog) { dialog.Click("Add"); });
        EXPECT_TRUE(speller.CheckText("Zandrik", true, true));
        EXPECT_FALSE(speller.NextProblem("Zandrik", 0));
        // Let go before the Driver ends, so that the next run has to take the word from the
        // profile and not from a speller still in memory.
        FreeSpeller();
    }
    EXPECT_EQ(ReadFile(profile / "words.txt").value_or(""), "Zandrik\n");  // beside the program's settings

    const Driver again({.profile = profile.Path()});
    EXPECT_FALSE(GetSpeller().NextProblem("Zandrik", 0));
    EXPECT_THAT(GetSpeller().Lexicon(), ElementsAre("Zandrik"));
    FreeSpeller();
}

TEST_F(SpellingDialog, ARunChangesTheTextsOfTheDrawingAndStopsAtACancel) {
    app.Press("Text").Pick({0, 0}).Type("Entrence hall").Key("Shift+F10");
    // The first Shift+F10 ends the text being typed, the second leaves the command.
    app.Pick({0, 4}).Type("Bathrom").Key("Shift+F10").Key("Shift+F10");
    ASSERT_THAT(app.Entities(), SizeIs(2));
    // One SpellRun goes through both calls. It carries the cancel from one text to whoever walks
    // the rest.
    SpellRun run;
    app.InDialog([](OpenDialog& dialog) { dialog.Set("Change to", "Entrance").Click("Change"); });
    // A copy of the record. The checks at the end fetch the entities again, so they see what was
    // stored in the drawing and not what happened to the copy.
    TEntityRec first = app.Entities()[0];
    EXPECT_TRUE(CheckEntityTexts(first, run));
    app.InDialog([](OpenDialog& dialog) { dialog.Cancel(); });
    TEntityRec second = app.Entities()[1];
    EXPECT_FALSE(CheckEntityTexts(second, run));
    EXPECT_TRUE(run.cancelled);
    // The cancel in the second text doesn't take back the change already made in the first.
    EXPECT_EQ(app.Entities()[0].text.content.string.view(), "Entrance hall");
    EXPECT_EQ(app.Entities()[1].text.content.string.view(), "Bathrom");
}

TEST_F(SpellingDialog, ACancelInTheEditorsCheckOfATextObjectEndsTheRun) {
    app.Press("Text").Press("Paragraph Text");
    app.InDialog([](OpenDialog& dialog) {
        dynamic_cast<QTextEdit&>(dialog.Control("Editor")).insertPlainText("The recieve hall and the kitchin");
    });
    app.Pick({1, 1}).Pick({6, 1}).Key("Shift+F10").Key("Shift+F10");
    // Finds the text object by its kind and returns a copy, or throws when there is none. It is
    // called again after the check, to read the content that the drawing then holds.
    const auto paragraph = [&] {
        for (const TEntityRec& ent : app.Entities()) {
            if (ent.kind == EntityKind::PlainText) return ent;
        }
        throw std::runtime_error("no paragraph");
    };
    SpellRun run;
    // The editor checks as soon as it shows, and closes itself after the check.
    app.InDialog([](OpenDialog& dialog) {
        // The editor's own check runs inside this call, and the two handlers below answer what it
        // asks. When the call returns, the editor has closed.
        QApplication::processEvents();
        EXPECT_FALSE(dialog.IsOpen());
    });
    app.InDialog([](OpenDialog& dialog) { dialog.Click("Change"); });  // receive
    app.InDialog([](OpenDialog& dialog) { dialog.Cancel(); });         // kitchin, and the rest of the run
    TEntityRec text = paragraph();
    // True although the user cancelled, as the first word was changed before that. Whoever walks
    // several texts has to look at run.cancelled too and can't go by the result alone.
    EXPECT_TRUE(CheckEntityTexts(text, run));
    EXPECT_TRUE(run.cancelled);
    EXPECT_THAT(dynamic_cast<const TZKRTFText&>(*ObjectOf(paragraph())).GetContent(),
                HasSubstr("The receive hall and the kitchin"));
}

TEST_F(SpellingDialog, OwnWordsCorrectionsAndTheDictionaryAreChosenInTheirDialogs) {
    Speller& speller = GetSpeller();
    app.InDialog([](OpenDialog& dialog) {
        // Own words and corrections are kept apart: "Zandrik" joins the lexicon, while "teh" stays
        // a problem that brings its replacement along.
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
    // "colour" is right in en_GB and wrong in en_US, so this shows that the other dictionary is
    // really in use and not just its name changed.
    EXPECT_TRUE(speller.NextProblem("colour", 0));
}

// Corrections made without asking still frame the text, and the first text of a run is zoomed to.
TEST_F(SpellingDialog, TheDynamicModeZoomsToTheFirstTextOfARun) {
    // With a correction known and AutoCorrect on, "teh" is replaced without a dialog, so no
    // handler is set up in this test.
    GetSpeller().SetCorrection("teh", "the");
    GetSpeller().SetAutoCorrect(true);
    app.Press("Text").Pick({0, 0}).Type("teh hall").Key("Shift+F10").Key("Shift+F10");
    // Read before the run, which changes the zoom of the same drawing.
    const double before = CurrentDrawing().Vars().view.zoom;
    SpellRun run{.dynamic = true, .autoZoom = true};
    TEntityRec text = app.Entities()[0];
    EXPECT_TRUE(CheckEntityTexts(text, run));
    EXPECT_TRUE(run.viewMoved);
    EXPECT_FALSE(run.firstText);
    EXPECT_GT(CurrentDrawing().Vars().view.zoom, before);
    EXPECT_EQ(app.Entities()[0].text.content.string.view(), "the hall");
}

// For text objects only: the cast throws std::bad_cast for an object of another type. A simple
// text keeps its string in the record itself, at text.content.
std::string ContentOf(const TEntityRec& ent) { return dynamic_cast<const TZKRTFText&>(*ObjectOf(ent)).GetContent(); }

// A text, a plain and a formatted text object, each with a misspelt word; the formatted one keeps its bold run.
void DrawThreeTexts(Driver& app) {
    // The order of drawing matters: the tests below take entity 0 as the simple text, 1 as the
    // plain text object and 2 as the formatted one.
    app.Press("Text").Pick({0, 0}).Type("Entrence hall").Key("Shift+F10").Key("Shift+F10");
    app.Press("Text").Press("Paragraph Text");
    app.InDialog(
        [](OpenDialog& dialog) { dynamic_cast<QTextEdit&>(dialog.Control("Editor")).insertPlainText("Bathrom"); });
    app.Pick({0, 2}).Pick({4, 2}).Key("Shift+F10").Key("Shift+F10");
    app.Press("Text").Press("Rich Text");
    app.InDialog([](OpenDialog& dialog) {
        QTextEdit& editor = dynamic_cast<QTextEdit&>(dialog.Control("Editor"));
        editor.insertPlainText("The recieve hall");
        // The words have to be selected before B is clicked, so that bold applies to what is
        // already typed.
        editor.selectAll();
        dialog.Click("B");
    });
    app.Pick({0, 4}).Pick({6, 4}).Key("Shift+F10").Key("Shift+F10");
}

TEST_F(SpellingDialog, TheToolsMenuChecksEveryTextOfTheDrawingInOneStep) {
    DrawThreeTexts(app);
    ASSERT_THAT(app.Entities(), SizeIs(3));
    // Kept whole, formatting included, to compare with after the undo.
    const std::string richBefore = ContentOf(app.Entities()[2]);

    app.Menu("mSpellCheck").Press("Whole Drawing");
    // The run starts at "Yes", so the handlers for all three texts are queued before it, in the
    // order in which the texts come up.
    app.InDialog([](OpenDialog& dialog) { dialog.Set("Change to", "Entrance").Click("Change"); });
    // Each text object opens the text editor, which asks about its words in a dialog of its own.
    app.InDialog([](OpenDialog&) {}).InDialog([](OpenDialog& dialog) {
        dialog.Set("Change to", "Bathroom").Click("Change");
    });
    app.InDialog([](OpenDialog&) {}).InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text("Not in the dictionary"), "recieve");
        dialog.Click("Change");
    });
    app.Press("Yes");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("3 entities checked for spelling."));
    const std::vector<TEntityRec> after = app.Entities();
    ASSERT_THAT(after, SizeIs(3));
    EXPECT_EQ(after[0].text.content.string.view(), "Entrance hall");
    EXPECT_EQ(ContentOf(after[1]), "{Bathroom}");
    // b1 is the bold run: the word was replaced inside it and the formatting stayed.
    EXPECT_THAT(ContentOf(after[2]), EndsWith("|b1|i0|c0|p0;The receive hall}"));

    // Shift+F10 leaves the command first. Then one Undo has to bring back all three texts, however
    // many dialogs changed them.
    app.Key("Shift+F10").Undo();
    const std::vector<TEntityRec> undone = app.Entities();
    ASSERT_THAT(undone, SizeIs(3));
    EXPECT_EQ(undone[0].text.content.string.view(), "Entrence hall");
    EXPECT_EQ(ContentOf(undone[1]), "{Bathrom}");
    EXPECT_EQ(ContentOf(undone[2]), richBefore);
}

// Cancelled in the first text: the run ends there, nothing is changed, and the command goes on asking.
TEST_F(SpellingDialog, ACancelEndsTheRunAfterTheTextThatItCameIn) {
    DrawThreeTexts(app);
    app.Menu("mSpellCheck").Press("Whole Drawing");
    // One handler is enough: after this cancel neither text object opens its editor.
    app.InDialog([](OpenDialog& dialog) { dialog.Cancel(); });
    app.Press("Yes");
    const std::vector<TEntityRec> after = app.Entities();
    ASSERT_THAT(after, SizeIs(3));
    EXPECT_EQ(after[0].text.content.string.view(), "Entrence hall");
    EXPECT_EQ(ContentOf(after[1]), "{Bathrom}");
    EXPECT_THAT(ContentOf(after[2]), HasSubstr("recieve"));
    // The title shows that the command is still active, since only the run has ended.
    EXPECT_EQ(app.MenuTitle(), "Spell Check");
}

}  // namespace
}  // namespace zk::test
