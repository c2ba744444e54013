/*
 * Combines small closed solids and open surfaces and checks the results by volume, area and face
 * count. Prism and Cuboid build the operands, Combine hands them over to CombineSolids, and Volume
 * and Area measure what comes back, so the results do not depend on how faces were cut. The later
 * tests go below that level and call AddVertex, SplitByObject and Mark directly, or pass a
 * reporter that asks for a break.
 */
#include "geometry/solids/boolean_modeller.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "support/geometry_matchers.h"

namespace zk {
namespace {

using Solid = std::unique_ptr<TZKObject3D>;

// A closed body as triangles that look outwards: a prism over a plan polygon that runs anticlockwise.
Solid Prism(const std::vector<Point>& plan, double bottom, double top, AppearanceIndex colour = 0) {
    auto solid = std::make_unique<TZKObject3D>();
    const int n = static_cast<int>(plan.size());
    // Both caps are fans from plan[0], which is right for convex plans such as those used here.
    // The bottom swaps its last two corners so that it looks down. A plan of four points gives 2 +
    // 2 + 8 = 12 triangles.
    for (int i = 1; i + 1 < n; ++i) {
        solid->AddTriangle(AtZ(plan[0], top), AtZ(plan[i], top), AtZ(plan[i + 1], top), colour);
        solid->AddTriangle(AtZ(plan[0], bottom), AtZ(plan[i + 1], bottom), AtZ(plan[i], bottom), colour);
    }
    for (int i = 0; i < n; ++i) {
        const Point a = plan[i];
        const Point b = plan[(i + 1) % n];
        solid->AddTriangle(AtZ(a, bottom), AtZ(b, bottom), AtZ(b, top), colour);
        solid->AddTriangle(AtZ(a, bottom), AtZ(b, top), AtZ(a, top), colour);
    }
    return solid;
}

Solid Cuboid(Point min, Point max, AppearanceIndex colour = 0) {
    return Prism({{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}}, min.z, max.z, colour);
}

// By the divergence theorem, from the faces alone.
double Volume(const TZKObject3D& solid) {
    // Each term is six times the signed volume of the tetrahedron between a face and the origin.
    // The parts outside the body cancel only if the surface is closed and its faces look outwards;
    // a face turned the wrong way changes the sum.
    double sixfold = 0;
    for (int i = 0; i < solid.FaceCount(); ++i) {
        const TZKFace& face = *solid.GetFace(i);
        sixfold += vec_dot(face.c1->position, vec_cross(face.c2->position, face.c3->position));
    }
    return sixfold / 6;
}

double Area(const TZKObject3D& solid) {
    double area = 0;
    for (int i = 0; i < solid.FaceCount(); ++i) area += solid.GetFace(i)->Area();
    return area;
}

// Both operands are given up to the call, so a caller needs fresh solids for each operation. The
// progress object has no reporter here.
Solid Combine(BooleanOperation operation, Solid a, Solid b) {
    SolidProgress progress;
    return CombineSolids(operation, std::move(a), std::move(b), progress);
}

constexpr Point Origin{0, 0, 0};
constexpr Point Ten{10, 10, 10};

TEST(BooleanModeller, GivesTheVolumesOfBoxesWorkedOutByHand) {
    using enum BooleanOperation;
    const struct {
        const char* what;
        // A function and not a solid, because each of the three operations consumes its operand
        // and needs a new one.
        Solid (*b)();
        double unionVolume, intersectionVolume, differenceVolume;
    } cases[] = {
        {"apart",
         [] {
             return Cuboid({20, 0, 0}, {30, 10, 10});
         },
         2000, 0, 1000},
        {"corner",
         [] {
             // The overlap is 5 * 5 * 5 = 125, so the union is 1000 + 1000 - 125 and the
             // difference 1000 - 125. The other rows follow the same two sums.
             return Cuboid({5, 5, 5}, {15, 15, 15});
         },
         1875, 125, 875},
        {"notch in the top",
         [] {
             return Cuboid({3, 3, 5}, {7, 7, 15});
         },
         1080, 80, 920},
        {"hole through",
         [] {
             // The cutter holds 4 * 4 * 20 = 320, of which the 10 units of height inside the cube
             // make 160. The union is 1000 + 320 - 160 = 1160.
             return Cuboid({3, 3, -5}, {7, 7, 15});
         },
         1160, 160, 840},
        {"inside",
         [] {
             return Cuboid({2, 2, 2}, {4, 4, 4});
         },
         1000, 8, 992},
        // A square prism turned by 45 degrees, taller than the cube, whose centre lies on the face x = 10.
        {"slanting",
         [] {
             // The plan square has an area of 50, and half of it lies in the cube: 25 * 10 = 250.
             // The whole prism is 50 * 12 = 600, so the union is 1350. Its corners (10, 0) and
             // (10, 10) fall on upright edges of the cube.
             return Prism({{10, 0}, {15, 5}, {10, 10}, {5, 5}}, -1, 11);
         },
         1350, 250, 750},
        {"sharing a face",
         [] {
             return Cuboid({10, 0, 0}, {20, 10, 10});
         },
         2000, 0, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Volume(*Combine(Union, Cuboid(Origin, Ten), c.b())), c.unionVolume, 1e-6);
        EXPECT_NEAR(Volume(*Combine(Intersection, Cuboid(Origin, Ten), c.b())), c.intersectionVolume, 1e-6);
        EXPECT_NEAR(Volume(*Combine(Difference, Cuboid(Origin, Ten), c.b())), c.differenceVolume, 1e-6);
    }
}

TEST(BooleanModeller, EqualCubesKeepOneCopyOfTheirFacesOrNothing) {
    // Keeping both copies of the coinciding faces would give 2000.
    EXPECT_NEAR(Volume(*Combine(BooleanOperation::Union, Cuboid(Origin, Ten), Cuboid(Origin, Ten))), 1000, 1e-6);
    EXPECT_NEAR(Volume(*Combine(BooleanOperation::Intersection, Cuboid(Origin, Ten), Cuboid(Origin, Ten))), 1000, 1e-6);
    // Faces are counted here because leftover pairs that look in opposite directions would cancel
    // out in the volume.
    EXPECT_EQ(Combine(BooleanOperation::Difference, Cuboid(Origin, Ten), Cuboid(Origin, Ten))->FaceCount(), 0);
}

TEST(BooleanModeller, DisjointBoxesAreNotCut) {
    const auto joined = Combine(BooleanOperation::Union, Cuboid(Origin, Ten), Cuboid({20, 0, 0}, {30, 10, 10}));
    // Two cuboids of 12 triangles each: a higher count would mean that faces were split although
    // the boxes do not meet.
    EXPECT_EQ(joined->FaceCount(), 24);
    EXPECT_EQ(
        Combine(BooleanOperation::Intersection, Cuboid(Origin, Ten), Cuboid({20, 0, 0}, {30, 10, 10}))->FaceCount(), 0);
    EXPECT_EQ(Combine(BooleanOperation::Difference, Cuboid(Origin, Ten), Cuboid({20, 0, 0}, {30, 10, 10}))->FaceCount(),
              12);
}

// A single polygon has its inside behind it: a cube cuts the part of a floor that lies within it.
TEST(BooleanModeller, CutsAnOpenSurfaceByABody) {
    const auto floor = [] {
        auto solid = std::make_unique<TZKObject3D>();
        // Both triangles run anticlockwise seen from above, so the normal points up and the inside
        // lies below the floor.
        solid->AddTriangle({-5, -5, 5}, {15, -5, 5}, {15, 15, 5}, 0);
        solid->AddTriangle({-5, -5, 5}, {15, 15, 5}, {-5, 15, 5}, 0);
        return solid;
    };
    // The floor's faces inside the cube go, and so do the cube's faces below the floor.
    const auto cut = Combine(BooleanOperation::Difference, floor(), Cuboid(Origin, Ten));
    double floorArea = 0;
    for (int i = 0; i < cut->FaceCount(); ++i) {
        const TZKFace& face = *cut->GetFace(i);
        // The cube's faces that survive are in the result too. Height and an upward normal pick
        // out the floor: 20 * 20 less the 10 * 10 inside the cube leaves 300.
        if (std::abs(face.centre.z - 5) < 1e-9 && face.normal.z > 0.5) floorArea += face.Area();
    }
    EXPECT_NEAR(floorArea, 300, 1e-6);
    const auto kept = Combine(BooleanOperation::Intersection, floor(), Cuboid(Origin, Ten));
    // No ray from the cube's faces meets the floor from behind, so only the floor inside the cube is kept.
    EXPECT_NEAR(Area(*kept), 100, 1e-6);
}

TEST(BooleanModeller, ABreakLeavesAnEmptyResult) {
    struct Breaking : BooleanReporter {
        void ShowProgress(int pass, int) override { passes.push_back(pass); }
        // Asks for a break at the first poll, so no progress from a pass after the first may be
        // reported.
        bool BreakRequested() override { return true; }
        void ShowOperation(BooleanOperation) override {}
        std::vector<int> passes;
    } reporter;
    // Enough faces to reach the poll.
    const auto grid = [] {
        auto solid = std::make_unique<TZKObject3D>();
        for (int i = 0; i < 40; ++i) {
            solid->AddTriangle({i * 0.25, 0, 5}, {i * 0.25 + 0.25, 0, 5}, {i * 0.25, 10, 5}, 0);
        }
        return solid;
    };
    SolidProgress progress(&reporter);
    const auto result = CombineSolids(BooleanOperation::Union, grid(), Cuboid(Origin, Ten), progress);
    // A break still returns a solid, with no faces, so callers have to ask the progress object
    // whether the work was finished.
    EXPECT_EQ(result->FaceCount(), 0);
    EXPECT_TRUE(progress.Aborted());
    EXPECT_THAT(reporter.passes, testing::Each(1));
}

TEST(BooleanModeller, ReusesAVertexWithinItsToleranceOfColourAlike) {
    TZKObject3D solid;
    TZKVertex& first = solid.AddVertex({1, 2, 3}, 0, VertexState::Unclassified);
    // An offset of 5e-6 finds the existing vertex, while 2e-5 below makes a new one. The reused
    // vertex takes over the state passed in.
    EXPECT_EQ(&solid.AddVertex({1 + 5e-6, 2, 3 - 5e-6}, 0, VertexState::Boundary), &first);
    EXPECT_EQ(first.state, VertexState::Boundary);
    // The position is the same but the colour differs, so the vertices must stay separate.
    EXPECT_NE(&solid.AddVertex({1, 2, 3}, 1, VertexState::Unclassified), &first);
    EXPECT_NE(&solid.AddVertex({1 + 2e-5, 2, 3}, 0, VertexState::Unclassified), &first);
}

TEST(BooleanModeller, CutsAFaceThroughACornerIntoTwoAndATouchIntoNone) {
    // The cutter stands upright through the triangle's corner (0, 0) and the middle of its opposite edge.
    const auto triangle = [] {
        auto solid = std::make_unique<TZKObject3D>();
        solid->AddTriangle({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 0);
        return solid;
    };
    const auto wall = [](Point from, Point to) {
        auto solid = std::make_unique<TZKObject3D>();
        // The wall's two triangles share the diagonal, which crosses z = 0 halfway along. For the
        // first cutter that is (5, 5), so the triangle above the diagonal makes the cut and the
        // one below merely touches its end.
        solid->AddTriangle(AtZ(from, -5), AtZ(to, -5), AtZ(to, 5), 0);
        solid->AddTriangle(AtZ(from, -5), AtZ(to, 5), AtZ(from, 5), 0);
        return solid;
    };
    SolidProgress progress;
    auto through = triangle();
    auto cutter = wall({-5, -5}, {15, 15});
    through->SplitByObject(progress, 1, *cutter);
    EXPECT_EQ(through->FaceCount(), 2);
    // An unchanged total shows that the two pieces neither overlap nor leave a gap.
    EXPECT_NEAR(Area(*through), 50, 1e-9);

    auto touched = triangle();
    // This wall runs along x + y = 0 and meets the triangle at the corner (0, 0) alone, which must
    // not produce a sliver.
    auto toucher = wall({-5, 5}, {5, -5});
    touched->SplitByObject(progress, 1, *toucher);
    EXPECT_EQ(touched->FaceCount(), 1);
}

// A region of a million vertices would overflow the stack if it were walked by recursion.
TEST(BooleanModeller, MarksALargeRegionWithoutRecursion) {
    std::deque<TZKVertex> chain;
    constexpr int Length = 1'000'000;
    for (int i = 0; i < Length; ++i) chain.emplace_back(Point{double(i), 0, 0}, 0);
    for (int i = 0; i + 1 < Length; ++i) {
        chain[i].AddNeighbour(chain[i + 1]);
        chain[i + 1].AddNeighbour(chain[i]);
    }
    // The boundary vertex stops the spread: marking from 0 reaches 499,999, and 500,001 stays
    // unclassified although the chain is linked in both directions.
    chain[Length / 2].state = VertexState::Boundary;
    chain[0].Mark(VertexState::Inside);
    EXPECT_EQ(chain[Length / 2 - 1].state, VertexState::Inside);
    EXPECT_EQ(chain[Length / 2 + 1].state, VertexState::Unclassified);
}

}  // namespace
}  // namespace zk
