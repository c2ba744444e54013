// The cost of drawing a wall into a plan of 2,000 walls and of opening it, each in times its cost for a plan of 200.
// Drawing a wall should not grow with the plan.
#include <fmt/format.h>

#include <filesystem>
#include <utility>

#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/wall_run.h"
#include "display/draw_entity.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "fileio/document.h"
#include "fileio/opening.h"
#include "fileio/saving.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/vars/drawing_vars.h"
#include "ratios.h"
#include "run_folder.h"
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

// A wall in each plan by turns, each taken out again untimed.
void AddingAWall(benchmark::State& state) {
    RegisterDisplay();
    RegisterArch();
    const std::unique_ptr<Drawing> few = ShownWallPlan(FewWalls), many = ShownWallPlan(ManyWalls);
    BestTime inFew, inMany;
    for ([[maybe_unused]] const auto round : state) {
        for (const auto& [drawing, time] : {std::pair{few.get(), &inFew}, {many.get(), &inMany}}) {
            const ScopedDrawing current(*drawing);
            time->Take([&] { DrawPartition(*drawing); });
            GetUndoBuf().Undo();
            RebuildChangedArches(*drawing);
        }
    }
    ReportRatio(state, inMany.Milliseconds(), inFew.Milliseconds(), 2);
}
BENCHMARK(AddingAWall)->Iterations(200)->Unit(benchmark::kMillisecond);

FilePath PlanName(int walls) { return RunFolder() / fmt::format("walls-{}.qaf", walls); }

void SavePlan(int walls) {
    std::filesystem::remove(PlanName(walls));
    Drawing& made = *OpenOrCreateDrawing(PlanName(walls), OpenIntent::New);
    FillWallPlan(made, walls);
    SaveDrawing(made);
    ReleaseDrawing(made, CloseMode::Discard);
}

// Up to the first picture, each plan by turns. A plan ten times as large may cost at most fifteen times as much.
void OpeningAPlan(benchmark::State& state) {
    RegisterDisplay();
    RegisterArch();
    for (const int walls : {FewWalls, ManyWalls}) SavePlan(walls);
    BestTime few, many;
    for ([[maybe_unused]] const auto round : state) {
        for (const auto& [walls, time] : {std::pair{FewWalls, &few}, {ManyWalls, &many}}) {
            time->Take([walls] { ShowWallPlan(*OpenDrawingFile(PlanName(walls))); });
            ReleaseDrawing(CurrentDrawing(), CloseMode::Discard);
        }
    }
    ReportRatio(state, many.Milliseconds(), few.Milliseconds(), 15);
}
BENCHMARK(OpeningAPlan)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
