#include <gmock/gmock.h>

#include "geometry/angles.h"
#include "geometry/space/transforms.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/menu/plot_frame.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using namespace testing;
using PlotFrame = PlotTest;

Box Around(const std::vector<Edge>& edges) {
    Box around;
    for (const Edge& edge : edges) {
        for (const Point end : edge) around.Grow(end);
    }
    return around;
}

// A box of the drawing, 10 across, 20 deep and 30 high, as the sheet is placed over it.
TEST_F(PlotFrame, ShowsTheExtentsAsTheViewLooksAtThem) {
    const Box box{{0, 0, 0}, {10, 20, 30}};
    const std::vector<Edge> plan = ViewedBoxEdges(drawing, box);
    EXPECT_THAT(plan, SizeIs(4));
    EXPECT_NEAR(Around(plan).Size().x, 10, 1e-9);
    EXPECT_NEAR(Around(plan).Size().y, 20, 1e-9);

    // Looking from the front, the height stands up on the screen.
    drawing->Vars().view.projection = ProjectionKind::Parallel;
    CurrentMatrices(drawing).full = setrotate(HalfPi, Axis::X);
    const std::vector<Edge> front = ViewedBoxEdges(drawing, box);
    EXPECT_THAT(front, SizeIs(12));
    EXPECT_NEAR(Around(front).Size().x, 10, 1e-9);
    EXPECT_NEAR(Around(front).Size().y, 30, 1e-9);

    drawing->Vars().view.projection = ProjectionKind::Perspective;
    EXPECT_THAT(ViewedBoxEdges(drawing, box), IsEmpty());
    EXPECT_THAT(ViewedBoxEdges(drawing, Box{}), IsEmpty());
}

// The frame that F1 sizes to the extents: the box of their corners as the view shows them, or in a perspective that of
// the middles of the edges that lie before the eye.
TEST_F(PlotFrame, SizesAFrameToTheExtentsAsTheViewShowsThem) {
    const Box box{{0, 0, 0}, {10, 20, 30}};
    EXPECT_EQ(ViewedBox(drawing, box), (Box{{0, 0, 0}, {10, 20, 0}}));
    EXPECT_EQ(ViewedBox(drawing, Box{}), std::nullopt);

    drawing->Vars().view.projection = ProjectionKind::Parallel;
    CurrentMatrices(drawing).full = setrotate(HalfPi, Axis::X);
    const std::optional<Box> front = ViewedBox(drawing, box);
    ASSERT_TRUE(front);
    EXPECT_NEAR(front->Size().x, 10, 1e-9);
    EXPECT_NEAR(front->Size().y, 30, 1e-9);

    // Without the perspective's own division, the middles of the edges span the box in plan. Behind the eye, nothing.
    drawing->Vars().view.projection = ProjectionKind::Perspective;
    CurrentMatrices(drawing).clip = Matrix{};
    CurrentMatrices(drawing).full = settran({0, 0, -1000});
    const std::optional<Box> ahead = ViewedBox(drawing, box);
    ASSERT_TRUE(ahead);
    EXPECT_NEAR(ahead->Size().x, 10, 1e-9);
    EXPECT_NEAR(ahead->Size().y, 20, 1e-9);
    CurrentMatrices(drawing).full = settran({0, 0, 1000});
    EXPECT_EQ(ViewedBox(drawing, box), std::nullopt);
}

}  // namespace
}  // namespace zk::test
