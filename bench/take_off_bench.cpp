// What the take-off costs for each entity that it looks at, through its colour filter: this should not grow with the
// drawing.
#include "dims/measures/take_off.h"
#include "display/register.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/vars/current_vars.h"
#include "ratios.h"

namespace zk::bench {
namespace {

constexpr double Limit = 1.5;
constexpr int Sums = 5;
constexpr int LinesPerRow = 250;
constexpr double Pitch = 48;
constexpr double Height = 96;
constexpr int Counted = 3;  // the colour that the filter takes, that of every second line

void FillWithRisingLines(int count) {
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, LinesPerRow);
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {{column * Pitch, row * Pitch, 0}, {(column + 1) * Pitch, row * Pitch, Height}};
        TEntityStyleRec style = CurrentVars().style;
        style.colour = i % 2 ? Counted : 1;
        AddEntityToLayer(line, style, CurrentVars().layers.current);
    }
}

// Each sum starts from memory. Summed five times at once, the ratio was 1.06 alone and 1.28 to 1.48 after the big
// drawing's open, for the same instructions per entity at both sizes; each from memory, 0.91 to 0.97 and 0.94 to 1.04.
void TakeOff(benchmark::State& state) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, Limit, [&](int count) {
        drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        FillWithRisingLines(count);
        const TakeOffFilter filter{.byColour = true, .allLayers = true, .colour = Counted};
        double length = 0;
        const double ms = ColdCpuMillisecondsEach(Sums, [&] { length += SumTakeOff(filter).length; });
        if (std::abs(length - Sums * Pitch * (count / 2)) > 1e-6 * length) state.SkipWithError("a wrong total");
        return ms / count;
    });
}

BENCHMARK(TakeOff)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
