/*
 * Checks, with coordinates worked out by hand, the lines that PlanWindow draws for a window and
 * the wall faces that AssumedWall derives from a picked line. Most tests plan a window in one
 * shared opening, filter the lines by level through At, and compare them in the order the plan
 * holds them. The tests share only constants, so they can run in any order.
 */
#include <gmock/gmock.h>

#include "arch/linewalls/window_lines.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using namespace testing;

// An opening from x = 40 to x = 60 in a wall 10 thick whose near face is y = 10.
constexpr OpeningFaces Opening{{40, 10, 0}, {60, 10, 0}, {40, 0, 0}, {60, 0, 0}};
constexpr Point NearSide{50, 20, 0};

// Keeps the plan's own order, which the ElementsAre checks and the indexing below rely on: the
// near sill comes first, then the far one.
std::vector<Segment> At(const WindowPlan& plan, WindowLevel level) {
    std::vector<Segment> lines;
    for (const WindowLine& line : plan.lines) {
        if (line.level == level) lines.push_back(line.line);
    }
    return lines;
}

TEST(PlanWindow, DrawsGlassSillsAndHeadsOfAWindowWithoutJambs) {
    const WindowPlan plan =
        PlanWindow(Opening, NearSide, Opening.near1,
                   {.jambs = false, .nearSill = 3, .farSill = 0, .glassSpacing = 0, .wallCut = false});
    // With no spacing the glass is one line midway between the faces: y = (10 + 0) / 2 = 5.
    EXPECT_THAT(At(plan, WindowLevel::SillToHead), ElementsAre(Segment{{40, 5, 0}, {60, 5, 0}}));
    // The near sill stands 3 out from its face, at 10 + 3 = 13, with a return at each end; the far
    // sill has no projection, so it lies on its face without returns.
    EXPECT_THAT(At(plan, WindowLevel::Sill),
                ElementsAre(Segment{{40, 13, 0}, {60, 13, 0}}, Segment{{40, 0, 0}, {60, 0, 0}},
                            Segment{{40, 10, 0}, {40, 13, 0}}, Segment{{60, 10, 0}, {60, 13, 0}}));
    EXPECT_THAT(At(plan, WindowLevel::Head),
                ElementsAre(Segment{{40, 10, 0}, {60, 10, 0}}, Segment{{40, 0, 0}, {60, 0, 0}}));
    EXPECT_EQ(plan.marker, (Point{50, 10, 0}));
}

TEST(PlanWindow, KeepsTheSillsOnTheFacesWhateverTheFrameDepth) {
    // Shallower than the wall, equal to it and deeper.
    for (const double depth : {4.0, 10.0, 20.0}) {
        const WindowPlan plan = PlanWindow(Opening, NearSide, Opening.near1,
                                           {.jambWidth = 2,
                                            .frameFullDepth = false,
                                            .frameDepth = depth,
                                            .nearSill = 3,
                                            .farSill = 4,
                                            .glassSpacing = 2});
        const std::vector<Segment> sills = At(plan, WindowLevel::Sill);
        // Stops the test here on a wrong count, before the indexing below. The six are two sills
        // and two returns for each.
        ASSERT_THAT(sills, SizeIs(6)) << depth;
        // The jambs stand outside the opening here, so the sills run from 40 - 2 to 60 + 2.
        EXPECT_EQ(sills[0], (Segment{{38, 13, 0}, {62, 13, 0}})) << depth;
        EXPECT_EQ(sills[1], (Segment{{38, -4, 0}, {62, -4, 0}})) << depth;
        // Six jamb lines and two panes.
        EXPECT_THAT(At(plan, WindowLevel::SillToHead), SizeIs(8)) << depth;
    }
}

TEST(PlanWindow, FacesTheNearSideWhicheverWayTheOpeningWasPicked) {
    const OpeningFaces reversed{Opening.near2, Opening.near1, Opening.far2, Opening.far1};
    const WindowPlan plan = PlanWindow(reversed, NearSide, reversed.near1, {.jambs = false, .nearSill = 3});
    EXPECT_EQ(At(plan, WindowLevel::Sill)[0], (Segment{{40, 13, 0}, {60, 13, 0}}));

    // A side point on the centre line leaves the choice to point 1, which lies on the near face.
    const WindowPlan onCentre = PlanWindow(reversed, {50, 5, 0}, reversed.near1, {.jambs = false, .nearSill = 3});
    EXPECT_EQ(At(onCentre, WindowLevel::Sill)[0], (Segment{{40, 13, 0}, {60, 13, 0}}));
}

TEST(PlanWindow, PutsJambsInsideTheOpening) {
    const WindowPlan plan = PlanWindow(Opening, NearSide, Opening.near1, {.jambsInside = true, .jambWidth = 2});
    // Jambs inside take their width from the opening, putting their inner sides at 40 + 2 and 60 -
    // 2.
    EXPECT_THAT(At(plan, WindowLevel::SillToHead),
                IsSupersetOf({Segment{{42, 10, 0}, {42, 0, 0}}, Segment{{42, 10, 0}, {40, 10, 0}},
                              Segment{{58, 0, 0}, {60, 0, 0}}}));
}

TEST(AssumedWall, CentresTheWallOnThePickedLine) {
    // The side point lies below the line, so the near face is at y = -4 / 2 = -2 and the far one
    // at 2.
    const OpeningFaces faces = AssumedWall({0, 0, 0}, {10, 0, 0}, {5, -7, 0}, 4);
    EXPECT_EQ(faces.near1, (Point{0, -2, 0}));
    EXPECT_EQ(faces.far2, (Point{10, 2, 0}));
}

}  // namespace
}  // namespace zk
