// The cost of drawing a wall into a plan, which should not grow with the plan, and of opening the plan.
#include <filesystem>

#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/wall_run.h"
#include "base/files/profile.h"
#include "display/draw_entity.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "fileio/document.h"
#include "fileio/opening.h"
#include "fileio/saving.h"
#include "kernel/entities/entities.h"
#include "kernel/header/drawing_file.h"
#include "kernel/undo/journal.h"
#include "kernel/vars/drawing_vars.h"
#include "ratios.h"
#include "wall_plan.h"

namespace zk::bench {
namespace {

// Across the first room, from one wall to the opposite one, as the drawing mode adds a segment that is clicked.
void DrawPartition(Drawing& drawing) {
    const TWallPointDataObject toggles = CurrentWallToggles(drawing);
    WallRun run(drawing);
    const Point from{Room / 2, 0}, to{Room / 2, Room};
    if (!run.Begin(from, toggles, to, toggles, SideOfWall(from, to, {0, Room}, run.StyleJustification())))
        throw std::runtime_error("The wall was refused.");
    RebuildChangedArches(drawing);
    GetUndoBuf().PlaceStopPoint();
}

void AddingAWall(benchmark::State& state) {
    RegisterDisplay();
    RegisterArch();
    auto drawing = std::move(*NewDrawing());
    const ScopedDrawing current(*drawing);
    FillWallPlan(*drawing, static_cast<int>(state.range(0)));
    ShowWallPlan(*drawing);
    GetUndoBuf().PlaceStopPoint();
    for ([[maybe_unused]] const auto round : state) {
        DrawPartition(*drawing);
        state.PauseTiming();
        GetUndoBuf().Undo();
        RebuildChangedArches(*drawing);
        state.ResumeTiming();
    }
    ReportGrowth(state, 1, 2);
}
BENCHMARK(AddingAWall)->Arg(FewWalls)->Arg(ManyWalls)->Unit(benchmark::kMillisecond)->MinTime(0.15);

FilePath PlanName() { return GetExeDir() / "walls.qaf"; }

// Up to the first picture. A plan ten times as large may cost at most fifteen times as much.
void OpeningAPlan(benchmark::State& state) {
    RegisterDisplay();
    RegisterArch();
    std::filesystem::remove(PlanName());
    Drawing& made = *OpenOrCreateDrawing(PlanName(), OpenIntent::New);
    FillWallPlan(made, static_cast<int>(state.range(0)));
    SaveDrawing(made);
    ReleaseDrawing(made, CloseMode::Discard);
    BestTime opening;
    for ([[maybe_unused]] const auto round : state) {
        opening.Take([] {
            Drawing& drawing = *OpenDrawingFile(PlanName());
            ShowWallPlan(drawing);
        });
        ReleaseDrawing(CurrentDrawing(), CloseMode::Discard);
    }
    state.counters["best ms"] = opening.Milliseconds();
    ReportGrowth(state, 1, 15);
}
BENCHMARK(OpeningAPlan)->Arg(FewWalls)->Arg(ManyWalls)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
