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

}  // namespace
}  // namespace zk::test
