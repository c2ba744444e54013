// The free trim: a trim set is gathered by selecting, and then each click cuts away the piece under it.
#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/edit_test.h"
#include "engine/machine/state_id.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/selection/sets.h"
#include "kernel/support/sketch.h"
#include "tools2d/corners/messages.h"

namespace zk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

constexpr double Pi = 3.14159265358979323846;

// Walls take part here, so their module is registered, and automatic joining is off to keep their
// points as given.
class FreeTrim : public EditTest {
protected:
    FreeTrim() {
        RegisterArch();
        Vars().objects.joinWalls = false;
    }

    TEntityRec AddLine(Point from, Point to) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {from, to};
        EXPECT_TRUE(ent_add(line));
        return line;
    }

    // Each entity of the set is clicked once, and trimming begins.
    void Gather(std::initializer_list<Point> picks) {
        // A second click on the same entity would take it out of the set again, so the picks must
        // name different ones.
        Begin(StateId::FreeTrim);
        Picks(picks);
        Press(Key::ShiftF8);
    }

    // Gives level and upright lines alike, but skips arcs and walls, which the tests that need
    // them collect for themselves.
    std::vector<Segment> Lines() const {
        std::vector<Segment> lines;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == EntityKind::Line) lines.push_back({Rounded(ent.line.from), Rounded(ent.line.to)});
        }
        return lines;
    }

    // Cut points are calculated, so they are rounded before being compared with whole numbers.
    static Point Rounded(Point p) { return {std::round(p.x), std::round(p.y), std::round(p.z)}; }
};

// The far piece of a middle cut is a copy; a store that has no room for it leaves the line whole.
TEST_F(FreeTrim, AMiddlePieceThatFindsNoRoomLeavesTheLineWhole) {
    AddLine({100, 300}, {700, 300});
    AddLine({300, 100}, {300, 600});
    AddLine({500, 100}, {500, 600});
    Gather({{200, 300}, {300, 200}, {500, 200}});
    // The store is filled after the set is gathered and just before the click, so what fails is
    // the copy and not the drawing or the selecting.
    FillStore(0);
    Pick({400, 300});
    EXPECT_THAT(Lines(), Contains(Segment{{100, 300}, {700, 300}}));
}

TEST_F(FreeTrim, ClickedPieceGoesUpToTheCrossingsAroundIt) {
    // The uprights cross the level line at x = 300 and x = 500. A click at 150 removes 100 to 300,
    // one at 400 removes 300 to 500 and leaves two pieces, and one at 650 removes 500 to 700.
    const struct {
        const char* what;
        double pickX;
        std::vector<Segment> left;
    } cases[] = {
        {"an end piece", 150, {{{300, 300}, {700, 300}}}},
        {"a middle piece", 400, {{{100, 300}, {300, 300}}, {{500, 300}, {700, 300}}}},
        {"the other end", 650, {{{100, 300}, {500, 300}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left, since all cases run in one drawing.
        for (TEntityRec ent : AllEntities()) ent_del(ent);
        AddLine({100, 300}, {700, 300});
        AddLine({300, 100}, {300, 600});
        AddLine({500, 100}, {500, 600});
        Gather({{200, 300}, {300, 200}, {500, 200}});
        Pick({c.pickX, 300});
        std::vector<Segment> expected = c.left;
        expected.push_back({{300, 100}, {300, 600}});
        expected.push_back({{500, 100}, {500, 600}});
        EXPECT_THAT(Lines(), UnorderedElementsAreArray(expected));
        // The set follows the cuts: after a middle cut it counts four, because the new far piece
        // has joined it and can be trimmed in turn.
        EXPECT_EQ(ssLength(SelectionSet::Scratch), static_cast<int>(expected.size()));
        // The first press leaves the trimming and the second the gathering, which empties the set.
        Press(Key::ShiftF10);
        Press(Key::ShiftF10);
        EXPECT_EQ(ssLength(SelectionSet::Scratch), 0);
        Press(Key::ShiftF10);
    }
}

TEST_F(FreeTrim, WhatNothingCrossesGoesWhole) {
    AddLine({100, 300}, {700, 300});
    AddLine({100, 500}, {700, 500});
    Gather({{200, 300}, {200, 500}});
    // The lines are parallel, so the click finds no crossing on either side and the whole line is
    // deleted.
    Pick({400, 500});
    EXPECT_THAT(Lines(), ElementsAre(Segment{{100, 300}, {700, 300}}));
}

TEST_F(FreeTrim, SelectingAgainTakesOutOfTheSet) {
    AddLine({100, 300}, {700, 300});
    AddLine({300, 100}, {300, 600});
    Begin(StateId::FreeTrim);
    // The third click hits the upright a second time and takes it out, which leaves the level line
    // alone in the set.
    Picks({{200, 300}, {300, 200}, {300, 250}});
    EXPECT_EQ(ssLength(SelectionSet::Scratch), 1);
    Press(Key::ShiftF8);
    Pick({150, 300});  // nothing of the set crosses it now
    // The upright still crosses in the drawing, but being outside the set it doesn't limit the
    // cut, so the level line goes whole.
    EXPECT_THAT(Lines(), ElementsAre(Segment{{300, 100}, {300, 600}}));
}

TEST_F(FreeTrim, LeavingTheTrimStepKeepsTheSetAndLeavingTheCommandEmptiesIt) {
    AddLine({100, 300}, {700, 300});
    AddLine({300, 100}, {300, 600});
    Gather({{200, 300}, {300, 200}});
    Press(Key::ShiftF10);
    EXPECT_EQ(ssLength(SelectionSet::Scratch), 2);
    // Trimming is taken up again without new picks: the upright still cuts at x = 300, and the
    // piece from 100 to 300 goes.
    Press(Key::ShiftF8);
    Pick({150, 300});
    EXPECT_THAT(Lines(),
                UnorderedElementsAreArray(std::vector<Segment>{{{300, 300}, {700, 300}}, {{300, 100}, {300, 600}}}));
    Press(Key::ShiftF10);
    Press(Key::ShiftF10);
    EXPECT_EQ(ssLength(SelectionSet::Scratch), 0);
    EXPECT_EQ(ssLength(SelectionSet::Highlight), 0);
}

TEST_F(FreeTrim, ACircleCutTwiceBecomesTwoArcs) {
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc.centre = {400, 400};
    circle.arc.radius = 100;
    ASSERT_TRUE(ent_add(circle));
    AddLine({400, 200}, {400, 600});  // at a quarter and three quarters of a turn
    // The second click is at y = 250, below the circle's lowest point at y = 300, so it can hit
    // nothing but the line.
    Gather({{500, 400}, {400, 250}});
    Pick({300, 400});  // between the two
    std::vector<Sweep> arcs;
    for (const TEntityRec& ent : AllEntities())
        if (ent.kind == EntityKind::Arc) arcs.push_back({ent.arc.startAngle, ent.arc.endAngle});
    // Must stop the test on a wrong count, as the lines below index both arcs. They are sorted by
    // start because their order in the drawing isn't what is tested.
    ASSERT_THAT(arcs, SizeIs(2));
    std::ranges::sort(arcs, {}, &Sweep::start);
    EXPECT_NEAR(arcs[0].start, 0, 1e-9);
    EXPECT_NEAR(arcs[0].end, Pi / 2, 1e-9);
    EXPECT_NEAR(arcs[1].start, 3 * Pi / 2, 1e-9);
    EXPECT_NEAR(arcs[1].end, 2 * Pi, 1e-9);
}

TEST_F(FreeTrim, AWallIsCutOnTheSegmentClicked) {
    ASSERT_TRUE(AddWall(*drawing, {.points = {{100, 100}, {500, 100}, {500, 600}}}));
    RebuildChangedArches(*drawing);
    AddLine({300, 300}, {700, 300});
    Gather({{428, 200}, {600, 300}});
    // The click lies above the crossing at y = 300 on the upright segment, so that segment is cut
    // back to (500, 300) and the first one keeps its points. The clicks are at x = 428, on the
    // wall's side, but the cut is made on its path at x = 500.
    Pick({428, 500});
    std::vector<std::vector<Point>> walls;
    for (const TEntityRec& ent : AllEntities())
        if (ent.kind == EntityKind::Wall) walls.push_back(ObjectOf(ent)->Points().ToVector());
    EXPECT_THAT(walls, ElementsAre(ElementsAre(Point{100, 100}, Point{500, 100}, Point{500, 300})));
}

TEST_F(FreeTrim, TheKeysChooseWhatAClickMayTrim) {
    Begin(StateId::FreeTrim);
    AddLine({100, 300}, {700, 300});
    Picks({{200, 300}});
    Press(Key::ShiftF8);
    Press(Key::F2);
    // The default handed in is the opposite of what is expected, here and below, so a missing
    // entry can't pass for a stored one.
    EXPECT_TRUE(Read_Ini_Bool("General", "New FreeTrim", false));
    Press(Key::F1);
    EXPECT_FALSE(Read_Ini_Bool("General", "New FreeTrim", true));
}

TEST_F(FreeTrim, ALinkedWallLineStaysOutOfTheSet) {
    TEntityRec line = AddLine({100, 300}, {700, 300});
    // The group kind alone marks the line as part of a linked wall; the click is then answered
    // with a message and the set stays empty.
    line.group.kind = GroupWords::LinkedWall;
    ASSERT_TRUE(ent_update(line));
    Begin(StateId::FreeTrim);
    Pick({200, 300});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::LinkedWallLine));
    EXPECT_EQ(ssLength(SelectionSet::Scratch), 0);
}

}  // namespace
}  // namespace zk::test
