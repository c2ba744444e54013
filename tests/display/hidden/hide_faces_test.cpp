#include "display/hidden/hide_faces.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

using testing::SizeIs;

Outline Ring(std::initializer_list<Point> points) {
    Outline ring;
    for (const Point p : points) ring.push_back({p, true});
    return ring;
}

TEST(FaceShape, TellsOrientationByTheAreaAndConvexityByTheTurns) {
    // A star, listed clockwise: as many of its corners turn one way as the other, but its area says clockwise.
    const Outline star =
        Ring({{0, 10}, {2, 3}, {10, 2}, {3, -2}, {6, -10}, {0, -4}, {-6, -10}, {-3, -2}, {-10, 2}, {-2, 3}});
    struct Case {
        const char* what;
        Outline ring;
        bool convex;
        int orientation;
    };
    const Case cases[] = {
        {"square, anticlockwise", Ring({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), true, 1},
        {"square, clockwise", Ring({{0, 0}, {0, 4}, {4, 4}, {4, 0}}), true, -1},
        {"triangle, clockwise", Ring({{0, 0}, {0, 4}, {4, 0}}), true, -1},
        {"star, clockwise", star, false, -1},
        {"star, anticlockwise", Outline(star.rbegin(), star.rend()), false, 1},
        {"edge-on", Ring({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}), true, 0},
    };
    for (const Case& c : cases) {
        const FaceShapeResult shape = FaceShape(c.ring, 1e-5);
        EXPECT_EQ(shape.convex, c.convex) << c.what;
        EXPECT_EQ(shape.orientation, c.orientation) << c.what;
    }
}

TEST(NewellPlane, LooksTowardsTheEyeWhicheverWayTheFaceRuns) {
    for (const Outline& ring : {Ring({{0, 0, 5}, {4, 0, 5}, {4, 4, 9}}), Ring({{0, 0, 5}, {4, 4, 9}, {4, 0, 5}})}) {
        const HidePlane plane = NewellPlane(ring);
        EXPECT_GT(plane.c, 0);
        EXPECT_NEAR(plane.DepthAt(4, 4), 9, 1e-12);
        EXPECT_NEAR(plane.DepthAt(2, 1), 6, 1e-12);
    }
}

TEST(RotateFaceStart, PutsTheLowestCornerFirstWithItsEdges) {
    Outline ring = Ring({{4, 4}, {0, 4}, {0, 0}, {4, 0}});
    ring[1].edgeVisible = false;  // from (0, 4) to (0, 0)
    RotateFaceStart(ring);
    EXPECT_EQ(ring[0].point, (Point{0, 0}));
    EXPECT_EQ(ring[3].point, (Point{0, 4}));
    EXPECT_FALSE(ring[3].edgeVisible);
}

TEST(ReverseRing, KeepsEachEdgesVisibility) {
    Outline ring = Ring({{0, 0}, {4, 0}, {4, 4}});
    ring[0].edgeVisible = false;  // from (0, 0) to (4, 0)
    ReverseRing(ring);
    ASSERT_EQ(ring[1].point, (Point{4, 0}));
    EXPECT_FALSE(ring[1].edgeVisible);  // now from (4, 0) to (0, 0)
    EXPECT_TRUE(ring[0].edgeVisible);
    EXPECT_TRUE(ring[2].edgeVisible);
}

// The half of a quad whose diagonal is hidden: the diagonal stays hidden where the box cuts it, and the edge along the
// box is seen.
TEST(ClipRingToBox, CutsWithSlackAndKeepsEachEdgesVisibility) {
    Outline ring = Ring({{-10, 2, 0}, {10, 2, 0}, {10, 8, 0}, {-10, 8, 0}});
    ring[0].edgeVisible = false;
    const Box box{{0, 0, -1}, {20, 20, 1}};
    const auto cut = ClipRingToBox(ring, box);
    ASSERT_TRUE(cut);
    ASSERT_THAT(*cut, SizeIs(4));
    const std::pair<Point, bool> expected[] = {
        {{0, 2, 0}, false}, {{10, 2, 0}, true}, {{10, 8, 0}, true}, {{0, 8, 0}, true}};
    for (std::size_t i = 0; i < cut->size(); ++i) {
        EXPECT_EQ((*cut)[i].point, expected[i].first) << i;
        EXPECT_EQ((*cut)[i].edgeVisible, expected[i].second) << i;
    }
    // Within the slack a corner stays where it is.
    const auto within = ClipRingToBox(Ring({{-0.1, 1}, {5, 1}, {5, 5}}), box);
    ASSERT_TRUE(within);
    EXPECT_EQ((*within)[0].point, (Point{-0.1, 1}));
    EXPECT_FALSE(ClipRingToBox(Ring({{30, 1}, {35, 1}, {35, 5}}), box));
}

TEST(ClipRingToNearPlane, GainsAVisibleEdgeAlongThePlane) {
    // A floor running from behind the eye into the distance; the eye looks along -z.
    Outline ring = Ring({{-5, -1, 10}, {5, -1, 10}, {5, -1, -50}, {-5, -1, -50}});
    for (OutlineVertex& vertex : ring) vertex.edgeVisible = false;
    const auto cut = ClipRingToNearPlane(ring, 2);
    ASSERT_TRUE(cut);
    ASSERT_THAT(*cut, SizeIs(4));
    int along = 0;
    for (std::size_t i = 0; i < cut->size(); ++i) {
        const Point a = (*cut)[i].point;
        const Point b = (*cut)[(i + 1) % cut->size()].point;
        EXPECT_LE(a.z, -2 + 1e-12);
        if ((*cut)[i].edgeVisible) {
            ++along;
            EXPECT_NEAR(a.z, -2, 1e-12);
            EXPECT_NEAR(b.z, -2, 1e-12);
        }
    }
    EXPECT_EQ(along, 1);
    EXPECT_FALSE(ClipRingToNearPlane(Ring({{0, 0, 5}, {1, 0, 5}, {1, 1, 5}}), 2));
}

}  // namespace
}  // namespace zk
