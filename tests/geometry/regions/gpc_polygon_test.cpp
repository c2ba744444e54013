/*
 * Checks a polygon of several contours: how contours are built, which points are inside, how areas
 * and lines are clipped, and whether a new or closing edge would cross the outline. Most tests
 * start from Frame, a square with a square hole. Clipping changes the polygon in place, so tests
 * that clip take their own copy.
 */
#include "geometry/regions/gpc_polygon.h"

#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using Contour = Tgpc_polygon::Contour;

Tgpc_polygon PolygonOf(std::initializer_list<Contour> contours) {
    Tgpc_polygon polygon;
    for (const Contour& contour : contours) polygon.AddContour(contour);
    return polygon;
}

Contour SquareBetween(double low, double high) { return {{low, low}, {high, low}, {high, high}, {low, high}}; }

// Both contours run the same way round, so the inner square is a hole because it is enclosed
// twice, not because of its direction.
Tgpc_polygon Frame() { return PolygonOf({SquareBetween(0, 10), SquareBetween(4, 6)}); }

TEST(GpcPolygon, EndingAContourDropsClosingVerticesAndShortContours) {
    Tgpc_polygon polygon;
    for (const Point p : {Point{0, 0}, {1, 0, 5}, {1, 1}, {0, 0}, {0, 0}}) polygon.AddPoint(p);
    // The point repeats the last one and is not added, so the count stays at 5. Dropping then
    // removes both closing copies of (0, 0), not just one.
    polygon.AddPointIfNew(0, 0);
    EXPECT_EQ(polygon.TotalVertexCount(), 5u);
    polygon.EndContour(Tgpc_polygon::ClosingVertex::Drop, 3);
    EXPECT_THAT(polygon.Contours(), ElementsAre(Contour{{0, 0}, {1, 0}, {1, 1}}));
    // Ending again works on the same last contour: its three vertices are fewer than the 4 now
    // asked for, so it is removed.
    polygon.EndContour(Tgpc_polygon::ClosingVertex::Keep, 4);
    EXPECT_THAT(polygon.Contours(), IsEmpty());
}

TEST(GpcPolygon, HoldsItsTopAndRightEdgesButNotItsHoles) {
    // The first two points lie level with the hole or its lower edge, where a vertex counted twice
    // would give a wrong answer. Bottom and left edges are outside, so neighbouring areas do not
    // both claim a shared edge.
    for (const Point p : {Point{2, 5}, {2, 4}, {5, 10}, {10, 5}}) EXPECT_TRUE(Frame().CrossCount(p.x, p.y)) << p.x;
    for (const Point p : {Point{5, 5}, {11, 5}, {3, 0}, {0, 5}}) EXPECT_FALSE(Frame().CrossCount(p.x, p.y)) << p.x;
}

TEST(GpcPolygon, IntersectionKeepsHolesAndPrecisionAtAnyScale) {
    Tgpc_polygon frame = Frame();
    frame.ClipToBox({{2, 2}, {20, 20}});
    EXPECT_THAT(frame.Contours(), SizeIs(2));
    EXPECT_THAT(frame.GetExtents(), IsBox({2, 2}, {10, 10}, 0));
    EXPECT_FALSE(frame.CrossCount(5, 5));

    // The tolerance scales with the unit, so a fixed epsilon in the clipping would fail at one end
    // of the range. The slanted side falls from 1 to 0 over 3 units, hence 2 / 3 at x = 1. The
    // starting vertex is left open.
    for (const double unit : {1e-7, 1.0, 1e12}) {
        Tgpc_polygon triangle = PolygonOf({{{0, 0}, {3 * unit, 0}, {0, unit}}});
        triangle.ClipToPoly(SquareBetween(-unit, unit));
        const auto at = [&](double x, double y) { return IsPoint({x * unit, y * unit}, 1e-13 * unit); };
        EXPECT_THAT(triangle.Contours(),
                    ElementsAre(UnorderedElementsAre(at(0, 0), at(1, 0), at(1, 2.0 / 3), at(0, 1))));
    }
}

TEST(GpcPolygon, ClippingToNothingLeavesNothing) {
    // An empty, a distant and an infinite boundary each leave nothing, rather than the polygon
    // uncut.
    for (const Contour& boundary : {Contour{}, SquareBetween(20, 30), SquareBetween(0, INFINITY)}) {
        Tgpc_polygon frame = Frame();
        frame.ClipToPoly(boundary);
        EXPECT_THAT(frame.Contours(), IsEmpty());
    }
}

TEST(GpcPolygon, LinesAreCutIntoTheirInsidePieces) {
    // Pieces come in the line's own direction, from x = 12 downwards, with the hole from 6 to 4
    // left out.
    EXPECT_THAT(Frame().ClipLine({12, 5}, {1, 5}), ElementsAre(IsSegment({10, 5}, {6, 5}), IsSegment({4, 5}, {1, 5})));
    EXPECT_THAT(Frame().ClipLine({-2, 10}, {12, 10}), ElementsAre(IsSegment({0, 10}, {10, 10})));
    EXPECT_THAT(Frame().ClipLine({-1, 1}, {1, -1}), IsEmpty()) << "touching a corner is not entering";
}

TEST(GpcPolygon, ANewEdgeMayNeitherCrossNorFoldBack) {
    EXPECT_FALSE(PolygonOf({{{0, 0}, {4, 0}, {4, 4}, {1, 1}}}).LastEdgeCrosses());
    // The edge from (4, 4) to (1, -1) passes through the first edge at x = 1.6.
    EXPECT_TRUE(PolygonOf({{{0, 0}, {4, 0}, {4, 4}, {1, -1}}}).LastEdgeCrosses());
    EXPECT_TRUE(PolygonOf({{{0, 0}, {4, 4}, {2, 2}}}).LastEdgeCrosses());
}

TEST(GpcPolygon, TheClosingEdgeMayNeitherCrossNorFoldBack) {
    // The closing edge from (4, 4) to (0, 0) meets the second edge at (2, 2).
    const Tgpc_polygon bowTie = PolygonOf({{{0, 0}, {4, 0}, {0, 4}, {4, 4}}});
    EXPECT_FALSE(bowTie.LastEdgeCrosses()) << "each edge as it was added crossed nothing";
    EXPECT_TRUE(bowTie.ClosingEdgeCrosses());
    EXPECT_FALSE(PolygonOf({{{0, 0}, {4, 0}, {4, 4}, {0, 4}}}).ClosingEdgeCrosses());
    EXPECT_TRUE(PolygonOf({{{0, 0}, {4, 0}, {4, 4}, {2, 0}}}).ClosingEdgeCrosses()) << "back along the first edge";
    EXPECT_TRUE(PolygonOf({{{0, 0}, {4, 0}, {4, 4}, {4, 2}}}).ClosingEdgeCrosses()) << "back along the last edge";
}

TEST(GpcPolygon, ARectangleIsUprightWithFourRightAngles) {
    EXPECT_TRUE(PolygonOf({{{0, 0}, {0, 2}, {4, 2}, {4, 0}}}).IsRectangle());
    // Four right angles are not enough: the sides must follow the axes.
    EXPECT_FALSE(PolygonOf({{{1, 0}, {2, 1}, {1, 2}, {0, 1}}}).IsRectangle());
    EXPECT_FALSE(PolygonOf({{{0, 0}, {4, 0}, {4, 2}, {1, 3}}}).IsRectangle()) << "only two opposite right angles";
    EXPECT_FALSE(Frame().IsRectangle());
}

}  // namespace
}  // namespace zk
