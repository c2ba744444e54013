/*
 * Collects contours into regions, tessellates them and compares the total area and visible edge
 * length of the triangles with values worked out by hand. Comparing totals leaves the tessellator
 * free to choose its own diagonals. The Outline tests call the helpers for normals, planes,
 * reversal and compaction directly, without a region.
 */
#include "geometry/regions/tessellation.h"

#include "geometry/plan/distance.h"
#include "geometry/space/vectors.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Outline OutlineOf(std::initializer_list<Point> points) {
    Outline outline;
    for (const Point p : points) outline.push_back({p});
    return outline;
}

// Each contour must be closed with EndContour before the next one's vertices are added.
TPolyInfoData RegionOf(std::initializer_list<std::vector<Point>> contours) {
    TPolyInfoData region;
    for (const auto& contour : contours) {
        for (const Point p : contour) region.AddVertex(p);
        region.EndContour();
    }
    return region;
}

// Half the cross product's length has no sign, so overlapping triangles add up instead of
// cancelling.
double AreaOf(const std::vector<Triangle>& triangles) {
    double area = 0;
    for (const auto& [a, b, c] : triangles) area += vec_len(crossprod(a.point, b.point, c.point)) / 2;
    return area;
}

// An edge's flag sits on the vertex it starts from. A visible diagonal shared by two triangles
// would be counted twice and spoil the total.
double VisibleLengthOf(const std::vector<Triangle>& triangles) {
    double length = 0;
    for (const Triangle& t : triangles) {
        for (int i = 0; i < 3; ++i) length += t[i].edgeVisible ? distance3(t[i].point, t[(i + 1) % 3].point) : 0;
    }
    return length;
}

TEST(Tessellation, CollectingSkipsRepeatedPointsAndShortContours) {
    // The first contour has just two points and goes without widening the extents. In the second,
    // the closing (0, 0) stays, since it repeats the first point and not its predecessor.
    TPolyInfoData region = RegionOf({{{9, 9}, {0, 0}}, {{0, 0}, {0.0008, 0}, {0.0016, 0}, {4, 0}, {0, 3, 1}, {0, 0}}});
    region.SetAllZ(2);
    EXPECT_THAT(region.Contours(), ElementsAre(OutlineOf({{0, 0, 2}, {4, 0, 2}, {0, 3, 2}, {0, 0, 2}})));
    EXPECT_THAT(region.Extents(), IsBox({0, 0, 2}, {4, 3, 2}));
    EXPECT_NEAR(AreaOf(region.Tessellate()), 6, RoundingError);
}

TEST(Tessellation, AWallKeepsItsWindowOpenAndShowsOnlyItsContours) {
    const auto triangles =
        RegionOf({{{0, 5, 0}, {10, 5, 0}, {10, 5, 8}, {0, 5, 8}}, {{2, 5, 3}, {5, 5, 3}, {5, 5, 7}, {2, 5, 7}}})
            .Tessellate();
    EXPECT_NEAR(AreaOf(triangles), 80 - 12, RoundingError);
    EXPECT_NEAR(VisibleLengthOf(triangles), 36 + 14, RoundingError);
}

TEST(Tessellation, ACrossingBecomesAVertex) {
    // The edges cross at (2, 1), which leaves two triangles of base 2 and height 2.
    EXPECT_NEAR(AreaOf(RegionOf({{{0, 0}, {4, 2}, {4, 0}, {0, 2}}}).Tessellate()), 4, RoundingError);
}

TEST(Tessellation, ADegenerateRegionCoversNothing) {
    EXPECT_THAT(RegionOf({}).Tessellate(), IsEmpty());
    // The three finite points alone would cover an area of 5, so one NAN discards the whole
    // region.
    EXPECT_THAT(RegionOf({{{0, 0}, {NAN, 1}, {2, 0}, {1, 5}}}).Tessellate(), IsEmpty());
    EXPECT_EQ(AreaOf(RegionOf({{{0, 0}, {1, 1}, {2, 2}}}).Tessellate()), 0);
}

TEST(Outline, TheFirstProperCornerGivesTheNormalAndThePlane) {
    // The corner at (1, 0) is straight and gives no normal, so (2, 0) has to. Of the two points
    // off the plane, 0.02 is pulled back and 0.005 is within tolerance.
    Outline outline = OutlineOf({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 3, 0.02}, {0, 2, 0.005}});
    EXPECT_THAT(PolygonNormal(outline), IsPoint({0, 0, -1}));
    MakeCoplanar(outline);
    EXPECT_THAT(outline[4].point, IsPoint({1, 3, 0}));
    EXPECT_THAT(outline[5].point, IsPoint({0, 2, 0.005}));
}

TEST(Outline, EdgesKeepTheirVisibilityWhenReversedOrCompacted) {
    // The hidden edge runs from (0, 0) to (4, 0). After reversal it starts at (4, 0), so the flag
    // must move to that vertex.
    Outline outline{{{0, 0}, false}, {{4, 0}, true}, {{4, 4}, true}, {{0, 0.005}, true}};
    EXPECT_EQ(CompactPolygonVertices(outline), Outline(outline.begin(), outline.end() - 1));
    ReversePolygonVertices(outline);
    EXPECT_EQ(outline, (Outline{{{0, 0}, true}, {{0, 0.005}, true}, {{4, 4}, true}, {{4, 0}, false}}));
}

TEST(Outline, AParallelogramIsUsedWholeButATrapezoidIsNot) {
    const auto needsIt = [](const Outline& quad) { return QuadNeedsTessellation(std::span(quad).first<4>()); };
    EXPECT_FALSE(needsIt(OutlineOf({{0, 0}, {4, 0}, {5, 2}, {1, 2}})));
    EXPECT_TRUE(needsIt(OutlineOf({{0, 0}, {4, 0}, {3, 2}, {1, 2}})));
}

}  // namespace
}  // namespace zk
