// Selecting, by way of the command that fills selection sets.
#include <gmock/gmock.h>

#include "base/settings/preferences.h"
#include "display/regenerate.h"
#include "driver/driver.h"
#include "engine/input/feed.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_table.h"
#include "engine/selection/clipboard_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/mask_state.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// Drives the selection commands by keys and picks against four known lines, then reads back which
// lines a set holds as their y in inches. The fixture stores and shows the lines, and the tests
// post a command, work its menus and compare the members. Reading the members can also empty the
// set, so that one test can run several selections in turn. Other tests follow the highlight, the
// names of sets and what reaches the clipboard command.
constexpr int Red = 2;

// Lines from x = 0 to 120, known by their y. 60, 120 and 180 are one group and 240 another; all but 60 are red.
class Selecting : public Test {
protected:
    // The driver is built before this body runs, so there is a current drawing to store the lines
    // in and its settings are already in force.
    explicit Selecting(const DriverOptions& options = {}) : app(options) {
        for (const double y : {60, 120, 180, 240}) {
            // Set before InitEntity, because the new line takes its colour from the drawing's
            // style.
            Vars().style.colour = y == 60 ? 1 : Red;
            TEntityRec line = InitEntity(EntityKind::Line);
            line.line = {Inches{0, y}.InUnits(), Inches{120, y}.InUnits()};
            ent_add(line);
            ShowEntity(line);
            if (y == 180) SetEntGroupEnd(line);
        }
        // A known start for the fence test, which toggles ortho halfway through.
        Vars().input.ortho = false;
        Vars().selection.aperture = 5;
    }

    static TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

    Driver& Post(CommandCode code) {
        PostCommand(code);
        return app.Settle();
    }

    Driver& AddToFirstSet() { return Post(tool::SelectionSets).Key("F2").Key("F1"); }

    static std::vector<int> Members(SelectionSet set = {}) {
        std::vector<int> lines;
        for (const TEntityRec& line : Entities(CurrentDrawing(), set)) {
            // Stored coordinates are in units, 32 to the inch, so a line at 3840 gives 120.
            // Rounding keeps a tiny error in the division from changing the number.
            lines.push_back(static_cast<int>(std::lround(line.line.from.y / Inches{1, 0}.InUnits().x)));
        }
        return lines;
    }

    // The members are copied out before the set is cleared, so the next selection starts from
    // nothing.
    static std::vector<int> TakeMembers() {
        std::vector<int> lines = Members();
        ssClear(SelectionSet{});
        return lines;
    }

    Driver app;
};

class SelectingWithOwnMask : public Selecting {
protected:
    // The settings have to go up through the base constructor, since the driver is built there
    // before a derived body could act.
    SelectingWithOwnMask() : Selecting({.settings = "[Mask]\nUseGlobalMask=FALSE\n"}) {}
};

// Runs the same table twice, without and then with a mask. Each masked list is the unmasked one
// less 60, the only line that is not red.
TEST_F(SelectingWithOwnMask, EveryWayOfSelectingHonoursTheMask) {
    const struct {
        std::function<void()> select;
        std::vector<int> unmasked, masked;
    } ways[] = {
        {[&] {
             app.Key("F1").Pick({60, 60}).Pick({60, 240});
         },
         {60, 240},
         {240}},
        {[&] {
             // A pick on one line of the group brings in all three, and the mask then drops 60
             // alone, not the whole group.
             app.Key("F2").Pick({60, 120});
         },
         {60, 120, 180},
         {120, 180}},
        {[&] {
             app.Key("F3").Pick({-24, 36}).Pick({144, 144});
         },
         {60, 120},
         {120}},
        {[&] {
             // The area spans x from 24 to 96 while the lines run from 0 to 120, so it holds none
             // of them whole. F1 before the second corner, as in the next row, also takes lines
             // that are only crossed.
             app.Key("F3").Pick({24, 36}).Pick({96, 144});
         },
         {},
         {}},
        {[&] {
             app.Key("F3").Pick({24, 36}).Key("F1").Pick({96, 144});
         },
         {60, 120},
         {120}},
        {[&] {
             // Picking the first corner again closes the fence. Its slanting top side cuts y = 180
             // at x = 38.4, so that line is partly outside and is left out.
             app.Key("F4").Pick({-24, 36}).Pick({240, 36}).Pick({132, 144}).Pick({-24, 204}).Pick({-24, 36});
         },
         {60, 120},
         {120}},
        {[&] {
             // The triangle narrows to its tip at y = 204, so it still crosses 180 but not 240.
             // Shift+F10 closes a fence that has three points.
             app.Key("F4").Pick({24, 36}).Pick({96, 36}).Pick({60, 204}).Key("F1").Key("Shift+F10");
         },
         {60, 120, 180},
         {120, 180}},
        {[&] { SendMenuKey(Key::SelectionSets), app.Settle(); }, {60, 120, 180, 240}, {120, 180, 240}},
    };

    AddToFirstSet();
    for (const auto& way : ways) {
        way.select();
        EXPECT_EQ(TakeMembers(), way.unmasked) << &way - ways;
    }
    // Sets the mask between the two passes, then leaves its menus so that the keys of each way
    // reach the selecting command again.
    app.Key("F10").Key("F2").Key("F2").Key("Shift+F10").Key("Shift+F10");
    for (const auto& way : ways) {
        way.select();
        EXPECT_EQ(TakeMembers(), way.masked) << &way - ways;
    }
}

TEST_F(SelectingWithOwnMask, TheMaskMenuDropsEmptyTestsAndPagesThroughTheKinds) {
    AddToFirstSet().Key("F10").Key("F1").Key("Shift+F10");
    EXPECT_EQ(app.Caption(18), "");

    app.Key("F1").Key("Shift+F7").Key("Shift+F7").Press("Wall").Key("Shift+F10");
    EXPECT_EQ(app.ErrorLine(), "Mask: kinds: some; colours: any; line type: any; weight: any;");
    app.Key("Shift+F10").Pick({60, 60});
    EXPECT_THAT(Members(), IsEmpty());

    // Confirming with Yes drops the test for walls, which no line could pass. The test entered
    // with F4 is one that the line at 60 does pass.
    app.Key("F10").Key("F10").Key("Shift+F8").Press("Yes").Key("F4").Type("1").Key("Shift+F10").Pick({60, 60});
    EXPECT_THAT(Members(), ElementsAre(60));
}

TEST_F(SelectingWithOwnMask, TextsAreMatchedByTheirContentsOnlyWhileThatIsAskedFor) {
    for (const char* words : {"Kitchen", "Hall"}) {
        TEntityRec text = InitEntity(EntityKind::Text);
        text.text.content.string = words;
        ent_add(text);
    }
    // Leaves the mask's menus, selects everything and empties the set again. Only the count is
    // used, since a text has no line whose y could identify it.
    const auto countAll = [&] {
        app.Key("Shift+F10").Key("Shift+F10").Key("Shift+F10");
        SendMenuKey(Key::SelectionSets);
        return TakeMembers().size();
    };
    // The return type is spelled out because a deduced one would be a copy of the driver, not a
    // reference to it.
    const auto reopen = [&]() -> Driver& {
        return app.Key("F10").Key("F10").Key("F1").Key("F1").Key("Shift+F3").Key("Shift+F3");
    };

    AddToFirstSet().Key("F10").Key("F1").Key("F7").Key("Shift+F3").Key("F1").Type("kitchen");
    EXPECT_EQ(countAll(), 1);
    reopen().Key("F2");
    // The typed word differs from "Kitchen" only by its capital, so after F2 it matches neither
    // text.
    EXPECT_EQ(countAll(), 0);
    reopen().Key("F1");
    // With the contents no longer tested both texts pass, while the kind test still keeps out the
    // four lines.
    EXPECT_EQ(countAll(), 2);
}

TEST_F(Selecting, AFenceCanBeTakenBackAndOutlastsAQuickCommand) {
    AddToFirstSet().Key("F4").Pick({-24, 36}).Pick({144, 36});
    EXPECT_EQ(app.MessageLine(), "Select the 3rd point of the fence to add to the set.");
    app.Key("Shift+F10");
    EXPECT_EQ(app.MessageLine(), "Select the 1st point of the fence to add to the set.");

    // Shift+F7 takes back the corner at y = 300 and the next pick replaces it. The fence then
    // spans y from 36 to 84, which holds just the line at 60.
    app.Pick({-24, 36}).Pick({144, 36}).Pick({144, 300}).Key("Shift+F7").Pick({144, 84});
    SendMenuKey(Key::ToggleOrtho);
    app.Settle().Pick({-24, 84}).Key("Shift+F10");
    EXPECT_THAT(Members(), ElementsAre(60));
}

TEST_F(Selecting, APickOnNothingCanBeginAnAreaThatCrossesLeftwards) {
    const Override autoFence(Prefs().autoFence, true), crossing(Prefs().automaticCrossingSelection, true);
    // Nothing lies at (24, 24), so the pick becomes a corner. Drawn rightwards the area wants
    // whole lines and finds none; drawn leftwards it takes the one that it crosses.
    AddToFirstSet().Pick({24, 24}).Pick({96, 84});
    EXPECT_THAT(Members(), IsEmpty());
    app.Pick({96, 24}).Pick({24, 84});
    EXPECT_THAT(Members(), ElementsAre(60));
}

TEST_F(Selecting, AnAreaTurnsWithTheGrid) {
    TLayerRec layer = CurrentLayerRec();
    layer.grid.angle = 0.5;
    lyr_put(layer);

    // Both corners have the same y, so a level area would be empty. Turned by half a radian, it
    // has a height and holds the line at 60.
    AddToFirstSet().Key("F3").Pick({-48, 48}).Pick({156, 48});
    EXPECT_THAT(Members(), ElementsAre(60));
    app.Pick({-12, 96}).Pick({132, 192});
    EXPECT_THAT(Members(), ElementsAre(60));
    // The same corners took nothing while the area was turned. After F2 they take 120 and 180,
    // which a level area between them holds whole.
    app.Pick({-12, 96}).Key("F2").Pick({132, 192});
    EXPECT_THAT(Members(), ElementsAre(60, 120, 180));
}

TEST_F(Selecting, NothingIsTakenFromALockedLayer) {
    DbLockLayer(CurrentDrawing(), Vars().layers.current);
    AddToFirstSet().Pick({60, 60}).Key("F3").Pick({-24, 0}).Pick({144, 300});
    EXPECT_THAT(Members(), IsEmpty());
}

TEST_F(Selecting, SetsAreEditedShownAndEmptied) {
    // The second pick finds the whole group already in the set, so the count reported is 0.
    AddToFirstSet().Key("F2").Pick({60, 60}).Pick({60, 60});
    EXPECT_THAT(app.ErrorLine(), StartsWith("0 "));
    app.Key("F8").Key("F1").Pick({60, 120});
    EXPECT_THAT(Members(), ElementsAre(60, 180));
    EXPECT_EQ(Members(SelectionSet::Highlight), Members());

    app.Key("Shift+F10");
    EXPECT_THAT(Members(SelectionSet::Highlight), IsEmpty());
    app.Key("F1").Key("F1");
    EXPECT_THAT(Members(SelectionSet::Highlight), SizeIs(2));
    // Aborting must clear the highlight too, as leaving by Shift+F10 does, while the set keeps its
    // members.
    CurrentMachine().AbortToRoot();
    EXPECT_THAT(Members(SelectionSet::Highlight), IsEmpty());

    Post(tool::SelectionSets).Key("F4").Key("F1").Press("Yes");
    EXPECT_THAT(Members(), IsEmpty());
}

TEST_F(Selecting, SetsAreRenamedAndActivated) {
    // The second set is refused the name of the first and the prompt stays, so the next name typed
    // goes to the same set.
    Post(tool::SelectionSets).Key("F5").Key("F1").Type("Doors").Key("F2").Type("Doors");
    EXPECT_EQ(app.ErrorLine(), "Another set has that name.");
    app.Type("Stairs").Key("Shift+F10").Key("F9");
    EXPECT_FALSE(Vars().sets.append);

    app.Key("F10").Press("Doors").Press("Stairs");
    EXPECT_EQ(app.Caption(2), "$Stairs");
    app.Key("Shift+F10").Key("F9");
    EXPECT_EQ(Vars().sets.AppendTarget(), 1);
    // Key 2 is the set already active, so pressing it again takes active back to 0 and turns
    // append off with it.
    app.Key("F10").Key("F2");
    EXPECT_EQ(Vars().sets.active, 0);
    EXPECT_FALSE(Vars().sets.append);
}

// Stands in for the command that writes to the clipboard.
class ClipboardSpy final : public Command {
public:
    explicit ClipboardSpy(std::function<void()> look) : look_(std::move(look)) {}

private:
    // Looks while the command runs, because the highlight is emptied once the copy is over, then
    // returns at once.
    Next Prompt() override {
        look_();
        return Next::Return();
    }

    std::function<void()> look_;
};

TEST_F(Selecting, WhatIsGatheredGoesToTheClipboardWithItsReferencePoint) {
    std::vector<int> copied;
    ClipboardReference reference;
    RegisterState(StateId::ClipboardCopy, [&](const std::any&) {
        return std::make_unique<ClipboardSpy>([&] {
            copied = Members(SelectionSet::Highlight);
            reference = TheClipboardReference();
        });
    });

    // The first pick takes the group of three, and the pick on 120 after F1 takes that one line
    // out again.
    Post(tool::ClipboardSelect).Key("F2").Pick({60, 60}).Key("F1").Pick({60, 120}).Key("Shift+F2").Key("Shift+F5");
    app.Pick({12, 24});
    EXPECT_THAT(copied, ElementsAre(60, 180));
    EXPECT_EQ(reference.point, (Inches{12, 24}.InUnits()));
    EXPECT_FALSE(reference.wanted);
    EXPECT_THAT(Members(SelectionSet::Highlight), IsEmpty());

    SendMenuKey(Key::SelectionSets);
    app.Settle().Key("Shift+F3");
    Post(tool::ClipboardCopy);
    EXPECT_THAT(copied, SizeIs(4));
    // No point was picked here, so the reference is the middle of all four lines: x from 0 to 120
    // gives 60, y from 60 to 240 gives 150.
    EXPECT_EQ(reference.point, (Inches{60, 150}.InUnits()));
    // Reads the flag and resets it in one step, since it is shared state that would outlast this
    // test.
    EXPECT_TRUE(std::exchange(TheClipboardReference().wanted, false));
}

}  // namespace
}  // namespace zk::test
