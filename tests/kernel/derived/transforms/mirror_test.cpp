/*
 * Reflects points, lines, arcs, polylines, texts and hatched polygons in a line and compares the
 * results with positions worked out by hand. SetupMirror turns a line and the readable switch into
 * a setup, whose matrix MirrorEntity applies to the record it is given. Lines, arcs and texts are
 * checked in that record, whereas the polyline is written back with ent_update before it is
 * measured again.
 */
#include "kernel/derived/transforms/mirror.h"

#include <gmock/gmock.h>

#include <numbers>

#include "geometry/space/matrix_analysis.h"
#include "kernel/derived/transforms/text_transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;
using std::numbers::pi;

class Mirror : public DrawingTest {
    FreshProfile profile_;
};

constexpr MirrorLine YAxis{{0, 0}, {0, 10}};
// Reflection in this line swaps x and y, so (3, 1) goes to (1, 3) and a direction at angle a goes
// to pi/2 - a.
constexpr MirrorLine Diagonal{{0, 0}, {10, 10}};

TEST(MirrorPoint, FallsAsFarBeyondTheLineAsItLayBefore) {
    const struct {
        MirrorLine line;
        Point p, expected;
    } cases[] = {
        {{{0, 5}, {10, 5}}, {3, 0, 7}, {3, 10, 7}},
        {YAxis, {4, -2}, {-4, -2}},
        {Diagonal, {3, 1}, {1, 3}},
        {{{2, 0}, {2, 1}}, {2, 9}, {2, 9}},
    };
    // The direct formula and the matrix must agree. In the first case y = 0 lies 5 below the line
    // and comes out 5 above it, at 10, with z still 7; in the last the point is on the line and
    // stays.
    for (const auto& c : cases) {
        EXPECT_THAT(MirrorPointXY(c.p, c.line), IsWithinDistanceOf(1e-12, c.expected));
        EXPECT_THAT(xform_pnt(c.p, SetupMirror(c.line, false).matrix), IsWithinDistanceOf(1e-9, c.expected));
    }
}

TEST_F(Mirror, LinesAndArcsLieAcrossTheLineAndArcsStillRunAnticlockwise) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0}, {10, 0}};
    MirrorEntity(line, SetupMirror({{0, 5}, {10, 5}}, false));
    EXPECT_THAT(line.line.from, IsWithinDistanceOf(1e-9, Point{0, 10}));
    EXPECT_THAT(line.line.to, IsWithinDistanceOf(1e-9, Point{10, 10}));

    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc.centre = {0, 0};
    arc.arc.radius = 10;
    arc.arc.startAngle = 0;
    arc.arc.endAngle = pi / 2;
    // The Y axis takes an angle a to pi - a, so the ends 0 and pi/2 land on pi and pi/2. They have
    // to change places for the arc to run anticlockwise again, from pi/2 to pi.
    MirrorEntity(arc, SetupMirror(YAxis, false));
    EXPECT_NEAR(arc.arc.startAngle, pi / 2, 1e-9);
    EXPECT_NEAR(arc.arc.endAngle, pi, 1e-9);
}

TEST_F(Mirror, APolylineKeepsItsAreaAndItsArcsBulgeTheOtherWay) {
    TEntityRec outline = AddPolyline({{0, 0}, {40, 0}, {40, 20}, {0, 20}});
    outline.polyline.closed = true;
    ent_update(outline);
    TPolyvertRec first = DbPolyvertGetOrFail(CurrentDrawing(), outline.polyline.vertices.first);
    first.segment = SegmentKind::Arc;
    first.bulge = 0.5;
    polyvert_update(first);
    const double area = *pline_netarea(GetEntityOrFail(outline.addr), WithVoids::Yes);

    TEntityRec mirrored = GetEntityOrFail(outline.addr);
    MirrorEntity(mirrored, SetupMirror(Diagonal, false));
    ent_update(mirrored);

    // Only the sizes are compared, since a reflection reverses the way round the outline and with
    // it the sign that an area may carry.
    EXPECT_NEAR(std::abs(*pline_netarea(GetEntityOrFail(outline.addr), WithVoids::Yes)), std::abs(area), 1e-6);
    EXPECT_EQ(DbPolyvertGetOrFail(CurrentDrawing(), mirrored.polyline.vertices.first).bulge, -0.5);
}

TEST_F(Mirror, TextReadsForwardsOnlyWhileTheSwitchIsOn) {
    for (const bool readable : {true, false}) {
        TEntityRec text = AddText("Mirror");
        SetTextPlacement(text, {.position = {10, 0}, .size = 12, .angle = 0});
        MirrorEntity(text, SetupMirror(YAxis, readable));
        // With the switch on the text's matrix stays the identity, so the letters are not
        // reversed; with it off the matrix is no longer the identity.
        EXPECT_EQ(mat_isident(text.matrix), readable) << readable;
        EXPECT_EQ(text.keepReadable, readable);
    }
}

TEST_F(Mirror, AHatchTurnsAboutReflectedPointsAndItsOriginGoesOnlyIfItFollows) {
    const struct {
        std::uint8_t follows;
        Point origin;
        double angle;
    } cases[] = {
        {HatchFollowsAngle, {30, 0}, pi / 6},
        {HatchFollowsOrigin, {0, 30}, pi / 3},
        {HatchFollowsOrigin | HatchFollowsAngle, {0, 30}, pi / 6},
    };
    // In the diagonal the origin (30, 0) goes to (0, 30) and the angle pi/3 to pi/2 - pi/3 = pi/6.
    // Whatever the flags leave out keeps its old value. The definition is read through the stored
    // entity without an ent_update here, so MirrorEntity itself must have stored it.
    for (const auto& c : cases) {
        TEntityRec square = AddPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        THatchDefRec hatch;
        hatch.origin = {30, 0};
        hatch.angle = pi / 3;
        ASSERT_TRUE(StoreHatchDefinition(square, hatch, c.follows));
        square = GetEntityOrFail(square.addr);
        MirrorEntity(square, SetupMirror(Diagonal, false));
        const auto stored = GetHatchDefinition(GetEntityOrFail(square.addr));
        ASSERT_TRUE(stored);
        EXPECT_THAT(stored->origin, IsWithinDistanceOf(1e-9, c.origin)) << int{c.follows};
        // Wrapped on both sides, so that angles a whole turn apart count as equal.
        EXPECT_NEAR(WrapAngle(stored->angle), WrapAngle(c.angle), 1e-9) << int{c.follows};
    }
}

}  // namespace
}  // namespace zk::test
