/*
 * Checks areas, perimeters, centroids, volumes and surfaces against values worked out by hand,
 * then the text that measures are written as, and last how polygons and polylines lie in space.
 * Figures are built in memory or added to the drawing, then measured and compared within a small
 * tolerance. Voids are attached to outlines that the drawing already stores, whereas a plain chain
 * is measured from its vertices alone.
 */
#include "base/settings/preferences.h"
#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/measures/measure_text.h"
#include "kernel/model/measures/orientation.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/measures/solid_measures.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/views/view.h"
#include "kernel/support/figures.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;
using testing::Optional;
using Measures = DrawingTest;

auto Near(double value) { return DoubleNear(value, RoundingError); }

TEST_F(Measures, OfAChainFollowItsArcsAndDirection) {
    // The area is positive for an anticlockwise chain and negative for a clockwise one. A bulge is
    // the tangent of a quarter of the arc's angle: 1 is a half circle, here of radius 1, with area
    // Pi / 2 and perimeter Pi + 2; -tan(3 * Pi / 8) is three quarters of a circle run clockwise,
    // closed by two radii.
    const std::tuple<TEntityRec, double, double> cases[] = {
        {ChainFigure({{{5, 5}}, {{6, 5}}, {{6, 6}}, {{5, 6}}}), 1, 4},
        {ChainFigure({{{5, 5}}, {{5, 6}}, {{6, 6}}, {{6, 5}}}), -1, 4},
        {ChainFigure({{{3, 3}, 1}, {{5, 3}}}), HalfPi, Pi + 2},
        {ChainFigure({{{1, 0}, -std::tan(3 * Pi / 8)}, {{0, 1}}, {{0, 0}}}), -3 * Pi / 4, 3 * HalfPi + 2},
    };
    for (const auto& [ent, area, perimeter] : cases) {
        EXPECT_THAT(pvert_area(Vertices(ent)), Near(area));
        EXPECT_THAT(pvert_perim(Vertices(ent)), Near(perimeter));
        EXPECT_NEAR(pline_centroid(Vertices(ent)).area, area, 0.005);
    }
    EXPECT_THAT(pline_centroid(Vertices(std::get<0>(cases[2]))).Centroid(), IsPoint({4, 3 - 4 / (3 * Pi)}, 0.001));
}

TEST_F(Measures, OfAPolylineAllowForVoidsAndAnOpenEnd) {
    TEntityRec room = AddPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    room.polyline.closed = false;
    EXPECT_FALSE(pline_netarea(room, WithVoids::No));
    EXPECT_THAT(pline_totperim(room, WithVoids::Yes), Optional(Near(30)));
    // While the room is open it has no fourth side from (0, 10) to (0, 0), so the top side, number
    // 3, is nearest.
    EXPECT_EQ(pline_nearseg(room, {-1, 6}).value().number, 3);

    room.polyline.closed = true;
    room.polyline.heightZ = -3;
    const TEntityRec hole = AddVoid(room, {{1, 1}, {6, 1}, {6, 5}, {1, 5}});
    EXPECT_EQ(pline_nearseg(room, {-1, 6}).value().number, 4);
    EXPECT_THAT(pline_netarea(room, WithVoids::Yes), Optional(Near(80)));
    EXPECT_THAT(pline_volume(room, WithVoids::No), Optional(Near(300)));
    EXPECT_THAT(pline_totperim(room, WithVoids::Yes), Optional(Near(58)));
    // The hole's area of 20 about (3.5, 3) is taken from 100 about (5, 5): x = (500 - 70) / 80 =
    // 5.375 and y = (500 - 60) / 80 = 5.5.
    EXPECT_THAT((pline_centroid(Vertices(room)) - pline_centroid(Vertices(hole))).Centroid(), IsPoint({5.375, 5.5}));
}

TEST_F(Measures, OfSolidsFollowTheirMatrix) {
    // The solid is measured as scaled: a cone of radius 1.5 and height 2 becomes 3 by 4 with a
    // slant of 5, so its volume is 12 * Pi and its surface Pi * 3 * (3 + 5) = 24 * Pi.
    const auto doubled = [](EntityKind kind, auto fill) {
        TEntityRec ent = InitEntity(kind);
        ent.matrix = setscale({2, 2, 2});
        fill(ent);
        return MeasureSolid(ent);
    };
    const auto is = [](double volume, double surface) { return Optional(FieldsAre(Near(volume), Near(surface))); };
    using enum EntityKind;
    EXPECT_THAT(doubled(Cylinder, [](auto& e) { e.cylinder.height = -1.5; }), is(12 * Pi, 20 * Pi));
    EXPECT_THAT(doubled(Cone, [](auto& e) { e.cone = {.radius = 1.5, .apex = {0, 0, 2}}; }), is(12 * Pi, 24 * Pi));
    EXPECT_THAT(doubled(TruncatedCone,
                        [](auto& e) {
                            e.truncatedCone = {36, {0, 0, 2}, 2, 0.5};
                        }),
                is(28 * Pi, 42 * Pi));
    EXPECT_THAT(doubled(Dome, [](auto& e) { e.dome.radius = 1.5; }), is(36 * Pi, 36 * Pi));
    EXPECT_THAT(doubled(Torus, [](auto& e) { e.torus.radius = 3; }), is(48 * Pi * Pi, 48 * Pi * Pi));
    EXPECT_THAT(MeasureSolid(ArcFigure({{0, 0, 5}, 2}, {0, TwoPi}, 2)), is(12 * Pi, 20 * Pi));

    TEntityRec block = InitEntity(Block);
    block.block = {{{{}, {2, 0, 0}, {0, 0, 3}, {0, 4, 0}}}};
    EXPECT_THAT(MeasureSolid(block), is(24, 52));

    TEntityRec clockwise = InitEntity(Slab);
    clockwise.polygon = {5, {0, 0, 2}, true, true, {{{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}}}};
    clockwise = Added(clockwise);
    // The clockwise outline turns no sign: the volume is 80 * 2, and the surface is two faces of
    // 80 with sides 58 long in all and 2 high.
    AddVoid(clockwise, {{1, 1}, {6, 1}, {6, 5}, {1, 5}});
    EXPECT_THAT(MeasureSolid(clockwise), is(160, 160 + 2 * 58));
}

TEST_F(Measures, AreWrittenInTheUnitsForAreas) {
    using enum UnitSystem;
    // A foot is 384 units, 32 to the inch, so 100 square units make 100 * (25.4 / 32) * (25.4 /
    // 32) = 63 square millimetres.
    constexpr double SquareFoot = 384 * 384;
    const std::tuple<UnitSystem, Quantity, double, std::string> cases[] = {
        {FeetInchesFractions, Quantity::Area, 12.5 * SquareFoot, "12.50 ft\xB2"},
        {DecimalInches, Quantity::Volume, 384 * SquareFoot, "1728.00 in\xB3"},
        {Metres, Quantity::Area, 100 * SquareFoot, "9.29 m\xB2"},
        {AutomaticMetric, Quantity::Area, SquareFoot, "929.03 cm\xB2"},
        {MetresMillimetres, Quantity::Area, 100, "63.00 mm\xB2"},
        {UnitSystem{11}, Quantity::Area, 1, ""},
    };
    for (const auto& [system, quantity, value, text] : cases) {
        Vars().areas.unitSystem = system;
        EXPECT_EQ(cvmeasst(Vars(), quantity, value), text);
    }

    const Override plain(Prefs().superscriptedAreasAndVolumes, false);
    Vars().areas = {.unitSystem = DecimalFeet, .acres = true, .fixedDecimals = false};
    EXPECT_EQ(cvareast(Vars(), 65'340 * SquareFoot), "1.50 acres");
    EXPECT_EQ(cvvolst(Vars(), 12 * 384 * SquareFoot), "12 cu ft");
    Vars().units.distance.hideUnitMarks = true;
    EXPECT_EQ(cvvolst(Vars(), 12 * 384 * SquareFoot), "12");
}

TEST_F(Measures, TellHowAPolygonLies) {
    TEntityRec polygon = AddPolygon({{0, 0}, {1, 0}, {0, 1}});
    polygon.polygon.edgeVisible[0] = false;
    poly_fixmirror(polygon, setscale({2, 1, 1}));
    EXPECT_THAT(ent_polynormal(polygon), IsPoint({0, 0, 1}));
    // A mirroring reverses the corners a, b, c to c, b, a, which turns the normal over and moves
    // the hidden edge between a and b from index 0 to 1.
    poly_fixmirror(polygon, setscale({-1, 1, 1}));
    EXPECT_THAT(ent_polynormal(polygon), IsPoint({0, 0, -1}));
    EXPECT_FALSE(polygon.polygon.edgeVisible[1]);

    EXPECT_TRUE(ent_polyflat(polygon));
    // Three points always share a plane, so flat asks for more than that: one corner raised by
    // 0.01 is enough to fail.
    polygon.polygon.vertices[0].z = 0.01;
    EXPECT_FALSE(ent_polyflat(polygon));
}

TEST_F(Measures, TakeAViewsPointIntoThePlaneOfAPolyline) {
    TEntityRec upright = ChainFigure({{{0, 0}}, {{10, 0}}, {{0, 10}}});
    upright.matrix = setrotate(HalfPi, Axis::X) * settran({5, 70, 0});
    View view;
    EXPECT_FALSE(pline_flat(upright, view));
    EXPECT_EQ(pline_pickpoint(upright, view, {7, 3}), (Point{7, 3}));

    // Seen this way the shift by 70 runs along the line of sight, and only the 5 comes off x: 7 -
    // 5 = 2.
    view.matrices.full = setrotate(-HalfPi, Axis::X);
    EXPECT_TRUE(pline_flat(upright, view));
    EXPECT_THAT(pline_pickpoint(upright, view, {7, 3}), IsPoint({2, 3}));
}

}  // namespace
}  // namespace zk::test
