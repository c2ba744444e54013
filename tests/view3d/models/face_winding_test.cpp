#include "view3d/models/face_winding.h"

#include <gmock/gmock.h>

#include <string>

namespace zk::test {
namespace {

using Corners = std::vector<std::array<double, 3>>;
using Triangles = std::vector<Triangle3>;

// A cube of side 2 from the origin, its corners numbered by x + 2y + 4z, in twelve triangles that look outwards.
const Corners CubeCorners{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}, {0, 0, 2}, {2, 0, 2}, {0, 2, 2}, {2, 2, 2}};
const Triangles OutwardCube{{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                            {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};

Triangle3 Over(Triangle3 triangle) { return {triangle[0], triangle[2], triangle[1]}; }

Triangles TurnedOver(Triangles triangles, std::initializer_list<std::size_t> which) {
    for (const std::size_t t : which) triangles[t] = Over(triangles[t]);
    return triangles;
}

// The triangles as the turns leave them.
Triangles Applied(Triangles triangles, const std::vector<bool>& turns) {
    for (std::size_t t = 0; t < triangles.size(); ++t)
        if (turns[t]) triangles[t] = Over(triangles[t]);
    return triangles;
}

struct Case {
    std::string what;
    Corners corners;
    Triangles given;
    Triangles wanted;
};

TEST(FaceWinding, TurnsEachBodyToLookOutwardsAndLeavesAFlatFaceTheWayOfItsFirstTriangle) {
    const Corners square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // The cube without its top: a box that is open, which still holds what it bounds.
    Triangles open = OutwardCube;
    open.erase(open.begin() + 2, open.begin() + 4);
    // A second cube beside the first, apart from it, and inside out.
    Corners twoCubes = CubeCorners;
    Triangles both = OutwardCube;
    for (const auto& [x, y, z] : CubeCorners) twoCubes.push_back({x + 5, y, z});
    for (const Triangle3& triangle : OutwardCube)
        both.push_back(Over({triangle[0] + 8, triangle[1] + 8, triangle[2] + 8}));
    Triangles bothOutward = OutwardCube;
    for (const Triangle3& triangle : OutwardCube)
        bothOutward.push_back({triangle[0] + 8, triangle[1] + 8, triangle[2] + 8});
    // The cube with its side at x = 2 through corners of its own, as a side that meets the faces around it only part of
    // the way along their edges shares none of them; given looking inwards.
    Corners apartSide = CubeCorners;
    for (const std::size_t corner : {1, 3, 5, 7}) apartSide.push_back(CubeCorners[corner]);
    Triangles sideApart = OutwardCube;
    sideApart[10] = {8, 9, 10};
    sideApart[11] = {9, 11, 10};
    // A valley of two slopes, open above, that looks up out of it.
    const Corners valley{{0, 0, 1}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}, {2, 0, 1}, {2, 1, 1}};
    const Triangles valleyUp{{0, 1, 2}, {0, 2, 3}, {1, 4, 5}, {1, 5, 2}};
    // A fin of a third triangle below the diagonal of the square: no triangle is turned across an edge that three
    // share.
    Corners fin = square;
    fin.push_back({0.5, 0, -1});

    const std::vector<Case> cases{
        {"a cube that looks outwards", CubeCorners, OutwardCube, OutwardCube},
        {"a cube with four faces drawn the other way", CubeCorners, TurnedOver(OutwardCube, {0, 3, 6, 11}),
         OutwardCube},
        {"a cube inside out", CubeCorners, TurnedOver(OutwardCube, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
         OutwardCube},
        {"a box without its top, inside out", CubeCorners, TurnedOver(open, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), open},
        {"two bodies, each turned on its own", twoCubes, both, bothOutward},
        {"a side apart from the faces around it, looking inwards", apartSide, TurnedOver(sideApart, {10, 11}),
         sideApart},
        {"a side apart from the faces around it, looking outwards", apartSide, sideApart, sideApart},
        {"a valley open above, looking up out of it", valley, valleyUp, valleyUp},
        {"a valley open above, looking down", valley, TurnedOver(valleyUp, {0, 1, 2, 3}),
         TurnedOver(valleyUp, {0, 1, 2, 3})},
        {"a square of two triangles drawn different ways", square, {{0, 1, 2}, {0, 3, 2}}, {{0, 1, 2}, {0, 2, 3}}},
        {"a square drawn clockwise seen from above", square, {{0, 2, 1}, {0, 2, 3}}, {{0, 2, 1}, {0, 3, 2}}},
        {"a fin on the diagonal of a square",
         fin,
         {{0, 1, 2}, {0, 2, 3}, {0, 2, 4}},
         {{0, 1, 2}, {0, 2, 3}, {0, 2, 4}}},
        {"a triangle with two corners in one", square, {{0, 0, 1}, {0, 1, 2}}, {{0, 0, 1}, {0, 1, 2}}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Applied(test.given, OutwardTurns(test.corners, test.given)), test.wanted) << test.what;
    }
}

}  // namespace
}  // namespace zk::test
