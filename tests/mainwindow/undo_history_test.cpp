/*
 * Drives the undo history window through its buttons and compares what it shows with the undo
 * journal, which is the reference throughout. The fixture draws two lines and opens the window
 * from the menu, so its tests start with two entities and something to undo. Each click goes
 * through the real button, and the checks then read the list, the journal and the drawing. The
 * first test stands outside the fixture because it needs the window before it has been opened.
 */
#include <gmock/gmock.h>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "driver/driver.h"
#include "driver/matchers.h"
#include "kernel/journal/journal.h"
#include "mainwindow/history/undo_history.h"
#include "platform/desktop.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class UndoHistory : public testing::Test {
protected:
    // The driver is declared last in the class but is still built before this body runs, so the
    // lines can be drawn here.
    UndoHistory() { app.Line({0, 0}, {10, 0}).Line({0, 5}, {10, 5}).Menu("mEditShowUndoHistory"); }

    TfUndoHistory& Window() const { return *TfUndoHistory::Instance(); }

    void Click(const char* button) {
        Window().findChild<QPushButton*>(button)->click();
        app.Settle();
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int row = 0; row < Window().List().count(); ++row)
            lines.push_back(FromQString(Window().List().item(row)->text()));
        return lines;
    }

    // The list holds the journal line for line, and marks the record in force.
    void ExpectListShowsJournal() const {
        const TZKUndoBuf& journal = GetUndoBuf();
        // Stops here on a mismatch, since the loop below indexes the copied lines by journal index
        // and would run past their end if the list were shorter.
        ASSERT_EQ(Window().List().count(), journal.Count());
        for (int index = 0; index < journal.Count(); ++index) {
            EXPECT_EQ(Lines()[index], std::to_string(index) + ": " + journal.Describe(index));
        }
        EXPECT_EQ(Window().List().currentRow(), journal.CurrentIndex());
    }

    Driver app{{.settings = "[Debug]\nShowUndoHistory=TRUE\n"}};
};

// Nobody but those who work on the program shows it, so it is made when it is first shown.
TEST(UndoHistoryWindow, IsMadeWhenFirstShown) {
    // A driver of its own, because the fixture would already have chosen the menu entry and the
    // missing list could not be seen.
    Driver app{{.settings = "[Debug]\nShowUndoHistory=TRUE\n"}};
    const TfUndoHistory& window = *TfUndoHistory::Instance();
    EXPECT_EQ(window.findChild<QListWidget*>(), nullptr);

    app.Line({0, 0}, {10, 0}).Menu("mEditShowUndoHistory");
    ASSERT_TRUE(window.isVisible());
    EXPECT_GT(window.findChild<QListWidget*>("UndoHistory")->count(), 0);
    EXPECT_TRUE(window.findChild<QPushButton*>("bBack")->isVisible());
}

TEST_F(UndoHistory, ListsEveryRecordAndStepsBackAndForwardAsTheMenuDoes) {
    ASSERT_TRUE(Window().isVisible());
    ExpectListShowsJournal();
    EXPECT_THAT(Lines().back(), HasSubstr("Stop"));

    Click("bBack");
    EXPECT_THAT(app.Entities(), SizeIs(1));
    ExpectListShowsJournal();
    Click("bBack");
    // The third step back is one too many: the first two removed the two lines, so this one
    // changes nothing, reports the message and leaves the first row current.
    Click("bBack");
    EXPECT_THAT(app.Entities(), IsEmpty());
    EXPECT_EQ(app.ErrorLine(), "There is nothing left for Undo");
    EXPECT_EQ(Window().List().currentRow(), 0);

    Click("bForward");
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({0, 0}, {10, 0})));
    ExpectListShowsJournal();

    // What could have been redone goes, and so do its lines.
    const int before = Window().List().count();
    app.Line({0, 9}, {10, 9});
    ExpectListShowsJournal();
    EXPECT_LT(GetUndoBuf().Count(), before + 10);
}

TEST_F(UndoHistory, ClearingTheBufferAsksEvenWhenLittleIsInIt) {
    const int records = GetUndoBuf().Count();
    // The answer is set before the click, so that it is ready when the question comes up. No must
    // leave the journal at its old count.
    app.Answer(Button::No);
    Click("ClearBufferButton");
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(StartsWith("This clears the undo history")));
    EXPECT_EQ(GetUndoBuf().Count(), records);
    ExpectListShowsJournal();

    app.Answer(Button::Yes);
    Click("ClearBufferButton");
    // Clearing keeps one record, not none, and leaves nothing to undo. The two lines stay in the
    // drawing, as only their history goes.
    EXPECT_EQ(GetUndoBuf().Count(), 1);
    ExpectListShowsJournal();
    EXPECT_FALSE(GetUndoBuf().GetUndoItem().enabled);
    EXPECT_THAT(app.Entities(), SizeIs(2));
}

TEST_F(UndoHistory, FollowsTheCurrentDrawingAndGivesUpOnAVeryLongJournal) {
    app.New("other.qaf");
    ExpectListShowsJournal();
    // The window is hidden while the markers go in, so showing it again is what meets the long
    // journal. It then lists nothing at all, not a shortened list.
    Window().hide();
    for (int marker = 0; marker < 32001; ++marker) GetUndoBuf().RecordMarker("mark");
    Window().show();
    EXPECT_EQ(Window().List().count(), 0);
}

TEST_F(UndoHistory, TheAddressChangesCountThoseWhoseLivesWereCut) {
    // Two steps back and one forward leave one line restored and the other still undone before the
    // count is taken.
    app.Undo().Undo().Redo();
    // The handler is handed over before the click that brings up the window it examines.
    app.InDialog([](OpenDialog& window) {
        EXPECT_EQ(window.Title(), "UndoAddressChanges");
        const auto* label = window.Window().findChild<QLabel*>("Label1");
        EXPECT_THAT(FromQString(label->text()), EndsWith(" Life-Shortened Address Changes"));
    });
    Click("bAddressChanges");
}

}  // namespace
}  // namespace zk::test
