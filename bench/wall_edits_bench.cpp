// Erasing and moving every wall of a plan, and undoing either, in times one full regenerate of the plan; and the cost
// of each per wall in a plan ten times as large.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "arch/register.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "engine/selection/copy_batch.h"
#include "kernel/model/entities/erase.h"
#include "kernel/model/search/search.h"
#include "kernel/records/events.h"
#include "ratios.h"
#include "wall_plan.h"

namespace zk::bench {
namespace {

constexpr int PlanWalls = 5'000, SmallPlan = 1'500, LargePlan = 15'000;

// Each plan is made once, and every edit is undone again, so that the next finds it as it was.
Drawing& WallPlanOf(int walls) {
    static std::map<int, std::unique_ptr<Drawing>> plans;
    std::unique_ptr<Drawing>& plan = plans[walls];
    if (!plan) {
        RegisterDisplay();
        RegisterArch();
        plan = ShownWallPlan(walls);
    }
    return *plan;
}

// As a command ends when the program waits for input again.
void Perform(Drawing& drawing, void (*action)()) {
    action();
    Events().waitingForInput(drawing);
    drawing.Journal().PlaceStopPoint();
    RepairPicture(drawing);
}

void Nothing() {}
void MoveAll() { TransformSelection(mode_init(), Translation({2 * WallInch, 2 * WallInch})); }
void EraseAll() { EraseModeEntities(mode_init(), {.keepForRecall = false}); }
void Undo() { GetUndoBuf().Undo(); }

struct Edit {
    void (*before)();
    void (*timed)();
    void (*after)();
};

constexpr Edit Erase{Nothing, EraseAll, Undo}, UndoErase{EraseAll, Undo, Nothing};
constexpr Edit Move{Nothing, MoveAll, Undo}, UndoMove{MoveAll, Undo, Nothing};

double TimeOf(int walls, const Edit& edit) {
    Drawing& drawing = WallPlanOf(walls);
    const ScopedDrawing current(drawing);
    Perform(drawing, edit.before);
    const double milliseconds = CpuMilliseconds([&] { Perform(drawing, edit.timed); });
    Perform(drawing, edit.after);
    return milliseconds;
}

// Against regenerating everything, walls and doors included, and drawing it; by turns, the fastest of each.
void WallPlan(benchmark::State& state, Edit edit) {
    double ours = INFINITY, regenerate = INFINITY;
    for ([[maybe_unused]] const auto round : state) {
        ours = std::min(ours, TimeOf(PlanWalls, edit));
        Drawing& drawing = WallPlanOf(PlanWalls);
        const ScopedDrawing current(drawing);
        regenerate = std::min(regenerate, CpuMilliseconds([&] { RegenerateAndRedraw(drawing); }));
    }
    ReportRatio(state, ours, regenerate, 1.5);
}

// Per wall, the large plan against the small one, in pairs; the median pair counts.
void PerWall(benchmark::State& state, Edit edit) {
    std::vector<double> ratios;
    for ([[maybe_unused]] const auto pair : state) {
        const double small = TimeOf(SmallPlan, edit) / SmallPlan;
        ratios.push_back(TimeOf(LargePlan, edit) / LargePlan / small);
    }
    std::ranges::sort(ratios);
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["limit"] = 1.5;
}

BENCHMARK_CAPTURE(WallPlan, Erase, Erase)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WallPlan, UndoErase, UndoErase)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WallPlan, Move, Move)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WallPlan, UndoMove, UndoMove)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerWall, Erase, Erase)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerWall, UndoErase, UndoErase)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerWall, Move, Move)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerWall, UndoMove, UndoMove)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
