/*
 * Checks how existing dimensions take on new settings, first on bare records through
 * ApplyDimChanges and then through the command that edits stored ones. A property changes only if
 * its own flag and the switch of its group (text, lines or terminators) are both on. In the
 * command, the submenus write the new values into Vars().dims and set the flags, a selection then
 * applies them, and leaving puts the former dimension settings back. The tests therefore look at
 * both the stored records and Vars().
 */
#include "dims/change/dim_changes.h"

#include "arch/register.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "dims/change/messages.h"
#include "dims/position/position_states.h"
#include "dims/register.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/layers/layers.h"
#include "kernel/support/sketch.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

TEST(DimChanges, GiveOnlyTheFlaggedPropertiesTheirSettings) {
    TestDrawing drawing;
    TEntityRec dimension = BuildDimensionRecord(drawing, {0, 0}, {400, 0}, {200, 100});
    TDrawingVars vars;
    vars.dims.text.size = 50;
    vars.dims.text.weight = 4;
    vars.dims.tolerance = {.show = true, .plus = 3, .minus = 2};
    vars.dims.terminators = {.kind = Terminator::Tick, .size = 0.9, .filled = true, .tickWeight = 5};

    DimChanges changes;
    changes.textFlags.Set(TextChange::Size, true);
    changes.lineFlags.Set(LineChange::Limits, true);
    changes.terminatorFlags.Set(TerminatorChange::RatioOrWeight, true);
    changes.terminatorFlags.Set(TerminatorChange::Filled, true);
    // A copy from before any change, against which the properties without a flag are compared.
    const DimensionPart before = dimension.dim;
    ApplyDimChanges(dimension, changes, vars);
    EXPECT_EQ(dimension.dim.dmtxtsz, before.dmtxtsz);  // no group is on

    // The same flags take effect once their groups are on. The text weight has no flag, so it
    // keeps its old value although the settings say 4.
    changes.text = changes.lines = changes.terminators = true;
    ApplyDimChanges(dimension, changes, vars);
    EXPECT_EQ(dimension.dim.dmtxtsz, 50);
    EXPECT_EQ(dimension.dim.dmtxtwt, before.dmtxtwt);
    // Limits and tolerance exclude each other here: the flag for limits turns dimlim on and leaves
    // dimtol off, but still brings the plus value of 3.
    EXPECT_TRUE(dimension.dim.dimlim);
    EXPECT_FALSE(dimension.dim.dimtol);
    EXPECT_EQ(dimension.dim.dmtolp, 3);
    // One flag serves two settings, and as the kind in the settings is Tick, it is the tick's
    // weight that is copied.
    EXPECT_EQ(dimension.dim.dmticwt, 5);
    EXPECT_EQ(dimension.dim.filledarrow, before.filledarrow);  // only with the kind, and never for ticks
}

// The line moves by the places before it times the change of increment. In third place, going from
// 100 to 150, that is (3 - 1) * 50 = 100, so the line goes from y = 100 to 200 and its text from
// 110 to 210. The new increment is stored in the record, so that a later change starts from it.
TEST(DimChanges, MoveAStackedDimensionByItsPlaceInTheRun) {
    TestDrawing drawing;
    TEntityRec dimension = BuildDimensionRecord(drawing, {0, 0}, {400, 0}, {200, 100});
    dimension.dim.dmrefval = 3;
    dimension.dim.dmdli = 100;
    dimension.dim.txtpt = {200, 110};
    TDrawingVars vars;
    vars.dims.lines.increment = 150;
    DimChanges changes{.lines = true};
    changes.lineFlags.Set(LineChange::Increment, true);
    ApplyDimChanges(dimension, changes, vars);
    EXPECT_THAT(dimension.dim.pt3, IsWithinDistanceOf(1e-9, Point{200, 200}));
    EXPECT_THAT(dimension.dim.txtpt, IsWithinDistanceOf(1e-9, Point{200, 210}));
    EXPECT_EQ(dimension.dim.dmdli, 150);

    // Taken literally, place 0 would give (0 - 1) * (300 - 150) = -150 and pull the line back
    // towards the measured points. Counted as the first it has no places before it and stays.
    dimension.dim.dmrefval = 0;  // an old dimension counts as the first
    vars.dims.lines.increment = 300;
    ApplyDimChanges(dimension, changes, vars);
    EXPECT_THAT(dimension.dim.pt3, IsWithinDistanceOf(1e-9, Point{200, 200}));
}

class ChangeDims : FreshProfile, public CommandTest {
protected:
    ChangeDims() {
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(CheckDefaultFont());
        RegisterArch();
        RegisterDims();
        Vars().input.ortho = false;
        Vars().dims.text.size = 20;
        Run([] { return AskPoint(Menu().On(F1, [] { return Next::Start(StateId::ChangeDim); }), {}, {}); });
    }

    // The layout is remembered before the record is added, so that it is stored with it. The
    // returned copy holds the address that Read needs and also serves as the state before the
    // command.
    TEntityRec AddDimension(Point from, Point to, Point onLine) {
        TEntityRec dimension = BuildDimensionRecord(drawing, from, to, onLine);
        RememberDimensionLayout(dimension);
        EXPECT_TRUE(ent_add(dimension));
        return dimension;
    }
    // Selects by an area from (1, 1) to (1000, 700), so a test has to keep its dimensions inside
    // that box.
    void SelectAll() {
        Press(F3);
        Pick({1, 1});
        Pick({1000, 700});
    }
    // Reads the entity anew from the drawing, since the copies held by a test do not follow the
    // command's changes. The entity must still exist.
    TEntityRec Read(const TEntityRec& ent) const { return *ent_get(ent.addr); }
};

TEST_F(ChangeDims, GivesTheSelectionTheFlaggedSettingsAndPutsTheSettingsBack) {
    const TEntityRec first = AddDimension({100, 100}, {300, 100}, {200, 150});
    // Taken while the layer is unlocked. The same record is put back with its lock changed, first
    // to refuse the selection and then to allow it.
    TLayerRec locked = CurrentLayerRec();
    const TEntityRec second = AddDimension({100, 400}, {300, 400}, {200, 450});
    Press(F1);
    Press(F8);
    EXPECT_EQ(GetMenuLevelText(), LblGetText(lbl::DimTextSettings));
    Press(F1);
    Enter("0");  // refused, and asked again
    Enter("0.5");
    Press(F6);
    Press(ShiftF10);
    // Setting properties in the submenu has switched the whole text group on.
    EXPECT_TRUE(LblIsOn(8));

    locked.lock = LayerLock::Locked;
    lyr_put(locked);
    SelectAll();
    EXPECT_EQ(GetErrLineText(), "0" + GetMsg(msg::CountEntities) + GetMsg(msg::DimensionsChanged));
    locked.lock = LayerLock::Unlocked;
    lyr_put(locked);
    // The command is still waiting for a selection with its flags intact after changing nothing,
    // so the same area can be picked again without a restart.
    SelectAll();
    EXPECT_EQ(GetErrLineText(), "2" + GetMsg(msg::CountEntities) + GetMsg(msg::DimensionsChanged));
    EXPECT_EQ(Read(first).dim.dmtxtsz, 160);
    EXPECT_TRUE(Read(second).dim.dimtih);
    EXPECT_EQ(Read(first).dim.dmtxtwt, first.dim.dmtxtwt);

    Press(ShiftF10);
    EXPECT_EQ(Vars().dims.text.size, 20);
    EXPECT_FALSE(Vars().dims.text.horizontalInside);
}

// Putting back a copy of all the settings would also undo the current layer and the text size of
// 99. The first exit leaves the text settings, the second the command.
TEST_F(ChangeDims, PutsBackOnlyTheDimensionSettingsAndKeepsAChosenFont) {
    Press(F1);
    Press(F8);
    Press(F1);
    Enter("0.5");
    // What other commands change meanwhile, and the font that the dialog gives, stay.
    const lgl_addr other = AddLayer();
    Vars().layers.current = other;
    Vars().text.size = 99;
    Vars().dims.text.font = "Arial";
    Press(ShiftF10);
    Press(ShiftF10);
    EXPECT_EQ(Vars().dims.text.size, 20);
    EXPECT_EQ(Vars().dims.text.font, "Arial");
    EXPECT_EQ(Vars().layers.current, other);
    EXPECT_EQ(Vars().text.size, 99);
}

// The flag and the value are separate: the second press withdraws the change from the selection,
// but the kind in the settings remains Tick. With no flag left in it, the terminator group counts
// as off when its menu closes.
TEST_F(ChangeDims, ASwitchPressedTwiceTakesItsFlagAwayAndAnEmptyGroupGoesOff) {
    Press(F1);
    Press(F10);
    Press(F2);
    EXPECT_EQ(Vars().dims.terminators.kind, Terminator::Tick);
    EXPECT_TRUE(LblIsOn(2));
    Press(F2);
    EXPECT_FALSE(LblIsOn(2));
    EXPECT_EQ(Vars().dims.terminators.kind, Terminator::Tick);
    Press(ShiftF10);
    EXPECT_FALSE(LblIsOn(10));
}

TEST_F(ChangeDims, MovesOneTextAndPutsItBack) {
    const TEntityRec dimension = AddDimension({100, 100}, {300, 100}, {200, 150});
    Press(F1);
    Press(ShiftF2);
    Pick({200, 150});
    EXPECT_EQ(Rubber().Mode(), DimTextBoxDrag);  // the text's box follows the cursor
    Pick({500, 300});
    EXPECT_EQ(Rubber().Mode(), DragMode::None);
    const TEntityRec moved = Read(dimension);
    // The record is marked as having a text placed by hand, and that mark is what the reset below
    // takes away.
    EXPECT_TRUE(moved.dim.dmtxtfix);
    EXPECT_THAT(moved.dim.txtpt, IsWithinDistanceOf(1e-9, Point{500, 300}));

    Press(F1);
    Press(ShiftF10);  // the reset stays on for clicks
    Press(ShiftF2);
    // The text now stands at (500, 300), so this click finds the dimension by its line. With the
    // reset on, one click is enough and no new place is asked for.
    Pick({200, 150});
    EXPECT_FALSE(Read(dimension).dim.dmtxtfix);
}

}  // namespace
}  // namespace zk::test
