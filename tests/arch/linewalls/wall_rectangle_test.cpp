/*
 * These tests check how a rectangle is moved inwards or outwards, and which such insets the lines
 * of a wall take around a drawn rectangle. A positive inset lies inside the rectangle and a
 * negative one outside.
 */
#include <gmock/gmock.h>

#include "arch/linewalls/wall_rectangle.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using namespace testing;

// Each side moves by the full inset, so 2 turns a square of 10 into one of 6. At -1 the corner at
// (10,10) goes out to (11,11).
TEST(InsetRectangle, MovesEverySideInwardsOrOutwards) {
    const Corners square{Point{0, 0, 0}, Point{10, 0, 0}, Point{10, 10, 0}, Point{0, 10, 0}};
    EXPECT_THAT(InsetRectangle(square, 2), ElementsAre(Point{2, 2, 0}, Point{8, 2, 0}, Point{8, 8, 0}, Point{2, 8, 0}));
    EXPECT_EQ(InsetRectangle(square, -1)[2], (Point{11, 11, 0}));
}

// The order of the insets is part of what is tested, since they are compared in sequence.
struct RingCase {
    const char* name;
    WallKind kind;
    WallJustify justify;
    bool outside;
    std::vector<double> insets;  // inner face, outer face, then centre or inner lines
};

TEST(WallRectangleRings, PlaceEachLineOfTheWallAboutTheDrawnRectangle) {
    using enum WallKind;
    using enum WallJustify;
    // The differences give the leaves. For the centred cavity wall, 7 to -1 is the leaf of 8, -1
    // to -3 the cavity of 2, and -3 to -7 the leaf of 4. Clicking the other side reverses the
    // order of the leaves, as the two cases on the cavity show.
    const RingCase cases[] = {
        {"two-line centred", TwoLine, Centre, false, {5, -5}},
        {"three-line centred", ThreeLine, Centre, false, {5, -5, 0}},
        {"two-line outside a face", TwoLine, Outside, true, {0, -10}},
        {"two-line inside a face", TwoLine, Outside, false, {10, 0}},
        {"four-line centred, face 1 outside", FourLine, Centre, true, {7, -7, -3, -1}},
        {"four-line on the cavity, face 1 outside", FourLine, CavityCentre, true, {9, -5, -1, 1}},
        {"four-line on the cavity, face 1 inside", FourLine, CavityCentre, false, {5, -9, 1, -1}},
        {"four-line outside face 1", FourLine, Outside, true, {0, -14, -10, -8}},
        {"four-line inside face 2", FourLine, Outside, false, {14, 0, 8, 10}},
    };
    for (const RingCase& c : cases) {
        // The sizes are the same in all cases. The width of 10 counts for two and three lines,
        // while four lines add up to 14 from the leaves and the cavity.
        WallVars walls{.kind = c.kind, .justify = c.justify, .width = 10, .outerLeaf = 8, .innerLeaf = 4, .cavity = 2};
        std::vector<double> insets;
        for (const WallRing& ring : WallRectangleRings(walls, c.outside)) insets.push_back(ring.inset);
        EXPECT_THAT(insets, ElementsAreArray(c.insets)) << c.name;
    }
}

}  // namespace
}  // namespace zk
