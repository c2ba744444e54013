// Chains of tangent arcs, from lines, arcs and walls.
#include "arch/register.h"
#include "arch/support/wall_command_test.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/polyline/messages.h"
#include "engine/prompts/ask_key.h"
#include "geometry/angles.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "support/geometry_matchers.h"
#include "tools2d/curves/messages.h"
#include "tools2d/curves/tangent_arc.h"
#include "tools2d/register.h"

namespace zk::test {
namespace {

using namespace testing;

class TangentArcGeometry : public DrawingTest {};

TEST_F(TangentArcGeometry, LeavesTheEndWithoutAKink) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0}, {10, 0}};
    const auto start = TangentStartOf(line, {9, 0});
    ASSERT_TRUE(start);
    EXPECT_THAT(start->start, IsPoint({10, 0}));

    const auto left = TangentArcThrough(*start, {10, 10});
    ASSERT_TRUE(left);
    EXPECT_THAT(left->circle.centre, IsPoint({10, 5}));
    EXPECT_NEAR(left->circle.radius, 5, 1e-9);
    EXPECT_NEAR(left->sweep.start, 3 * HalfPi, 1e-9);  // anticlockwise from the line's end
    EXPECT_NEAR(WrapAngle(left->sweep.end), HalfPi, 1e-9);

    const auto right = TangentArcThrough(*start, {10, -10});
    ASSERT_TRUE(right);
    EXPECT_THAT(right->circle.centre, IsPoint({10, -5}));
    EXPECT_NEAR(right->sweep.start, 3 * HalfPi, 1e-9);  // clockwise, so the arc runs from the new end
    EXPECT_NEAR(WrapAngle(right->sweep.end), HalfPi, 1e-9);

    EXPECT_FALSE(TangentArcThrough(*start, {20, 0}));

    // From an arc's start the chain runs backwards, away from the arc.
    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc = {{0, 0}, 10, 0, HalfPi};
    const auto back = TangentStartOf(arc, {10, 1});
    ASSERT_TRUE(back);
    EXPECT_THAT(back->start, IsPoint({10, 0}));
    EXPECT_THAT(back->reference, IsPoint({10, 10}));
}

class TangentArcs : public WallCommandTest {
protected:
    TangentArcs() {
        RegisterArch();
        RegisterTools2d();
        Vars().input.ortho = false;
        Run([] { return AskKey(Menu().Start(Key::F1, lbl::ArcTangent, StateId::ArcTangent)); });
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {{100, 100}, {200, 100}};
        EXPECT_TRUE(ent_add(line));
    }

    std::vector<TEntityRec> Arcs() const {
        std::vector<TEntityRec> arcs;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == EntityKind::Arc) arcs.push_back(ent);
        }
        return arcs;
    }
};

TEST_F(TangentArcs, GrowAChainOneArcAndOneUndoStepAtATime) {
    GetUndoBuf().ForceStopPoint();
    Press(Key::F1);
    Pick({190, 100});
    Pick({200, 200});
    Pick({200, 300});
    auto arcs = Arcs();
    ASSERT_THAT(arcs, SizeIs(2));
    EXPECT_THAT(AtZ(arcs[0].arc.centre, 0), IsPoint({200, 150}));
    // The second leaves the first's end heading left, and so turns the other way to reach (200, 300).
    EXPECT_THAT(AtZ(arcs[1].arc.centre, 0), IsPoint({200, 250}));

    GetUndoBuf().Undo();
    EXPECT_THAT(Arcs(), SizeIs(1));

    Press(Key::F2);
    Pick({190, 100});
    Pick({300, 100});  // on the tangent
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::NoSuchArc));
}

TEST_F(TangentArcs, RefuseWhatIsNoLineArcOrWall) {
    TEntityRec text = InitEntity(EntityKind::Marker);
    text.marker.position = {500, 500};
    ASSERT_TRUE(ent_add(text));
    Press(Key::F1);
    Pick({500, 500});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::NotATangentStart));
}

TEST_F(TangentArcs, BecomeWallsOnlyWhenTheirSideIsClicked) {
    Vars().walls.mode = DrawingMode::Walls;
    Vars().walls.objects = true;
    GiveFacesTwoLooks();
    Press(Key::F1);
    Pick({190, 100});
    Pick({200, 200});
    Press(Key::ShiftF10);  // leaving the side question adds nothing
    EXPECT_THAT(Walls(), IsEmpty());
    Pick({200, 200});
    Pick({210, 150});
    EXPECT_THAT(Walls(), SizeIs(1));
}

// A centred wall whose faces look alike is the same from either side, so the chain goes on without the question.
TEST_F(TangentArcs, BecomeCentredWallsOfOneLookAtOnce) {
    Vars().walls.mode = DrawingMode::Walls;
    Vars().walls.objects = true;
    Press(Key::F1);
    Pick({190, 100});
    Pick({200, 200});
    EXPECT_THAT(Walls(), SizeIs(1));
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ArcEndPoint));
    Pick({200, 300});
    EXPECT_THAT(Walls(), SizeIs(2));
}

// The arc of radius 50 about (200, 150) is the wall's centre line or its face, as the wall's alignment says; the side
// is clicked outside it.
TEST_F(TangentArcs, WallsOfLinesLieAboutTheArcAsTheirAlignmentSays) {
    Vars().walls.mode = DrawingMode::Walls;
    Vars().walls.objects = false;
    Vars().walls.width = 20;
    Vars().walls.side.on = true;  // an exterior face of its own look, so that the side is asked
    const struct {
        WallJustify justify;
        std::vector<double> radii;
    } cases[] = {
        {WallJustify::Centre, {40, 60}},
        {WallJustify::Outside, {50, 70}},
        {WallJustify::Inside, {50, 70}},
    };
    for (const auto& c : cases) {
        for (TEntityRec ent : Arcs()) ent_del(ent);
        Vars().walls.justify = c.justify;
        Press(Key::F1);
        Pick({190, 100});
        Pick({200, 200});
        Pick({300, 150});
        std::vector<double> radii;
        for (const TEntityRec& arc : Arcs()) {
            EXPECT_THAT(AtZ(arc.arc.centre, 0), IsPoint({200, 150}));
            radii.push_back(arc.arc.radius);
        }
        std::ranges::sort(radii);
        EXPECT_THAT(radii, ElementsAreArray(c.radii)) << static_cast<int>(c.justify);
        Press(Key::ShiftF10);
        Press(Key::ShiftF10);
    }
}

}  // namespace
}  // namespace zk::test
