// The layer manager, as the user works its window.
#include <gmock/gmock.h>

#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>

#include "driver/driver.h"
#include "driver/open_dialog.h"
#include "kernel/journal/journal.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/materials/materials.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A drawing with layers A, B and C, and a line on each; A is current.
class LayerManagerWindow : public testing::Test {
protected:
    // Renames the layer the drawing starts with to A and adds B and C after it, so rows 0, 1 and 2
    // of the list are A, B and C. The line is drawn on the current layer, and it is the one entity
    // that the Escape test counts.
    LayerManagerWindow() {
        TLayerRec first = GetLayerChecked(CurrentDrawing(), LyrFirstAddr());
        StoreLayerName(first, "A");
        for (const char* name : {"B", "C"}) {
            TLayerRec layer = *CreateLayer();
            StoreLayerName(layer, name);
        }
        app.Line({0, 0}, {10, 0});
        // Closes the setup as a step of its own, so that an Undo in a test takes back what the
        // dialog did and stops at the layers made here.
        CurrentDrawing().Journal().ForceStopPoint();
    }

    // Lists the layers in the drawing's order, with " off" after those switched off, so one
    // comparison covers names, order and switches. The call has to be written zk::Layers, since
    // the plain name would mean this method.
    static std::vector<std::string> Layers() {
        std::vector<std::string> names;
        for (const TLayerRec& layer : zk::Layers()) names.push_back(GetFullLayerName(layer) + (layer.on ? "" : " off"));
        return names;
    }

    // The cast is unchecked: LyrList has to be a QTableWidget.
    static QTableWidget& List(OpenDialog& dialog) { return static_cast<QTableWidget&>(dialog.Control("LyrList")); }

    // The one row of the material assignment.
    static std::string Subject(OpenDialog& dialog) {
        return static_cast<QListWidget&>(dialog.Control("Assignments")).item(0)->text().toStdString();
    }

    // Clicks the middle of a cell with the mouse, as a user does, because setting the item
    // directly would pass by the handling of clicks. The rectangle is in the coordinates of the
    // viewport, so the click is sent there and not to the table. Column 1 holds the switch, column
    // 2 the lock and column 4 the name.
    static void ClickCell(OpenDialog& dialog, int row, int column) {
        QTableWidget& list = List(dialog);
        const QRect cell = list.visualItemRect(list.item(row, column));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Queues what the user does and then opens the manager. A handler that does not cancel leaves
    // the dialog to be accepted, so the drawing can be checked after this returns.
    void Open(std::function<void(OpenDialog&)> user) { app.InDialog(std::move(user)).Menu("mLayers"); }

    Driver app;
};

// One click on a switch acts on the whole selection, but the active layer A stays on. With it on,
// the rows can still be accepted.
TEST_F(LayerManagerWindow, SwitchingEveryRowOffKeepsTheActiveOneOn) {
    Open([](OpenDialog& dialog) {
        List(dialog).selectAll();
        ClickCell(dialog, 1, 1);  // B's switch, for all selected rows
        EXPECT_TRUE(dialog.IsEnabled("OK"));
    });
    EXPECT_THAT(Layers(), ElementsAre("A", "B off", "C off"));
}

TEST_F(LayerManagerWindow, RefusesTheNameOfAnotherRowAndKeepsRenaming) {
    Open([&](OpenDialog& dialog) {
        QTableWidget& list = List(dialog);
        // Names are compared without regard to case, so "a" clashes with A. The cell goes back to
        // "C" at once, and the next name is taken as if nothing had happened.
        list.item(2, 4)->setText("a");
        EXPECT_EQ(list.item(2, 4)->text(), "C");
        list.item(2, 4)->setText("Plan");
    });
    EXPECT_THAT(app.TakeBoxes(), Contains(HasSubstr("Another layer has that name.")));
    EXPECT_THAT(Layers(), ElementsAre("A", "B", "Plan"));
}

// Enter in the name that a double click opened ends the rename, and is not taken as a key of the list.
TEST_F(LayerManagerWindow, ANameOpenedByADoubleClickKeepsWhatWasTyped) {
    Open([](OpenDialog& dialog) {
        QTableWidget& list = List(dialog);
        const QRect cell = list.visualItemRect(list.item(1, 4));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell.center());
        // The open editor is reached through the index of its cell; a null here means that the
        // double click did not open the name.
        QWidget* editor = list.indexWidget(list.model()->index(1, 4));
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "Walls");
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets what Return has queued run, so that the editor has closed and handed over its text
        // before the cell is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(list.item(1, 4)->text(), "Walls");
    });
    EXPECT_THAT(Layers(), ElementsAre("A", "Walls", "C"));
}

// Works through deletion, a new row, a move and a lock, and then leaves with Escape. Changes wait
// in the rows, so the drawing's names, its line and the lock of its first layer must be untouched.
TEST_F(LayerManagerWindow, EscapeLeavesTheDrawingAsItWas) {
    Open([](OpenDialog& dialog) {
        List(dialog).selectRow(0);
        dialog.Click("Delete");
        dialog.Click("New Layer");
        EXPECT_FALSE(dialog.IsEnabled("Up"));  // while the new row is named
        List(dialog).selectRow(2);
        dialog.Click("Up");
        ClickCell(dialog, 0, 2);
        dialog.Key("Esc");
    });
    EXPECT_THAT(Layers(), ElementsAre("A", "B", "C"));
    EXPECT_EQ(app.Entities().size(), 1U);
    EXPECT_EQ(GetLayerChecked(CurrentDrawing(), LyrFirstAddr()).lock, LayerLock::Unlocked);
}

// C starts in row 2; the first Up gives A, C, B and the second C, A, B. At the top, Up is
// disabled, and the box for keeping the order has ticked itself. However many moves were made, a
// single undo brings back A, B, C.
TEST_F(LayerManagerWindow, OneUndoTakesBackANewOrder) {
    Open([](OpenDialog& dialog) {
        List(dialog).selectRow(2);
        dialog.Click("Up").Click("Up");
        EXPECT_TRUE(dialog.IsChecked("Keep the new order of layers"));
        EXPECT_FALSE(dialog.IsEnabled("Up"));
    });
    EXPECT_THAT(Layers(), ElementsAre("C", "A", "B"));
    app.Undo();
    EXPECT_THAT(Layers(), ElementsAre("A", "B", "C"));
}

TEST_F(LayerManagerWindow, UndoingInTheListReadsTheRowsAgain) {
    Open([](OpenDialog& dialog) {
        ClickCell(dialog, 2, 1);  // C off
        // Apply puts the change into the drawing while the dialog stays open, which gives Ctrl+Z
        // something to undo.
        dialog.Click("Apply");
        // The list must have the focus for the key to reach it.
        List(dialog).setFocus();
        dialog.Key("Ctrl+Z");
        EXPECT_FALSE(dialog.IsEnabled("Apply"));  // the rows are those of the drawing again
    });
    EXPECT_THAT(Layers(), ElementsAre("A", "B", "C"));
}

// The first row that is on, going round from the row above the deleted one, becomes the active layer.
TEST_F(LayerManagerWindow, DeletingTheActiveRowMakesTheNextRowThatIsOnActive) {
    // C is current and B is off. When C's row goes, the search meets B, passes over it because it
    // is off, and settles on A.
    CurrentDrawing().Vars().layers.current = DbFindLayer(CurrentDrawing(), "C");
    TLayerRec b = GetLayerChecked(CurrentDrawing(), DbFindLayer(CurrentDrawing(), "B"));
    b.on = false;
    // The record is a copy; without this call B would stay on in the drawing.
    DbPutLayer(b);
    // Deleting asks first, so the answer is queued before the dialog opens.
    app.Answer(Button::Yes).InDialog([](OpenDialog& dialog) {
        List(dialog).selectRow(2);
        dialog.Click("Delete");
    });
    app.Menu("mLayers");
    EXPECT_THAT(Layers(), ElementsAre("A", "B off"));
    EXPECT_EQ(GetLayerNameAt(CurrentDrawing(), CurrentDrawing().Vars().layers.current), "A");
}

// Elevations are lengths of the drawing, typed and shown in its units, and kept in thirty-seconds of an inch.
TEST_F(LayerManagerWindow, ShowsAndTakesElevationsInTheDrawingsUnits) {
    Drawing& drawing = CurrentDrawing();
    drawing.Vars().units.distance = {.unitSystem = UnitSystem::FeetInchesFractions};
    drawing.Vars().z.byLayer = true;
    app.InDialog([](OpenDialog& dialog) {
           List(dialog).selectRow(1);
           dialog.Set("Base", "2'6").Set("Top", "10'");
           // Leaving the row and coming back fills the fields from the row again, which shows that
           // the values were kept and how they are written out: 2'6 becomes 2'-6".
           List(dialog).selectRow(0);
           List(dialog).selectRow(1);
           EXPECT_EQ(dialog.Text("Base"), "2'-6\"");
           EXPECT_EQ(dialog.Text("Top"), "10'-0\"");
           // Typed last and not followed by a change of row, so accepting the dialog must still
           // take it.
           dialog.Set("Top", "10'-1\"");
       })
        .Menu("mLayers");
    const LayerZ z = GetLayerZ(GetLayerChecked(drawing, DbFindLayer(drawing, "B"))).value();
    // 2'-6" is 30 inches, or 960 thirty-seconds. The top at 10'-1" is 121 inches, or 3872, and it
    // is kept as it was typed, not as the distance above the base.
    EXPECT_DOUBLE_EQ(z.base, 30 * 32);
    EXPECT_DOUBLE_EQ(z.height, 121 * 32);
}

// The manager gives materials only where they follow the layers; the choice waits in the rows until OK.
TEST_F(LayerManagerWindow, GivesTheSelectedLayersAMaterialAsOneStepOfUndo) {
    Drawing& drawing = CurrentDrawing();
    const MaterialNumber oak = AddMaterial(drawing, {.name = "Oak"});
    const MaterialNumber slate = AddMaterial(drawing, {.name = "Slate"});
    Open([](OpenDialog& dialog) {
        List(dialog).selectRow(1);
        EXPECT_FALSE(dialog.IsEnabled("Materials"));  // they follow the colours
    });

    // With this off the objects no longer follow the colours, and the button for materials can be
    // used.
    drawing.Vars().viewer.objectsByMaterial = false;
    std::vector<std::string> subjects;
    // Three handlers are queued, in the order in which their dialogs appear: the manager, then the
    // material dialog of each click on Materials. The manager's handler is still running while the
    // other two do their work.
    app.InDialog([](OpenDialog& dialog) {
           List(dialog).selectRow(1);
           dialog.Click("Materials");
           EXPECT_EQ(static_cast<QComboBox&>(dialog.Control("Material")).currentText(), "Oak");
           List(dialog).selectAll();
           dialog.Click("Materials");
       })
        .InDialog([&](OpenDialog& dialog) {
            subjects.push_back(Subject(dialog));
            dialog.Set("Material", "Oak");
        })
        .InDialog([&](OpenDialog& dialog) {
            subjects.push_back(Subject(dialog));
            dialog.Cancel();  // the rows keep what they were given
        })
        .Menu("mLayers");
    // With one row selected the assignment bears the layer's name; with several it stands for them
    // together, and shows "(none)" here although B already has Oak.
    EXPECT_THAT(subjects, ElementsAre("B: (none)", "The selected layers: (none)"));
    std::vector<MaterialNumber> materials;
    for (const TLayerRec& layer : zk::Layers()) materials.push_back(layer.material);
    // B alone has its material: cancelling the second material dialog neither gave anything to A
    // and C nor took Oak from B.
    EXPECT_THAT(materials, ElementsAre(NoMaterial, oak, NoMaterial));

    app.InDialog([](OpenDialog& dialog) {
           List(dialog).selectAll();
           dialog.Click("Materials");
       })
        .InDialog([](OpenDialog& dialog) { dialog.Set("Material", "Slate"); })
        .Menu("mLayers");
    materials.clear();
    for (const TLayerRec& layer : zk::Layers()) materials.push_back(layer.material);
    EXPECT_THAT(materials, ElementsAre(slate, slate, slate));
    // One undo takes Slate from the three layers together, and B returns to Oak, which belongs to
    // the step before.
    app.Undo();
    materials.clear();
    for (const TLayerRec& layer : zk::Layers()) materials.push_back(layer.material);
    EXPECT_THAT(materials, ElementsAre(NoMaterial, oak, NoMaterial));
}

// Dropped rows go before the row under the point, or after it in its lower half: the list itself moves nothing.
TEST_F(LayerManagerWindow, DraggedRowsGoWhereTheyAreDropped) {
    Open([](OpenDialog& dialog) {
        QTableWidget& list = List(dialog);
        list.selectRow(0);
        const QRect last = list.visualItemRect(list.item(2, 4));
        QMimeData data;
        // The format is the one Qt's item models use for dragged rows, and the data is left empty:
        // the rows to move come from the selection.
        data.setData("application/x-qabstractitemmodeldatalist", {});
        // Two pixels above the bottom edge of the last row, and so in its lower half: the row is
        // to go after C.
        const QPointF at(last.center().x(), last.bottom() - 2);
        QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(list.viewport(), &enter);  // a drop goes where the drag entered
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(list.viewport(), &drop);
        QApplication::processEvents();
        EXPECT_EQ(list.item(2, 4)->text(), "A");
        // Still three rows, so the list's own handling of a drop has neither copied a row nor
        // removed one.
        EXPECT_EQ(list.rowCount(), 3);
        EXPECT_TRUE(dialog.IsChecked("Keep the new order of layers"));
    });
    EXPECT_THAT(Layers(), ElementsAre("B", "C", "A"));
}

// The names say "Sorting..." while the rows are sorted, which renames nothing and asks nothing.
TEST_F(LayerManagerWindow, SortingByAColumnRenamesNoLayer) {
    // If the passing text were taken for a rename, several rows would bear the same name and a box
    // would report it. Hence the check that no box was shown, besides the names themselves.
    Open([](OpenDialog& dialog) {
        QTableWidget& list = List(dialog);
        QHeaderView& header = *list.horizontalHeader();
        const auto names = [&list] {
            std::vector<std::string> shown;
            for (int row = 0; row < list.rowCount(); ++row) shown.push_back(list.item(row, 4)->text().toStdString());
            return shown;
        };
        // The first click sorts the names upwards and the second turns them round, which gives C,
        // B, A.
        emit header.sectionClicked(4);
        emit header.sectionClicked(4);
        EXPECT_THAT(names(), ElementsAre("C", "B", "A"));
        emit header.sectionClicked(5);
        // The order by this column is left open, so only the set of names is compared.
        EXPECT_THAT(names(), testing::UnorderedElementsAre("A", "B", "C"));
    });
    EXPECT_THAT(app.TakeBoxes(), testing::IsEmpty());
    EXPECT_THAT(Layers(), testing::UnorderedElementsAre("A", "B", "C"));
}

TEST_F(LayerManagerWindow, TheHeaderWidensTheNumbersAndFitsTheColumns) {
    Open([](OpenDialog& dialog) {
        QTableWidget& list = List(dialog);
        QHeaderView& header = *list.horizontalHeader();
        // A double click on the edge of the header fits the column, which brings the numbers to
        // their narrowest.
        emit header.sectionHandleDoubleClicked(0);
        const int narrowest = list.columnWidth(0);
        emit header.sectionClicked(0);  // at its narrowest, it widens instead of sorting
        EXPECT_GT(list.columnWidth(0), narrowest);
        EXPECT_EQ(list.item(0, 4)->text(), "A");
        emit header.sectionClicked(0);  // a sort by the numbers turns the order round
        EXPECT_EQ(list.item(0, 4)->text(), "C");

        emit header.sectionHandleDoubleClicked(1);
        // The division is between integers, so 18 / 4 is 4 and the width comes to 18 + 8 = 26.
        EXPECT_EQ(list.columnWidth(1), 18 + 2 * (18 / 4));
        const int count = list.columnWidth(5);
        // This column keeps the width it had, unlike the switches' column above.
        emit header.sectionHandleDoubleClicked(5);
        EXPECT_EQ(list.columnWidth(5), count);
    });
}

}  // namespace
}  // namespace zk::test
