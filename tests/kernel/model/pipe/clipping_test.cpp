/*
 * Checks how a pipe cuts segments before they are drawn: pipe_clipline places, clips and turns one
 * segment and gives nothing when none of it is left, while pipe_emit sends what remains inside a
 * polygon to the output target. The Recorder stands in as that target and keeps the strokes in
 * order.
 */
#include "kernel/model/pipe/clipping.h"

#include "geometry/angles.h"
#include "geometry/regions/gpc_polygon.h"
#include "geometry/space/transforms.h"
#include "support/geometry_matchers.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::Optional;

struct Recorder : OutputTarget {
    void AddStroke(const Stroke& stroke) override { segments.push_back({stroke.from, stroke.to}); }

    std::vector<Segment> segments;
};

TEST(PipeClipping, AnInstanceIsPlacedBeforeTheCubeCutsAndTheSheetTurnsAfter) {
    DrawPipe pipe;
    const Segment line{{0, 1}, {20, 1}};
    const Matrix placement = settran({5, 0});
    EXPECT_EQ(pipe_clipline(pipe, line, placement), line);

    // At depth 0 the placement was ignored. Now x runs from 5 to 25, the box cuts it at 10, and
    // the quarter turn takes (5, 1) to (-1, 5).
    pipe.xformDepth = 1;
    pipe.view.clip = {.on = true, .box = {{0, 0, -1}, {10, 10, 1}}};
    pipe.view.plot.matrix = setrotate(HalfPi, Axis::Z);
    pipe.plotOutput = true;
    EXPECT_THAT(pipe_clipline(pipe, line, placement), Optional(IsSegment({-1, 5}, {-1, 10})));
    EXPECT_FALSE(pipe_clipline(pipe, line, settran({0, 0, 2})));
}

TEST(PipeClipping, APerspectiveCutsAtTheNearPlane) {
    DrawPipe pipe;
    pipe.view.projection = ProjectionKind::Perspective;
    pipe.view.perspNear = 1;
    pipe.view.matrices.clip = catpers(settran({0, 0, 10}), 10);
    const Segment seen = pipe_clipline(pipe, {{2, 0, 5}, {2, 0, -20}}, {}).value();
    // At the near depth of 1 an x of 2 becomes 2 * 10 / 1 = 20; at depth 20 it becomes 1.
    EXPECT_NEAR(seen.from.x, 20, RoundingError);
    EXPECT_NEAR(seen.to.x, 1, RoundingError);
    EXPECT_FALSE(pipe_clipline(pipe, {{2, 0, 5}, {2, 0, 0}}, {}));
}

TEST(PipeClipping, StrokesAndDotsKeepWithinTheClipPolygon) {
    auto triangle = std::make_shared<Tgpc_polygon>();
    triangle->AddContour(std::array<Point, 3>{{{0, 0}, {10, 0}, {0, 10}}});
    Recorder recorder;
    const DrawPipe pipe{.output = &recorder, .clipPolygon = triangle, .clipIsBox = false};

    pipe_emit(pipe, {{-5, 4}, {20, 4}});
    pipe_emit(pipe, {{1, 1}, {1, 1}});
    // This dot is inside the triangle's bounding box but beyond its sloping side, so it is
    // dropped.
    pipe_emit(pipe, {{9, 9}, {9, 9}});
    EXPECT_THAT(recorder.segments, ElementsAre(IsSegment({0, 4}, {6, 4}), IsSegment({1, 1}, {1, 1})));
}

}  // namespace
}  // namespace zk
