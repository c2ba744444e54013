// The costs of dimensioning that should not grow with the drawing: adding a linear dimension to a plan of 5,000 walls
// against one of 500; exploding, changing and redrawing one dimension among 5,000 against among 500; an automatic
// run along a fence of fixed length among 50,000 entities against among 5,000.
#include <optional>
#include <tuple>
#include <utility>

#include "arch/register.h"
#include "dims/register.h"
#include "dims/runs/runs.h"
#include "display/draw_entity.h"
#include "display/register.h"
#include "kernel/journal/journal.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/vars/drawing_vars.h"
#include "ratios.h"
#include "short_lines.h"
#include "wall_plan.h"

namespace zk::bench {
namespace {

constexpr int FewDimWalls = 500, ManyDimWalls = 5000;
constexpr int FewDimensions = 500, ManyDimensions = 5000;

// Along the first room's wall, as the linear command stores it.
TEntityRec AddLinearDimension(Drawing& drawing, double at = 0) {
    const Point first{0, at}, second{Room, at}, onLine{0, at - 24 * WallInch};
    TEntityRec ent = ComputeLinearDimensionGeometry(drawing, {.first = first, .second = second, .onLine = onLine}).ent;
    drawing.Vars().dims.keepCurrentStyle = false;
    RememberDimensionLayout(ent);
    AddEntityToLayer(drawing, ent, drawing.Vars().style, drawing.Vars().layers.current);
    ent_draw_dl(ent, DrawMode::Draw);
    GetUndoBuf().PlaceStopPoint();
    return ent;
}

void AddingALinearDimension(benchmark::State& state) {
    RegisterDisplay();
    RegisterArch();
    const std::unique_ptr<Drawing> few = ShownWallPlan(FewDimWalls), many = ShownWallPlan(ManyDimWalls);
    BestTime inFew, inMany;
    for ([[maybe_unused]] const auto round : state) {
        for (const auto& [drawing, time] : {std::pair{few.get(), &inFew}, {many.get(), &inMany}}) {
            const ScopedDrawing current(*drawing);
            time->Take([&] { AddLinearDimension(*drawing); });
            GetUndoBuf().Undo();
        }
    }
    ReportRatio(state, inMany.Milliseconds(), inFew.Milliseconds(), 1.5);
}

BENCHMARK(AddingALinearDimension)->Iterations(200)->Unit(benchmark::kMillisecond);

std::unique_ptr<Drawing> ShownDimensions(int count) {
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    const ScopedDrawing current(*drawing);
    ScreenOf(*drawing).Resize(1920, 1080);
    for (int i = 0; i < count; ++i) AddLinearDimension(*drawing, i * 48 * WallInch);
    drawing->Vars().view = {};
    drawing->Vars().view.zoom = 1080 / (count * 48 * WallInch);
    RedrawAll(*drawing);
    GetUndoBuf().PlaceStopPoint();
    return drawing;
}

// The dimension in the middle of the drawing: changed and drawn again, then exploded.
void ChangeRedrawExplode(Drawing& drawing, lgl_addr address) {
    TEntityRec ent = DbGetEntityOrFail(drawing, address);
    ent_draw_dl(ent, DrawMode::Erase);
    ent.dim.dmtxtsz *= 1.5;
    ent_update(ent);
    ent_draw_dl(ent, DrawMode::Draw);
    ent_draw_dl(ent, DrawMode::Erase);
    AddDimensionParts(drawing, ent, WithTexts::Yes);
    ent_del(ent);
    for (const lgl_addr part : SsMembers(drawing, SelectionSet::Unused)) {
        if (const auto drawn = DbGetEntity(drawing, part)) ent_draw_dl(*drawn, DrawMode::Draw);
    }
    ssClear(drawing, SelectionSet::Unused);
    GetUndoBuf().PlaceStopPoint();
}

void OneDimensionAmongMany(benchmark::State& state) {
    RegisterDisplay();
    const std::unique_ptr<Drawing> few = ShownDimensions(FewDimensions), many = ShownDimensions(ManyDimensions);
    const auto middle = [](Drawing& drawing) {
        const ScopedDrawing current(drawing);
        std::vector<lgl_addr> dims;
        TModeRec all = mode_init();
        for (const TEntityRec& ent : Entities(all)) dims.push_back(ent.addr);
        return dims.at(dims.size() / 2);
    };
    const lgl_addr inFewAt = middle(*few), inManyAt = middle(*many);
    BestTime inFew, inMany;
    for ([[maybe_unused]] const auto round : state) {
        for (const auto& [drawing, time, at] :
             {std::tuple{few.get(), &inFew, inFewAt}, std::tuple{many.get(), &inMany, inManyAt}}) {
            const ScopedDrawing current(*drawing);
            time->Take([&] { ChangeRedrawExplode(*drawing, at); });
            GetUndoBuf().Undo();
            GetUndoBuf().Undo();
        }
    }
    ReportRatio(state, inMany.Milliseconds(), inFew.Milliseconds(), 1.5);
}

BENCHMARK(OneDimensionAmongMany)->Iterations(50)->Unit(benchmark::kMillisecond);

// A fence across twenty of the lines, wherever the drawing ends. A pair takes a few milliseconds, which a moment of
// another program's work moved by half in one run of zbench and not in the next, so the median of many pairs counts.
void AutoDimAlongAFence(benchmark::State& state) {
    RegisterDisplay();
    RegisterDims();
    constexpr double Pitch = 4;
    TimeInPairs(state, 2, [](int count) {
        std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        FillWithShortLines(*drawing, count, Pitch);
        const Point start{0.5 * Pitch, -Pitch}, end{0.5 * Pitch, 20 * Pitch};
        constexpr int Runs = 100;  // one alone is too short for the clock
        // The first search sorts the display list's index, as the first pick after drawing does.
        std::size_t found = AutoDimCollect(start, end).size();
        const double ms = CpuMilliseconds([&] {
            for (int i = 0; i < Runs; ++i) found += AutoDimCollect(start, end).size();
        });
        benchmark::DoNotOptimize(found);
        return ms / Runs;
    });
}

BENCHMARK(AutoDimAlongAFence)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
