// What a user does to the whole of a large plan, the one that make-plan writes, each against the store's bare walk of
// the same entities: erasing half of it, undoing and redoing that, opening it and plotting it.
#include <fmt/format.h>

#include <filesystem>

#include "arch/register.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "fileio/document.h"
#include "fileio/opening.h"
#include "fileio/saving.h"
#include "kernel/journal/journal.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/search/search.h"
#include "plot/plotting.h"
#include "processes.h"
#include "ratios.h"
#include "run_folder.h"

namespace zk::bench {
namespace {

enum class Edit { EraseHalf, Undo, Redo, Open, Plot };

// Each ends as a command does when it waits for input again.
void Settle(Drawing& drawing) {
    GetUndoBuf().PlaceStopPoint();
    RepairPicture(drawing);
}

// What lies within the western half.
void EraseHalf(Drawing& drawing) {
    TModeRec mode = mode_init(drawing);
    mode_lyr(mode, Scan::AllLayers);
    const Box whole = extents_dwg(drawing);
    const double margin = whole.max.x - whole.min.x;
    mode_box_pt(mode, {whole.min.x - margin, whole.min.y - margin},
                {(whole.min.x + whole.max.x) / 2, whole.max.y + margin});
    EraseModeEntities(mode, {.keepForRecall = false});
    Settle(drawing);
}

// The best of a few walks, and how many entities each read.
std::pair<double, int> BareWalk(Drawing& drawing) {
    BestTime walk;
    int count = 0;
    for (int round = 0; round < 3; ++round) {
        count = 0;
        walk.Take([&] {
            for (TEntityRec& ent : Entities(drawing)) {
                benchmark::DoNotOptimize(ent);
                ++count;
            }
        });
    }
    return {walk.Milliseconds(), count};
}

// Written once for all of these.
const FilePath& PlanFile() {
    static const FilePath file = [] {
        const FilePath name = RunFolder() / "large_plan.qaf";
        return RunProcess({ZK_MAKE_PLAN_PROGRAM, name.native()}) ? name : FilePath();
    }();
    return file;
}

void LargeDrawingEdit(benchmark::State& state, Edit edit, double limit) {
    RegisterDisplay();
    RegisterArch();  // or the walls, doors and windows would be objects of no kind, which nothing builds
    const FilePath& name = PlanFile();
    if (name.empty()) return state.SkipWithError("make-plan did not write the plan");
    const FilePath& folder = RunFolder();
    Drawing* drawing = OpenOrCreateDrawing(name, OpenIntent::Open);
    if (!drawing) return state.SkipWithError("not opened");
    std::optional<ScopedDrawing> current(std::in_place, *drawing);
    RedrawAll(*drawing);
    Settle(*drawing);
    BestTime ours;
    BestTime opened, redrawn;  // an open's two halves, each the best of its own rounds
    double walk = INFINITY;
    for (auto _ : state) {
        switch (edit) {
        case Edit::EraseHalf:
            ours.Take([&] { EraseHalf(*drawing); });
            GetUndoBuf().Undo();
            Settle(*drawing);
            break;
        case Edit::Undo:
            EraseHalf(*drawing);
            ours.Take([&] {
                GetUndoBuf().Undo();
                Settle(*drawing);
            });
            break;
        case Edit::Redo:
            EraseHalf(*drawing);
            GetUndoBuf().Undo();
            Settle(*drawing);
            ours.Take([&] {
                GetUndoBuf().Redo();
                Settle(*drawing);
            });
            GetUndoBuf().Undo();
            Settle(*drawing);
            break;
        case Edit::Open:
            current.reset();
            ReleaseDrawing(*drawing, CloseMode::Discard);
            ours.Take([&] {
                opened.Take([&] { drawing = OpenOrCreateDrawing(name, OpenIntent::Open); });
                if (drawing) redrawn.Take([&] { RedrawAll(*drawing); });
            });
            if (!drawing) return state.SkipWithError("not opened");
            current.emplace(*drawing);
            break;
        case Edit::Plot:
            ours.Take([&] {
                if (!PlotToPdf(*drawing, folder / "large.pdf", Framing::Fit)) state.SkipWithError("not plotted");
            });
            break;
        }
        const auto [walked, count] = BareWalk(*drawing);
        walk = std::min(walk, walked);
        state.counters["entities"] = count;
    }
    current.reset();
    ReleaseDrawing(*drawing, CloseMode::Discard);
    if (edit == Edit::Open) {
        state.counters["opening"] = opened.Milliseconds();
        state.counters["redraw"] = redrawn.Milliseconds();
    }
    ReportRatio(state, ours.Milliseconds(), walk, limit);
}

// The targets are for a drawing of 50,000 entities: erase, undo and redo each under 100 ms, and an open under 150 ms,
// each growing at most linearly. A limit is the target over the bare walk of 50,000 entities at the speed that the
// walk was measured at on the plan: 14,500 entities in about 1.6 ms (1.5 to 1.75 ms, best of nine rounds, on a quiet
// machine), so 50,000 in about 5.5 ms. The walk's speed is the store's: when the store's walk gets faster, this is
// measured again, or the limits would ask more than the targets do. The plan holds only about 14,500 entities of its
// own: a store of 32 MB has no room for a plan of 50,000 with the faces of its walls, and both sides of each ratio
// grow linearly with the plan. A plot has no target of its own, and may take no longer than today.
constexpr double WalkOfTargetDrawing = 1.6 / 14'500 * 50'000;  // ms
constexpr double LimitFor(double targetMilliseconds) { return targetMilliseconds / WalkOfTargetDrawing; }

// Nine rounds of ours, so that a busy moment can take at most a few of its chances, as it can at most a few of the
// walk's.
void EditRounds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(ManyPairs)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(LargeDrawingEdit, EraseHalf, Edit::EraseHalf, LimitFor(100))->Apply(EditRounds);
BENCHMARK_CAPTURE(LargeDrawingEdit, Undo, Edit::Undo, LimitFor(100))->Apply(EditRounds);
BENCHMARK_CAPTURE(LargeDrawingEdit, Redo, Edit::Redo, LimitFor(100))->Apply(EditRounds);
BENCHMARK_CAPTURE(LargeDrawingEdit, Open, Edit::Open, LimitFor(150))->Apply(EditRounds);
BENCHMARK_CAPTURE(LargeDrawingEdit, Plot, Edit::Plot, 40)->Apply(EditRounds);

}  // namespace
}  // namespace zk::bench
