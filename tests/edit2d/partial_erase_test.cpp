/*
 * Checks the partial erase at two levels. The first two tests call the plain functions that work
 * out which piece of a line or arc goes, with spans as fractions of the line and sweeps in
 * radians. The others run the command on a drawing: the first pick chooses the entity, the next
 * two set the ends of the cut, and a circle needs a third to tell which side goes. They then read
 * the whole drawing back, so a leftover or extra piece shows too.
 */
#include <numbers>

#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "base/text/lines.h"
#include "edit2d/edit_test.h"
#include "edit2d/messages.h"
#include "edit2d/partial_cuts.h"
#include "engine/machine/state_id.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/support/sketch.h"
#include "tools2d/corners/messages.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::SizeIs;

constexpr double Degree = std::numbers::pi / 180;

// The order of the two fractions does not matter, and a fraction beyond an end counts as that end:
// 1.5 and 0.3 give 0.3 to 1. When both reach the ends, as -0.1 and 1.2 do, there is no span at
// all.
TEST(PartialCuts, APieceOfASegmentLiesBetweenItsPointsOrRunsToAnEnd) {
    const struct {
        double first, second;
        std::optional<std::pair<double, double>> span;
    } cases[] = {
        {0.6, 0.2, {{0.2, 0.6}}}, {1.5, 0.3, {{0.3, 1}}},    {-0.2, 0.3, {{0, 0.3}}},  {0.3, 1.0, {{0.3, 1}}},
        {0.3, 1e-8, {{0, 0.3}}},  {-0.1, 1.2, std::nullopt}, {0.0, 1.0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto span = SpanBetween(c.first, c.second, 100);
        ASSERT_EQ(span.has_value(), c.span.has_value()) << c.first << " " << c.second;
        if (span) {
            // The comparison is exact, so the case with 1e-8 passes only if that fraction is
            // pulled to 0 and not merely left near it.
            EXPECT_EQ(std::pair(span->from, span->to), *c.span) << c.first << " " << c.second;
        }
    }
}

TEST(PartialCuts, AnArcLosesThePieceThatHoldsTheThirdPoint) {
    // Of the two ways round between 100 and 200 degrees, the one through 150 is taken, so the
    // sweep starts at 100 although 200 was given first.
    const auto removed = RemovedSweep(200 * Degree, 100 * Degree, 150 * Degree);
    EXPECT_NEAR(removed.start, 100 * Degree, 1e-12);
    EXPECT_NEAR(removed.end, 200 * Degree, 1e-12);

    const auto split = CutSweep({30 * Degree, 300 * Degree}, removed);
    ASSERT_TRUE(split && split->second);
    EXPECT_NEAR(split->kept.end, 100 * Degree, 1e-12);
    EXPECT_NEAR(split->second->start, 200 * Degree, 1e-12);

    // The arc runs through zero, so the cut at 10 to 20 degrees lies at 370 to 380 in the arc's
    // own count. The first piece ends at 370, while the second is given as 20 to 40.
    const auto acrossNought =
        CutSweep({350 * Degree, 400 * Degree}, RemovedSweep(10 * Degree, 20 * Degree, 15 * Degree));
    ASSERT_TRUE(acrossNought && acrossNought->second);
    EXPECT_NEAR(acrossNought->kept.start, 350 * Degree, 1e-12);
    EXPECT_NEAR(acrossNought->kept.end, 370 * Degree, 1e-12);
    EXPECT_NEAR(acrossNought->second->start, 20 * Degree, 1e-12);
    EXPECT_NEAR(acrossNought->second->end, 40 * Degree, 1e-12);

    // The removed sweep begins where the arc ends. They share one point and no length, so nothing
    // is cut.
    EXPECT_FALSE(CutSweep({30 * Degree, 300 * Degree}, {300 * Degree, 320 * Degree}));
}

class PartialErase : public EditTest {
protected:
    void BeginCut(Point pick) {
        Begin(StateId::PartialErase);
        Pick(pick);
    }
};

TEST_F(PartialErase, TheTwoPiecesOfALineKeepItsLayerAndAttributes) {
    const lgl_addr layer = AddLayer();
    TEntityRec line = Line({100, 100}, layer);  // to (120, 100)
    // The ends get different heights to show that a cut does not interpolate them. A quarter of
    // the way along, at x = 105, the height would be 30, but the pieces carry on with 10 and 90.
    line.line.from.z = 10, line.line.to.z = 90;
    line.colour = 5;
    ASSERT_TRUE(AddAtrToChain(line, TextAttrib("NOTE", "kept")));
    ent_update(line);

    BeginCut({110, 100});
    // Both picks lie off the line, one unit above and below. Only their feet on it count, at x =
    // 112 and 105.
    Picks({{112, 101}, {105, 99}});
    const std::vector<TEntityRec> pieces = AllEntities();
    ASSERT_THAT(pieces, SizeIs(2));
    EXPECT_EQ(pieces[0].line.from, (Point{100, 100, 10}));
    EXPECT_EQ(pieces[0].line.to, (Point{105, 100, 90}));
    EXPECT_EQ(pieces[1].line.from, (Point{112, 100, 10}));
    for (const TEntityRec& piece : pieces) {
        EXPECT_EQ(piece.layer, layer);
        EXPECT_EQ(piece.colour, 5);
        EXPECT_TRUE(AtrFindInChain(piece, "NOTE"));
    }
    // One undo brings back the single line, so removing it and adding two pieces is one step.
    GetUndoBuf().Undo();
    EXPECT_THAT(AllEntities(), SizeIs(1));
}

TEST_F(PartialErase, ACircleBecomesTheArcAwayFromTheThirdPoint) {
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc.centre = {200, 200};
    circle.arc.radius = 50;
    ent_add(circle);
    BeginCut({250, 200});
    // Seen from the centre the picks lie at 0, 90 and 45 degrees. Their distance from the rim does
    // not matter. The quarter holding 45 degrees goes, which leaves 90 to 360, with the end given
    // as a full turn and not as 0.
    Picks({{300, 200}, {200, 300}, {240, 240}});
    const TEntityRec arc = AllEntities().front();
    EXPECT_EQ(arc.kind, EntityKind::Arc);
    EXPECT_NEAR(arc.arc.startAngle, std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(arc.arc.endAngle, 2 * std::numbers::pi, 1e-12);
}

TEST_F(PartialErase, OnlyTheClickedSegmentOfAWallIsCut) {
    RegisterArch();
    Vars().objects.joinWalls = false;
    ASSERT_TRUE(AddWall(*drawing, {.points = {{100, 100}, {500, 100}, {500, 500}, {100, 500}}}));
    RebuildChangedArches(*drawing);

    // The click is 72 units off the reference line at x = 500, while the cut points lie on it. The
    // first and third segments stay whole, each in the piece it is joined to.
    BeginCut({572, 300});  // on a face of the second segment
    Picks({{500, 250}, {500, 350}});
    const std::vector<TEntityRec> walls = AllEntities();
    ASSERT_THAT(walls, SizeIs(2));
    EXPECT_THAT(ObjectOf(walls[0])->Points().ToVector(),
                ElementsAre(Point{100, 100}, Point{500, 100}, Point{500, 250}));
    EXPECT_THAT(ObjectOf(walls[1])->Points().ToVector(),
                ElementsAre(Point{500, 350}, Point{500, 500}, Point{100, 500}));
}

TEST_F(PartialErase, ALinkedWallLineIsLeftAlone) {
    TEntityRec line = Line({100, 100});
    line.group.kind = GroupWords::LinkedWall;
    ent_update(line);
    BeginCut({110, 100});
    // The refusal comes at the first pick. The two picks after it must not cut either, or there
    // would be two lines.
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::LinkedWallLine));
    Picks({{112, 100}, {105, 100}});
    EXPECT_THAT(AllEntities(), SizeIs(1));
}

}  // namespace
}  // namespace zk::test
