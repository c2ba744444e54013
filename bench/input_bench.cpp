// What the user waits for at every click.
#include "arch/register.h"
#include "commands/register.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/feedback.h"
#include "engine/input/feed.h"
#include "engine/machine/machine.h"
#include "engine/register.h"
#include "engine/snaps/object_snap.h"
#include "plan.h"
#include "ratios.h"

namespace zk::bench {
namespace {

// A plan in which a run of lines has just been begun. Both sizes are seen at the same scale.
class Drafting {
public:
    explicit Drafting(int count) : plan_(count, WholeMix) {
        for (const auto add : {RegisterDisplay, RegisterEngine, RegisterArch, RegisterCommands}) add();
        (*plan_).Vars().view.zoom = 1 / Inch;
        RedrawAll(*plan_);
        CurrentMachine().ResetStateMachine();
        Click(InView());
    }
    ~Drafting() { CurrentMachine().Unwind(); }

    Point InView() {
        std::uniform_real_distribution<double> across(0, Height * Inch);
        return {across(random_), across(random_)};
    }

    static void Click(Point at) {
        MoveCursor(CurrentDrawing(), at);
        FeedPick();
    }

private:
    Plan plan_;
    ScopedDrawing current_{*plan_};
    std::mt19937 random_{1};
};

// In a plan of each size by turns, `times` over in each.
void Repeat(benchmark::State& state, int times, const auto& action) {
    TimeInPairs(state, 2, [&](int count) {
        Drafting drafting(count);
        return CpuMilliseconds([&] {
                   for (int i = 0; i < times; ++i) action(drafting.InView());
               }) /
               times;
    });
}

void Snap(benchmark::State& state) {
    Repeat(state, 1700, [](Point at) { benchmark::DoNotOptimize(ObjectSnapAt(CurrentDrawing(), at)); });
}

void MoveRubberLine(benchmark::State& state) {
    Repeat(state, 100, [](Point to) {
        MoveCursor(CurrentDrawing(), to);
        PaintFeedback(CurrentDrawing());
        benchmark::DoNotOptimize(ScreenOf().Frame());
    });
}

void AddOneLine(benchmark::State& state) { Repeat(state, 350, Drafting::Click); }

void AddAndUndoOneLine(benchmark::State& state) {
    Repeat(state, 350, [](Point to) {
        Drafting::Click(to);
        PostCommand(tool::Undo);
    });
}

// Over many pairs: a snap takes a few microseconds, and of three pairs one busy moment moved the median by a fifth.
BENCHMARK(Snap)->Apply(ManyPairsOfDrawings);
BENCHMARK(MoveRubberLine)->Apply(WholeDrawings);
BENCHMARK(AddOneLine)->Apply(WholeDrawings);
BENCHMARK(AddAndUndoOneLine)->Apply(WholeDrawings);

}  // namespace
}  // namespace zk::bench
