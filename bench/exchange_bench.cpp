// What the exchange repairs and conversions cost for each entity: the coordinate range fix over a drawing where one
// line in ten has run away, and the SketchUp writer's conversion of extruded outlines into a model that only records.
#include "display/register.h"
#include "edit2d/range_fix/range_fix.h"
#include "kernel/journal/journal.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/search/search.h"
#include "platform/boxes.h"
#include "plugins/fake_host.h"
#include "plugins/recording_sink.h"
#include "ratios.h"
#include "short_lines.h"
#include "skpwriter/skp_writer.h"

namespace zk::bench {
namespace {

void RangeFixAll(benchmark::State& state) {
    RegisterDisplay();
    const ScopedBoxPresenter answer([](const BoxRequest&) { return Button::Ok; });
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, 1.5, [&](int count) {
        drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        FillWithShortLines(*drawing, count, 48);
        int n = 0;
        for (TEntityRec& line : Entities(*drawing))
            if (++n % 10 == 0) {
                line.line.to.x = 1e12;
                ent_update(line);
            }
        GetUndoBuf().PlaceStopPoint();
        return ColdCpuMilliseconds([&] {
                   CoordinateRangeFix fix(*drawing);
                   fix.FixAll();
                   fix.Close();
               }) /
               count;
    });
}
BENCHMARK(RangeFixAll)->Apply(ManyPairsOfDrawings);

// Walls of a plan as extruded squares, on ten layers, in three colours.
void SketchUpConversion(benchmark::State& state) {
    TimeInPairs(state, 1.5, [&](int count) {
        skp::test::FakeDrawing drawing;
        for (int layer = 0; layer < 10; ++layer) drawing.AddLayer("Layer " + std::to_string(layer));
        for (int i = 0; i < count; ++i) {
            ZkEntityRec wall = skp::test::Entity(ZK_POLYLINE);
            wall.part.polyline.heightZ = 96;
            wall.colour = 1 + i % 3;
            const double x = (i % 250) * 64, y = (i / 250) * 64;
            drawing.AddEntity(i % 10, wall, {}, {{{x, y, 0}, {x + 48, y, 0}, {x + 48, y + 8, 0}, {x, y + 8, 0}}});
        }
        skp::test::RecordingSink sink;
        const ZkHostTable api = drawing.Api();
        return ColdCpuMilliseconds([&] { (void)WriteSketchUpFileWith(sink, &api, 1, "/tmp/plan.skp"); }) / count;
    });
}
BENCHMARK(SketchUpConversion)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
