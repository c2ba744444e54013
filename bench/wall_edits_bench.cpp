// Erasing and moving every wall of a plan, and undoing either, in times one full regenerate of the plan; and the cost
// of each per wall in a plan ten times as large. An edit and its undo are timed in the same rounds.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "arch/register.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "engine/selection/copy_batch.h"
#include "kernel/model/editing/erase.h"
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

void MoveAll() { TransformSelection(mode_init(), Translation({2 * WallInch, 2 * WallInch})); }
void EraseAll() { EraseModeEntities(mode_init(), {.keepForRecall = false}); }
void Undo() { GetUndoBuf().Undo(); }

// An edit of every wall, and the undo that leaves the plan as it was for the next.
enum class Edit { Erase, Move };
// Which of the two a row reports.
enum class Side { Edit, Undo };

// The milliseconds of an edit and of its undo, in one round.
struct EditTimes {
    double edit = 0, undo = 0;

    double Of(Side side) const { return side == Side::Edit ? edit : undo; }
};

// Against a plan of another size, each from cold caches (see ColdCpuMilliseconds).
EditTimes TimeOf(int walls, Edit edit, bool fromCold = false) {
    Drawing& drawing = WallPlanOf(walls);
    const ScopedDrawing current(drawing);
    const auto time = [fromCold](const auto& work) {
        return fromCold ? ColdCpuMilliseconds(work) : CpuMilliseconds(work);
    };
    EditTimes times;
    times.edit = time([&] { Perform(drawing, edit == Edit::Erase ? EraseAll : MoveAll); });
    times.undo = time([&] { Perform(drawing, Undo); });
    return times;
}

// What the rounds of the row of an edit found, for the row of its undo: each round times both, so that the two rows
// need not make and undo the same edits twice. A row run on its own makes its own rounds.
template <class Figures>
std::optional<Figures>& Shared(Edit edit) {
    static std::map<Edit, std::optional<Figures>> figures;
    return figures[edit];
}

// The fastest edit, undo and full regenerate of the plan, by turns.
struct PlanFigures {
    EditTimes fastest{INFINITY, INFINITY};
    double regenerate = INFINITY;
};

// Against regenerating everything, walls and doors included, and drawing it; by turns, the fastest of each.
void WallPlan(benchmark::State& state, Edit edit, Side side) {
    std::optional<PlanFigures>& shared = Shared<PlanFigures>(edit);
    const bool measured = shared.has_value();
    PlanFigures figures = shared.value_or(PlanFigures{});
    for ([[maybe_unused]] const auto round : state) {
        if (measured) continue;
        const EditTimes times = TimeOf(PlanWalls, edit);
        figures.fastest = {std::min(figures.fastest.edit, times.edit), std::min(figures.fastest.undo, times.undo)};
        Drawing& drawing = WallPlanOf(PlanWalls);
        const ScopedDrawing current(drawing);
        figures.regenerate = std::min(figures.regenerate, CpuMilliseconds([&] { RegenerateAndRedraw(drawing); }));
    }
    shared = measured ? std::nullopt : std::optional(figures);
    ReportRatio(state, figures.fastest.Of(side), figures.regenerate, 1.5);
}

// The walls that a plan holds, where its size names how many it was asked for: a square of rooms comes a sixteenth
// short of the small plan's and a four-hundredth of the large one's, so that a ratio per wall asked for would stand a
// fifteenth higher than the ratio per wall there is.
int WallsIn(Drawing& drawing) {
    int walls = 0;
    for (const TEntityRec& ent : Entities(drawing)) walls += ent.kind == EntityKind::Wall;
    return walls;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Per wall that each plan holds, the large plan against the small one, in pairs; the median pair counts.
void PerWall(benchmark::State& state, Edit edit, Side side) {
    using PairRatios = std::pair<std::vector<double>, std::vector<double>>;  // of the edit, and of the undo
    std::optional<PairRatios>& shared = Shared<PairRatios>(edit);
    const bool measured = shared.has_value();
    PairRatios ratios = shared.value_or(PairRatios{});
    const double smallWalls = WallsIn(WallPlanOf(SmallPlan)), largeWalls = WallsIn(WallPlanOf(LargePlan));
    for ([[maybe_unused]] const auto pair : state) {
        if (measured) continue;
        const EditTimes small = TimeOf(SmallPlan, edit, true), large = TimeOf(LargePlan, edit, true);
        ratios.first.push_back(large.edit / largeWalls / (small.edit / smallWalls));
        ratios.second.push_back(large.undo / largeWalls / (small.undo / smallWalls));
    }
    shared = measured ? std::nullopt : std::optional(ratios);
    state.counters["ratio"] = Median(side == Side::Edit ? ratios.first : ratios.second);
    state.counters["limit"] = 1.5;
    state.counters["small walls"] = smallWalls;
    state.counters["large walls"] = largeWalls;
}

BENCHMARK_CAPTURE(WallPlan, Erase, Edit::Erase, Side::Edit)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WallPlan, UndoErase, Edit::Erase, Side::Undo)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WallPlan, Move, Edit::Move, Side::Edit)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WallPlan, UndoMove, Edit::Move, Side::Undo)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerWall, Erase, Edit::Erase, Side::Edit)->Iterations(ManyPairs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerWall, UndoErase, Edit::Erase, Side::Undo)->Iterations(ManyPairs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerWall, Move, Edit::Move, Side::Edit)->Iterations(ManyPairs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerWall, UndoMove, Edit::Move, Side::Undo)->Iterations(ManyPairs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
