// Drawing many short lines, in times the cost of writing their pixels straight into an image: once regenerated from
// the drawing, once replayed from the display list.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "display/list/display_list.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/vars/drawing_vars.h"
#include "plan.h"
#include "ratios.h"

namespace zk::bench {
namespace {

// Sets RegenView against a plain line walk over the same segments. AgainstPixels builds one
// drawing, lets Pixels collect its strokes, then times both sides in every round. The two
// benchmarks differ only in their limit and in whether the display list is emptied before each
// timing.
constexpr int ShortLines = 100'000;
constexpr int LinesPerRow = 400;
constexpr double Across = 4.5, Up = 4;  // the pitch, in pixels

// The segments of the view in pixels, and the least that drawing them takes: a plain line walk into an image.
class Pixels final : OutputTarget {
public:
    // The redirection lasts only as long as this constructor: the strokes of this one regeneration
    // come to AddStroke, and later ones go to the screen again. The mapping is copied first, so
    // the screen must already have its size.
    explicit Pixels(Drawing& drawing) : mapping_(ScreenOf(drawing).Mapping()) {
        const Redirection redirection(drawing, *this);
        RegenView(drawing);
    }

    std::size_t Count() const { return segments_.size(); }

    void Draw() {
        std::ranges::fill(image_, 0);
        for (const auto& [from, to] : segments_) Walk(from, to);
        benchmark::DoNotOptimize(image_.data());
    }

private:
    // Points are turned into pixels here, once, so that Draw pays for no mapping.
    void AddStroke(const Stroke& stroke) override {
        segments_.push_back({mapping_.PixelAt(stroke.from), mapping_.PixelAt(stroke.to)});
    }

    void Put(int x, int y) {
        if (x >= 0 && x < Width && y >= 0 && y < Height) image_[static_cast<std::size_t>(y) * Width + x] = 0xFFFFFF;
    }

    // Bresenham's walk, with dy kept negative so that one error term serves both axes. From (0,0)
    // to (3,2) the error starts at 3 - 2 = 1, and the pixels are (0,0), (1,1), (2,1) and (3,2).
    void Walk(DevicePoint from, DevicePoint to) {
        const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
        const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
        for (int error = dx + dy;;) {
            Put(from.x, from.y);
            if (from == to) return;
            // Taken once, before either step changes the error, so both tests judge the same value
            // and a diagonal step can pass both.
            const int twice = 2 * error;
            if (twice >= dy) error += dy, from.x += sx;
            if (twice <= dx) error += dx, from.y += sy;
        }
    }

    DeviceMapping mapping_;
    std::vector<std::pair<DevicePoint, DevicePoint>> segments_;
    std::vector<std::uint32_t> image_ = std::vector<std::uint32_t>(static_cast<std::size_t>(Width) * Height);
};

std::unique_ptr<Drawing> ShortLinesInView() {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    const ScopedDrawing current(*drawing);
    CurrentViewVars& view = drawing->Vars().view;
    view.originX = view.originY = 0;
    view.scaleIndex = 0;
    view.zoom = 1;
    ScreenOf(*drawing).Resize(Width, Height);
    for (int i = 0; i < ShortLines; ++i) {
        const auto [row, column] = std::div(i, LinesPerRow);
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {{column * Across, row * Up}, {column * Across + 3, row * Up + 2}};
        ent_add(line);
    }
    RedrawAll(*drawing);
    return drawing;
}

// The two take turns, and the fastest round of each counts.
void AgainstPixels(benchmark::State& state, double limit, bool fromList) {
    const std::unique_ptr<Drawing> drawing = ShortLinesInView();
    const ScopedDrawing current(*drawing);
    Pixels pixels(*drawing);
    double ours = INFINITY, theirs = INFINITY;
    for ([[maybe_unused]] const auto round : state) {
        // Emptied outside the timing. Without its list, RegenView has to go back to the entities;
        // otherwise it replays what the earlier drawing left.
        if (!fromList) DisplayListOf(*drawing).Clear();
        ScreenOf(*drawing).ClearViewArea();
        ours = std::min(ours, CpuMilliseconds([&] { RegenView(*drawing); }));
        theirs = std::min(theirs, CpuMilliseconds([&] { pixels.Draw(); }));
    }
    state.counters["segments"] = static_cast<double>(pixels.Count());
    ReportRatio(state, ours, theirs, limit);
}

void RegenerateLines(benchmark::State& state) { AgainstPixels(state, 3, false); }
void ReplayLines(benchmark::State& state) { AgainstPixels(state, 1.5, true); }

BENCHMARK(RegenerateLines)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplayLines)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
