/*
 * Builds small scenes of flat faces and lines, removes what nearer faces cover, and checks how
 * many pieces are left and how long they are together. A scene passes its faces and lines to its
 * store, and asking for lines or length computes the visible pieces from that store. Depth is z
 * and grows towards the eye, so of two overlapping faces the one with the larger z covers the
 * other. The last test works on a store directly, to see what it accepts once it is full.
 */
#include "display/hidden/remove_hidden.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zk {
namespace {

using testing::SizeIs;

constexpr double Tolerance = 1e-5;

Outline Ring(std::initializer_list<Point> points) {
    Outline ring;
    for (const Point p : points) ring.push_back({p, true});
    return ring;
}

Outline Square(double x, double y, double size, double z) {
    return Ring({{x, y, z}, {x + size, y, z}, {x + size, y + size, z}, {x, y + size, z}});
}

class Scene {
public:
    // The rings are measured as they are added, so a refused face is reported here, and the
    // returned scene lets calls be chained.
    Scene& Face(Outline ring, std::vector<Outline> holes = {}) {
        EXPECT_TRUE(store.AddMeasuredFace(0, std::move(ring), holes, Tolerance));
        return *this;
    }
    Scene& Line(Point from, Point to) {
        EXPECT_TRUE(store.AddLine({0, from, to}));
        return *this;
    }

    std::vector<VisibleLine> Lines(std::optional<Box> window = {}) const { return RemoveHiddenLines(store, window); }

    // Lengths are taken in the plane of the view, leaving z out, so a sloping line counts by its
    // projection. Each call removes the hidden lines anew.
    double Length(std::optional<Box> window = {}) const {
        double sum = 0;
        for (const VisibleLine& line : Lines(window))
            sum += std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
        return sum;
    }

    HideStore store;
    // Face and Line both name source 0, so one source is added before either can be called.
    Scene() { EXPECT_TRUE(store.AddSource({})); }
};

TEST(RemoveHiddenLines, DrawsEachEdgeOfACubeOnceAndHidesItsBack) {
    // Seen from (1, 1, 1): z of the view runs towards the eye.
    const Point across = Point{-1, 1, 0} / std::sqrt(2.0);
    const Point towards = Point{1, 1, 1} / std::sqrt(3.0);
    const Point up = vec_cross(towards, across);
    const auto seen = [&](Point p) { return Point{vec_dot(p, across), vec_dot(p, up), vec_dot(p, towards)}; };
    Scene scene;
    const auto face = [&](std::initializer_list<Point> corners) {
        Outline ring;
        for (const Point p : corners) ring.push_back({seen(p * 10), true});
        scene.Face(ring);
    };
    face({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    face({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
    face({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    face({{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}});
    face({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}});
    face({{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}});

    // The outline of a hexagon and the three edges that meet at the near corner.
    EXPECT_THAT(scene.Lines(), SizeIs(9));
    // Each cube edge has a cosine of 1/sqrt(3) to the view direction, so an edge of 10 projects to
    // 10 * sqrt(2/3).
    EXPECT_NEAR(scene.Length(), 9 * 10 * std::sqrt(2.0 / 3), 1e-9);
}

TEST(RemoveHiddenLines, DrawsAnEdgeThatLiesExactlyBehindAnotherOnce) {
    Scene scene;
    scene.Face(Square(0, 0, 10, 5)).Face(Square(0, 0, 10, 0));
    EXPECT_THAT(scene.Lines(), SizeIs(4));
    EXPECT_NEAR(scene.Length(), 40, 1e-9);
}

TEST(RemoveHiddenLines, CutsEdgesWhereANearerFaceCoversThem) {
    struct Case {
        const char* what;
        Scene scene;
        std::size_t lines;
        double length;
    };
    // The scenes start empty and are filled by index below, so the order of these rows must match.
    Case cases[] = {
        {"a face half over another", {}, 8, 40 + 30},
        {"the same face behind", {}, 8, 40 + 30},
        {"a line through a face", {}, 6, 40 + 10 + 5},
        {"a line in front of a face", {}, 5, 40 + 20},
        {"an edge seen through a hole", {}, 4 + 4 + 6, 40 + 8 + 11 + 11 + 12 + 1 + 2 + 1},
    };
    // The rear square loses 5 of its bottom edge and 5 of its left edge, which leaves 30 of 40.
    cases[0].scene.Face(Square(0, 0, 10, 5)).Face(Square(5, 5, 10, 0));
    cases[1].scene.Face(Square(5, 5, 10, 0)).Face(Square(0, 0, 10, 5));
    // The line sinks through the face at x = 5: 10 shows before that, 5 is hidden, and 5 shows
    // again beyond the face.
    cases[2].scene.Face(Square(0, 0, 10, 0)).Line({-5, 5, 5}, {15, 5, -5});
    cases[3].scene.Face(Square(0, 0, 10, 0)).Line({-5, 5, 1}, {15, 5, 1});
    // A back face whose top edge crosses the hole of a front face: 2 of it show through the hole, and 1 at each side.
    cases[4]
        .scene.Face(Square(0, 0, 10, 5), {Square(4, 4, 2, 5)})
        .Face(Ring({{-1, -6, 0}, {11, -6, 0}, {11, 5, 0}, {-1, 5, 0}}));
    for (const Case& c : cases) {
        EXPECT_THAT(c.scene.Lines(), SizeIs(c.lines)) << c.what;
        EXPECT_NEAR(c.scene.Length(), c.length, 1e-9) << c.what;
    }
}

TEST(RemoveHiddenLines, HidesNothingBehindAFaceSeenEdgeOn) {
    Scene scene;
    // In the view the face shrinks to a stretch of 10 along y = 5, drawn once, and the line keeps
    // its whole 10.
    scene.Face(Ring({{0, 5, 0}, {10, 5, 0}, {10, 5, 10}, {0, 5, 10}})).Line({5, 0, 1}, {5, 10, 1});
    EXPECT_EQ(scene.store.Faces()[0].facing, 0);
    EXPECT_NEAR(scene.Length(), 10 + 10, 1e-9);
}

TEST(RemoveHiddenLines, CutsTheLinesToTheWindow) {
    Scene scene;
    scene.Face(Square(0, 0, 10, 0));
    // The window cuts the top and bottom edges to 5 each and drops the left edge; the cut itself
    // adds no line.
    EXPECT_NEAR(scene.Length(Box{{5, -1, 0}, {20, 20, 0}}), 5 + 10 + 5, 1e-9);
}

TEST(RemoveHiddenLines, HidesALineThatReachesFarBeyondTheFaces) {
    // Four faces make a grid of two cells a side; the line runs out of it much further than cells can be counted.
    Scene scene;
    scene.Face(Square(0, 0, 10, 5)).Face(Square(20, 0, 10, 5)).Face(Square(0, 20, 10, 5)).Face(Square(20, 20, 10, 5));
    scene.Line({-10, 5, 0}, {1e12, 5, 0});
    std::size_t pieces = 0;
    // No square has an edge along y = 5, so this counts only pieces of the line: before the first
    // square, between the two, and beyond the second.
    for (const VisibleLine& line : scene.Lines()) pieces += line.from.y == 5 && line.to.y == 5;
    EXPECT_EQ(pieces, 3);
}

TEST(HideStore, RefusesWhatComesAfterItIsFull) {
    HideStore store(2);
    EXPECT_TRUE(store.AddSource({}));
    EXPECT_TRUE(store.AddMeasuredFace(0, Square(0, 0, 1, 0), {}, Tolerance));
    EXPECT_FALSE(store.AddLine({0, {}, {1, 1}}));
    EXPECT_FALSE(store.AddMeasuredFace(0, Square(0, 0, 1, 0), {}, Tolerance));
    EXPECT_THAT(store.Faces(), SizeIs(1));
}

}  // namespace
}  // namespace zk
