/*
 * Works with LayerManagerModel, which holds the drawing's layers as rows that can be edited,
 * sorted, moved, added and deleted. The edits stay in the model until Apply writes them to the
 * drawing as one step of the journal. Rows are addressed by position from 0, and a position names
 * another layer once rows are moved, sorted, inserted or deleted. The tests compare the model's
 * rows with the drawing's own layers, before and after Apply, Undo and Refresh.
 */
#include "layers/layer_manager.h"

#include <gmock/gmock.h>

#include "engine/support/command_test.h"
#include "kernel/journal/journal.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/support/figures.h"
#include "layers/layer_edits.h"
#include "layers/messages.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Layers A to E, with the first current; B holds two lines.
class LayerManager : public CommandTest {
protected:
    LayerManager() {
        drawing->Journal().PlaceStopPoint();
        // A new drawing already has one layer, which is renamed to become A; the loop adds the
        // other four.
        TLayerRec first = GetLayerChecked(CurrentDrawing(), LyrFirstAddr());
        StoreLayerName(first, "A");
        for (const char* name : {"B", "C", "D", "E"}) {
            TLayerRec layer = *CreateLayer();
            StoreLayerName(layer, name);
        }
        // New entities go onto the current layer, so B is current while its two lines are added,
        // and A is made current again afterwards.
        SetCurrentLayer(Addr("B"));
        Added(LineFigure({0, 0}, {10, 0}));
        Added(LineFigure({0, 5}, {10, 5}));
        SetCurrentLayer(Addr("A"));
        // Closes the step that holds this setup, so that Undo in a test takes back what Apply did
        // and leaves the five layers in place.
        drawing->Journal().ForceStopPoint();
    }

    static lgl_addr Addr(std::string_view name) { return DbFindLayer(CurrentDrawing(), name); }

    static std::vector<std::string> Names(const LayerManagerModel& model) {
        std::vector<std::string> names;
        for (const ManagerRow& row : model.Rows()) names.push_back(row.name);
        return names;
    }
    // Reads the names from the drawing in the order of its layers, unlike Names, which shows the
    // rows of a model.
    static std::vector<std::string> DrawingNames() {
        std::vector<std::string> names;
        for (const TLayerRec& layer : Layers()) names.push_back(GetFullLayerName(layer));
        return names;
    }
    static std::vector<bool> On(const LayerManagerModel& model) {
        std::vector<bool> on;
        for (const ManagerRow& row : model.Rows()) on.push_back(row.on);
        return on;
    }
    static std::string ActiveName(const LayerManagerModel& model) { return model.Rows()[model.ActiveRow()].name; }
};

TEST_F(LayerManager, KeepsTheActiveRowOnWhenEverythingIsSwitchedOff) {
    LayerManagerModel model(*drawing);
    model.Select(2);  // C, not the active row
    // Switching all rows off would leave the active layer off too, so A stays on although it is
    // not the selected row.
    model.ApplyToRows(RowScope::All, RowAction::Switch, 0);
    EXPECT_THAT(On(model), ElementsAre(true, false, false, false, false));
    EXPECT_EQ(ActiveName(model), "A");

    model.AllOn();
    // The selection decides here: C is still selected while A is active, and C becomes both the
    // active row and the one left on.
    model.ActiveOnly();
    EXPECT_THAT(On(model), ElementsAre(false, false, true, false, false));
    EXPECT_EQ(ActiveName(model), "C");
}

TEST_F(LayerManager, ChoosesTheNextRowThatIsOnWhenTheActiveOneGoes) {
    struct Case {
        std::vector<int> selected;
        RowAction action;
        std::vector<bool> offBefore;  // rows switched off first
        std::string active;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases{
        // Deleting starts from the row above the first selected one.
        {{0}, RowAction::Delete, {}, "B", {"B", "C", "D", "E"}},
        {{0, 1}, RowAction::Delete, {false, false, true}, "D", {"C", "D", "E"}},
        // Switching off starts from the active row and goes round.
        {{0}, RowAction::Switch, {false, true, true}, "D", {"A", "B", "C", "D", "E"}},
    };
    for (const Case& c : cases) {
        // A new model for each case, read from a drawing that stays the same because nothing is
        // applied.
        LayerManagerModel model(*drawing);
        // Rows beyond the end of the list stay on. {false, false, true} switches off C alone, so
        // once A and B are deleted the search passes C and stops at D.
        for (std::size_t i = 0; i < c.offBefore.size(); ++i) model.Row(int(i)).on = !c.offBefore[i];
        for (const int row : c.selected) model.Select(row);
        model.ApplyToRows(RowScope::Selected, c.action, 0);
        EXPECT_EQ(ActiveName(model), c.active);
        EXPECT_EQ(Names(model), c.names);
    }
}

TEST_F(LayerManager, KeepsTheLastRowAndLockedRowsFromDeletion) {
    LayerManagerModel model(*drawing);
    // D is spared by its lock, and the other four rows are deleted.
    model.Row(3).locked = true;
    model.SelectAll();
    model.ApplyToRows(RowScope::Selected, RowAction::Delete);
    EXPECT_THAT(Names(model), ElementsAre("D"));
    EXPECT_EQ(model.DeletedCount(), 4);

    model.SelectAll();
    // Without the lock D is still kept, now because it is the last row.
    model.Row(0).locked = false;
    model.ApplyToRows(RowScope::Selected, RowAction::Delete);
    EXPECT_THAT(Names(model), ElementsAre("D"));
    EXPECT_TRUE(model.Rows()[0].on);
}

TEST_F(LayerManager, RefusesTakenAndInvalidNamesAndGivesNewRowsFreeOnes) {
    LayerManagerModel model(*drawing);
    // The two rows go in at the end, and the position of the first of them is returned. Their
    // names carry on from the five rows present, with Layer006 and Layer007.
    const int first = model.InsertRows(5, 2, 4, false);
    EXPECT_THAT(Names(model), ElementsAre("A", "B", "C", "D", "E", "Layer006", "Layer007"));
    EXPECT_TRUE(model.Rows()[first].selected);

    // Rename gives no message when it succeeds, which is turned into 0 here so that results can be
    // compared by number.
    const auto refusal = [&](std::string_view name) { return model.Rename(first, name).value_or(Msg{0, ""}).number; };
    // Case makes no difference when names are compared, so "c" collides with C.
    EXPECT_EQ(refusal("c"), msg::LayerNameTaken.number);
    EXPECT_EQ(refusal("Plan*"), msg::LayerNameInvalid.number);
    EXPECT_EQ(refusal("  "), msg::LayerNameEmpty.number);
    // The refused names have left the row as it was.
    EXPECT_EQ(model.Rows()[first].name, "Layer006");
    EXPECT_EQ(refusal("Layer008"), 0);

    // The next default name skips the one taken by the rename.
    model.InsertRows(0, 1, -1, false);
    EXPECT_EQ(model.Rows()[0].name, "Layer009");
}

TEST_F(LayerManager, MovesSelectedBlocksUpAndDown) {
    LayerManagerModel model(*drawing);
    model.Select(1);
    model.Select(3);
    // Targets are positions to insert at: up goes in front of row 0, just above B, and down goes
    // to 5, behind E, which follows D.
    EXPECT_EQ(model.UpTarget(), 0);
    EXPECT_EQ(model.DownTarget(), 5);
    model.MoveUp();
    // The two separate rows are gathered into one block in front of A and keep their order, B
    // before D.
    EXPECT_THAT(Names(model), ElementsAre("B", "D", "A", "C", "E"));
    // With the block at the top there is nowhere further up to go.
    EXPECT_FALSE(model.UpTarget());
    model.MoveDown();
    EXPECT_THAT(Names(model), ElementsAre("A", "B", "D", "C", "E"));
    // Each move carries the block past one row: first past C, then past E.
    model.MoveDown();
    model.MoveDown();
    EXPECT_THAT(Names(model), ElementsAre("A", "C", "E", "B", "D"));
    EXPECT_FALSE(model.DownTarget());
    EXPECT_TRUE(model.Controls().saveOrder);
}

TEST_F(LayerManager, SortsByTheKeysOfEachColumn) {
    LayerManagerModel model(*drawing);
    model.Row(2).colour = 12;
    model.Row(3).colour = 3;
    model.Row(4).on = false;
    model.SortRows(ManagerColumn::Colour);  // 1001 1001 1012 1003 1001: as texts
    // A, B and E have equal keys and keep their order, followed by D with 1003 and C with 1012.
    EXPECT_THAT(Names(model), ElementsAre("A", "B", "E", "D", "C"));
    // Sorting by number turns the present order round, from A B E D C to C D E B A.
    model.SortRows(ManagerColumn::Number);
    EXPECT_THAT(Names(model), ElementsAre("C", "D", "E", "B", "A"));
    // E is the one row that is off, so it goes last and the others stay in the order they had.
    model.SortRows(ManagerColumn::On);
    EXPECT_THAT(Names(model), ElementsAre("C", "D", "B", "A", "E"));
    model.SortRows(ManagerColumn::Name);
    // Sorting again by the same column reverses it, giving E to A.
    model.SortRows(ManagerColumn::Name);
    EXPECT_THAT(Names(model), ElementsAre("E", "D", "C", "B", "A"));

    model.Select(1);  // D
    model.ApplyToRows(RowScope::Selected, RowAction::EraseMark);
    // D is unselected so that the next mark goes to B alone.
    model.Select(1, false);
    model.Select(3);  // B, which has entities
    model.ApplyToRows(RowScope::Selected, RowAction::EraseMark);
    model.SortRows(ManagerColumn::Count);
    // The second sort reverses the first and brings B, with its two lines, to the front.
    model.SortRows(ManagerColumn::Count);
    EXPECT_EQ(model.Rows()[0].name, "B");
}

TEST_F(LayerManager, AppliesEditsAsOneStepOfTheJournal) {
    LayerManagerModel model(*drawing);
    model.Select(4);
    // Two moves carry E from the end past D and C, which gives A B E C D.
    model.MoveUp();
    model.MoveUp();
    model.Row(0).colour = 5;
    model.Select(4, false);
    model.ClickSaveOrder(true);
    ASSERT_TRUE(model.Apply(false, "Layers"));
    EXPECT_THAT(DrawingNames(), ElementsAre("A", "B", "E", "C", "D"));
    EXPECT_EQ(GetLayerChecked(CurrentDrawing(), Addr("A")).colour, 5);
    EXPECT_EQ(drawing->Vars().style.colour, 5) << "what is drawn next on the current layer";
    EXPECT_FALSE(LayerManagerModel(*drawing).Differs());

    // A single Undo must take back the order, the layer's colour and the drawing's colour
    // together.
    drawing->Journal().Undo();
    EXPECT_THAT(DrawingNames(), ElementsAre("A", "B", "C", "D", "E"));
    EXPECT_EQ(GetLayerChecked(CurrentDrawing(), Addr("A")).colour, 1);
    EXPECT_EQ(drawing->Vars().style.colour, 1);
}

TEST_F(LayerManager, MakesDeletesAndEmptiesLayersOnApply) {
    LayerManagerModel model(*drawing);
    model.Select(1);  // B
    // The mark empties B when applied but keeps the layer, unlike Delete on C below.
    model.ApplyToRows(RowScope::Selected, RowAction::EraseMark);
    // B would otherwise still be selected and be deleted along with C.
    model.UnselectAll();
    model.Select(2);  // C
    model.ApplyToRows(RowScope::Selected, RowAction::Delete);
    const int made = model.InsertRows(model.Count(), 1, 0, true);
    // A returned message would mean that the name was refused.
    ASSERT_FALSE(model.Rename(made, "New"));
    ASSERT_TRUE(model.Apply(false, "Layers"));

    EXPECT_THAT(DrawingNames(), ElementsAre("A", "B", "D", "E", "New"));
    EXPECT_EQ(GetLayerChecked(CurrentDrawing(), Addr("B")).entCount, 0);
    // The drawing's two lines were both on B, so none are left.
    EXPECT_THAT(AllEntities(), testing::IsEmpty());

    drawing->Journal().Undo();
    EXPECT_THAT(DrawingNames(), ElementsAre("A", "B", "C", "D", "E"));
    EXPECT_EQ(AllEntities().size(), 2U);
}

TEST_F(LayerManager, ChangesNothingUntilApplied) {
    const std::vector<std::string> before = DrawingNames();
    {
        // The model ends with this block without Apply, so the checks after it also show that
        // closing it writes nothing.
        LayerManagerModel model(*drawing);
        model.SelectAll();
        model.ApplyToRows(RowScope::Selected, RowAction::Delete);
        model.InsertRows(0, 3, 0, false);
        model.SortRows(ManagerColumn::Name);
        EXPECT_TRUE(model.Differs());
    }
    EXPECT_EQ(DrawingNames(), before);
    EXPECT_EQ(GetLayerChecked(CurrentDrawing(), Addr("B")).entCount, 2);
}

TEST_F(LayerManager, FollowsAChangeMadeElsewhereUnlessItsOwnEditsArePending) {
    LayerManagerModel model(*drawing);
    SetCurrentLayer(Addr("C"));
    // There are no pending edits, so the model takes over the new current layer and has no
    // difference to report.
    model.Refresh();
    EXPECT_EQ(ActiveName(model), "C");
    EXPECT_FALSE(model.Differs());

    model.ToggleOn(3);  // D
    SetCurrentLayer(Addr("E"));
    // Switching D off is now a pending edit. Reading the drawing again would lose it, so the model
    // keeps C as the active row although E has become current.
    model.Refresh();
    EXPECT_EQ(ActiveName(model), "C");
    EXPECT_THAT(On(model), ElementsAre(true, true, true, false, true));
}

}  // namespace
}  // namespace zk::test
