// What a click in the areas command costs: the search for the outline under the cursor, which should not grow much
// with the drawing.
#include "dims/measures/area.h"
#include "display/register.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "ratios.h"
#include "short_lines.h"

namespace zk::bench {
namespace {

constexpr double Limit = 2;
constexpr int Clicks = 200;
constexpr double Pitch = 48;
constexpr Point CircleCentre{600, 500};  // among the lines of either size
constexpr double CircleRadius = 10;

void AreaPick(benchmark::State& state) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, Limit, [&](int count) {
        drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        FillWithShortLines(*drawing, count, Pitch);
        TEntityRec circle = InitEntity(EntityKind::Circle);
        circle.arc = {CircleCentre, CircleRadius, 0, TwoPi};
        ent_add(circle);
        RedrawAll(*drawing);
        // The first search sorts the display list, as the first click in a drawing would.
        (void)AreaOutlineNear(CircleCentre);
        bool found = true;
        const double ms = CpuMilliseconds([&] {
            for (int i = 0; i < Clicks; ++i)
                found &= AreaOutlineNear(CircleCentre + Point{CircleRadius, 0}).has_value();
        });
        if (!found) state.SkipWithError("the circle was not found");
        return ms / Clicks;
    });
}

BENCHMARK(AreaPick)->Apply(WholeDrawings);

}  // namespace
}  // namespace zk::bench
