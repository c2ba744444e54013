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
    explicit Drafting(const benchmark::State& state) : plan_(static_cast<int>(state.range(0)), WholeMix) {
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

void Repeat(benchmark::State& state, const auto& action) {
    Drafting drafting(state);
    for ([[maybe_unused]] const auto round : state) action(drafting.InView());
    ReportGrowth(state, 1, 2);
}

void Snap(benchmark::State& state) {
    Repeat(state, [](Point at) { benchmark::DoNotOptimize(ObjectSnapAt(CurrentDrawing(), at)); });
}

void MoveRubberLine(benchmark::State& state) {
    Repeat(state, [](Point to) {
        MoveCursor(CurrentDrawing(), to);
        PaintFeedback(CurrentDrawing());
        benchmark::DoNotOptimize(ScreenOf().Frame());
    });
}

void AddOneLine(benchmark::State& state) { Repeat(state, Drafting::Click); }

void AddAndUndoOneLine(benchmark::State& state) {
    Repeat(state, [](Point to) {
        Drafting::Click(to);
        PostCommand(ToolCode::Undo);
    });
}

BENCHMARK(Snap)->Apply(SmallAndLarge)->Iterations(1700)->Repetitions(Rounds);
BENCHMARK(MoveRubberLine)->Apply(SmallAndLarge)->Iterations(100)->Repetitions(Rounds);
BENCHMARK(AddOneLine)->Apply(SmallAndLarge)->Iterations(350)->Repetitions(Rounds);
BENCHMARK(AddAndUndoOneLine)->Apply(SmallAndLarge)->Iterations(350)->Repetitions(Rounds);

}  // namespace
}  // namespace zk::bench
