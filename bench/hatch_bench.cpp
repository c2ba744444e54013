// The cost of hatching one polygon, which should not grow with the drawing around it.
#include "display/fills/entity_hatch.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/hatching/engine.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/selection/sets.h"
#include "kernel/vars/drawing_vars.h"
#include "ratios.h"

namespace zk::bench {
namespace {

constexpr double Limit = 2;
constexpr int HatchesPerRound = 20;
constexpr SelectionSet Boundary = SelectionSet::Scratch;

// Lines around a square of 10 feet, which is the boundary, and a pattern of diagonal lines a foot apart.
std::unique_ptr<Drawing> PlanAroundASquare(int count) {
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    for (int n = 0; n < count; ++n) {
        TEntityRec line = DbInitEntity(*drawing, EntityKind::Line);
        line.line = {{5000.0 + n % 100 * 40, n / 100 * 40.0}, {5030.0 + n % 100 * 40, n / 100 * 40.0}};
        ent_add(line);
    }
    TEntityRec square = DbInitEntity(*drawing, EntityKind::Polygon);
    square.polygon.count = 4;
    square.polygon.vertices[0] = {0, 0};
    square.polygon.vertices[1] = {3840, 0};
    square.polygon.vertices[2] = {3840, 3840};
    square.polygon.vertices[3] = {0, 3840};
    ent_add(square);
    ssAdd(Boundary, square);
    std::optional<THatchHeader> pattern = CreateHatchPattern(*drawing, "diagonal");
    (void)AppendHatchPatternLine(*pattern, *ParseHatchPatternLine("0,0,45,0,0,0,384"));
    drawing->Journal().PlaceStopPoint();
    return drawing;
}

void HatchOnePolygon(benchmark::State& state) {
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, Limit, [&](int count) {
        drawing = PlanAroundASquare(count);
        const ScopedDrawing current(*drawing);
        TModeRec mode = mode_init(*drawing);
        mode_ss(mode, Boundary);
        const std::vector<THatchLineRec> lines = HatchPatternLines(*FindHatchPattern(*drawing, "diagonal"));
        const HatchRequest request{.pattern = "diagonal", .style = 1, .layer = drawing->Vars().layers.current};
        const auto trace = [](const TEntityRec& ent, SegmentSink emit) { TraceDrawnOutline(ent, emit); };
        return CpuMilliseconds([&] {
                   for (int n = 0; n < HatchesPerRound; ++n) (void)HatchModeBoundaries(mode, request, lines, trace);
               }) /
               HatchesPerRound;
    });
}

// The same code moved from 0.92 to 1.67 over three pairs, as a busy moment took one of them; the median of many pairs
// is one that no such moment disturbed.
BENCHMARK(HatchOnePolygon)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
