/*
 * Stretches entities by a fixed step and checks which of their points move, which depends on the
 * kind of entity and on whether a point lies inside the area, on its border or outside. Most tests
 * go through Stretched, which runs StretchEntity, leaves its answer in changed and returns the
 * entity as the store then holds it. Entities must therefore be added, and later edits updated,
 * before they are passed in.
 */
#include "kernel/derived/transforms/stretch.h"

#include <gmock/gmock.h>

#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/polyline.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

class Stretch : public DrawingTest {
protected:
    // Moves what lies in the box from (0, 0) to (10, 10) by (5, 0), and reads the entity again.
    TEntityRec Stretched(TEntityRec ent, const StretchArea& area = StretchArea::InBox({0, 0}, {10, 10})) {
        int before = 0;
        // The callback must run exactly once when the entity changes and not at all when nothing
        // moves.
        changed = StretchEntity(ent, area, By, [&](const TEntityRec&) { ++before; });
        EXPECT_EQ(before, changed ? 1 : 0);
        return GetEntityOrFail(ent.addr);
    }

    static constexpr Point By{5, 0, 3};  // z never moves
    bool changed = false;
    FreshProfile profile_;
};

TEntityRec AddLineFrom(Point from, Point to) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {from, to};
    ent_add(line);
    return line;
}

TEST_F(Stretch, LinesMoveTheEndsInTheAreaBorderIncluded) {
    const struct {
        Point from, to, movedFrom, movedTo;
    } cases[] = {
        {{5, 5}, {50, 5}, {10, 5}, {50, 5}},
        {{5, 5}, {8, 2}, {10, 5}, {13, 2}},
        {{10, 10}, {50, 50}, {15, 10}, {50, 50}},
        {{20, 5}, {50, 5}, {20, 5}, {50, 5}},
    };
    // In the third case the end at (10, 10) is on the corner of the box and still moves. The
    // expected points have z 0 although By has z 3, so the comparison also catches a shift in z.
    for (const auto& c : cases) {
        const TEntityRec line = Stretched(AddLineFrom(c.from, c.to));
        EXPECT_EQ(line.line.from, c.movedFrom);
        EXPECT_EQ(line.line.to, c.movedTo);
        // Looking at the first end is enough, because no case moves the second end alone.
        EXPECT_EQ(changed, c.from != c.movedFrom);
    }
}

TEST_F(Stretch, AnArcKeepsItsSweepAndItsBorderEndsStay) {
    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc.centre = {20, 5};
    arc.arc.radius = 10;
    arc.arc.startAngle = 0;
    arc.arc.endAngle = Pi;  // from (30, 5) to (10, 5), on the border
    ent_add(arc);
    EXPECT_FALSE(EntityHasPointInArea(arc, StretchArea::InBox({0, 0}, {10, 10})));
    Stretched(arc);
    EXPECT_FALSE(changed);

    // The wider box holds the end (10, 5), which goes to (15, 5), while (30, 5) stays. A half
    // circle through both has its centre midway, at x = (15 + 30) / 2 = 22.5, and its radius
    // shrinks to 7.5.
    const TEntityRec moved = Stretched(arc, StretchArea::InBox({0, 0}, {12, 10}));
    EXPECT_TRUE(changed);
    EXPECT_NEAR(moved.arc.endAngle - moved.arc.startAngle, Pi, 1e-9);
    EXPECT_THAT(moved.arc.centre, IsWithinDistanceOf(1e-9, Point{22.5, 5}));
}

TEST_F(Stretch, ACircleMovesOnlyWhenItLiesWhollyInTheArea) {
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc.centre = {5, 5};
    circle.arc.radius = 8;
    ent_add(circle);
    // The centre is in the box, but the circle reaches from -3 to 13 and so stays. With radius 2
    // it reaches from 3 to 7 and moves.
    EXPECT_EQ(Stretched(circle).arc.centre, (Point{5, 5}));
    circle.arc.radius = 2;
    ent_update(circle);
    EXPECT_EQ(Stretched(circle).arc.centre, (Point{10, 5}));
}

TEST_F(Stretch, APolylineMovesTheVerticesWithinTheBorder) {
    const TEntityRec outline = AddPolyline({{5, 5}, {10, 5}, {40, 5}});
    Stretched(outline);
    // The vertex at (10, 5) is on the border and stays, unlike the end of a line. The first vertex
    // lands on it, and both are kept.
    EXPECT_THAT(PointsOf(GetEntityOrFail(outline.addr)), ElementsAre(Point{10, 5}, Point{10, 5}, Point{40, 5}));
}

TEST_F(Stretch, AnOpeningOfFixedWidthMovesOnlyWhole) {
    const SampleClass doors(EntityKind::Door);
    for (const bool fixed : {true, false}) {
        TEntityRec door = AddSample(drawing, EntityKind::Door);  // from (0, 0) to (10, 0)
        SampleOf(door).fixedWidth = fixed;
        // This box holds the end at (0, 0) but not the one at (10, 0). A fixed width makes the
        // door count as having no point in it; otherwise the one end moves and point 1 stays.
        const StretchArea oneEnd = StretchArea::InBox({-1, -1}, {5, 1});
        EXPECT_EQ(EntityHasPointInArea(door, oneEnd), !fixed);
        EXPECT_EQ(StretchEntity(door, oneEnd, By), !fixed);
        EXPECT_EQ(SampleOf(door).Points().GetPoint(1), (Point{10, 0}));

        EXPECT_TRUE(StretchEntity(door, StretchArea::InBox({-1, -1}, {11, 1}), By));
        EXPECT_EQ(SampleOf(door).Points().GetPoint(1), (Point{15, 0}));
    }
}

TEST_F(Stretch, APolygonAreaTakesWhatLiesInsideIt) {
    const StretchArea triangle = StretchArea::InPolygon({{0, 0}, {20, 0}, {0, 20}});
    EXPECT_TRUE(triangle.PointInStretchArea({5, 5}));
    // The slanted side is x + y = 20, so (15, 15) is outside although it is within the square
    // around the triangle.
    EXPECT_FALSE(triangle.PointInStretchArea({15, 15}));
    const TEntityRec line = Stretched(AddLineFrom({5, 5}, {15, 15}), triangle);
    EXPECT_EQ(line.line.from, (Point{10, 5}));
    EXPECT_EQ(line.line.to, (Point{15, 15}));
}

}  // namespace
}  // namespace zk::test
