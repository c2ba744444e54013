// The cost of one entity in the drawing database, with the journal recording.
#include <algorithm>

#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "ratios.h"

namespace zk::bench {
namespace {

constexpr SelectionSet Chosen{0};
constexpr double Limit = 1.5;

// The stop point closes whatever making the drawing recorded, so the work that follows begins a
// step of its own.
std::unique_ptr<Drawing> RecordingDrawing() {
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    drawing->Journal().PlaceStopPoint();
    return drawing;
}

void AddLines(Drawing& drawing, std::int64_t count) {
    // A double counts whole numbers exactly at these sizes, so `count` lines are made, each one
    // unit above the last: three give y = 0, 1 and 2.
    for (double y = 0; y < static_cast<double>(count); ++y) {
        TEntityRec line = DbInitEntity(drawing, EntityKind::Line);
        line.line = {{0, y}, {384, y}};
        ent_add(line);
    }
    drawing.Journal().PlaceStopPoint();
}

// Last first, which is the order that a search through the set would be slowest for.
std::vector<lgl_addr> ChooseAll(Drawing& drawing) {
    for (TEntityRec& ent : Entities(drawing)) ssAdd(Chosen, ent);
    // Closes the selecting as its own step, apart from the erasing that follows.
    drawing.Journal().PlaceStopPoint();
    std::vector<lgl_addr> members = SsMembers(drawing, Chosen);
    std::ranges::reverse(members);
    return members;
}

void Erase(Drawing& drawing, const std::vector<lgl_addr>& entities) {
    for (const lgl_addr address : entities) {
        TEntityRec ent = DbGetEntityOrFail(drawing, address);
        ent_del(ent);
    }
    // Runs within the timed work of EraseBySet, so closing the step is part of the cost shared out
    // per entity.
    drawing.Journal().PlaceStopPoint();
}

// Gives each round a new drawing, of which `prepare` returns the work to be timed.
void Measure(benchmark::State& state, const auto& prepare) {
    // Outlives each round because the timed work refers to it; the previous round's drawing is
    // freed by the assignment below, outside the timing.
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, Limit, [&](int count) {
        drawing = RecordingDrawing();
        // `prepare` runs in full before the clock starts, and only the callable it returns is
        // timed. 6 ms for 2,000 entities would give 0.003 ms each.
        return ColdCpuMilliseconds(prepare(*drawing, count)) / count;
    });
}

void Add(benchmark::State& state) {
    Measure(state,
            [](Drawing& drawing, std::int64_t count) { return [&drawing, count] { AddLines(drawing, count); }; });
}

void Read(benchmark::State& state) {
    Measure(state, [](Drawing& drawing, std::int64_t count) {
        AddLines(drawing, count);
        return [&drawing] {
            for (TEntityRec& ent : Entities(drawing)) benchmark::DoNotOptimize(ent);
        };
    });
}

void EraseBySet(benchmark::State& state) {
    Measure(state, [](Drawing& drawing, std::int64_t count) {
        AddLines(drawing, count);
        // The capture calls ChooseAll as the lambda is made, which keeps selecting and reversing
        // out of the timing.
        return [&drawing, members = ChooseAll(drawing)] { Erase(drawing, members); };
    });
}

void Undo(benchmark::State& state) {
    Measure(state, [](Drawing& drawing, std::int64_t count) {
        AddLines(drawing, count);
        Erase(drawing, ChooseAll(drawing));
        // Erase placed the last stop point, so the step taken back is the erasing of all `count`
        // lines, not their adding.
        return [&drawing] { drawing.Journal().Undo(); };
    });
}

BENCHMARK(Add)->Apply(ManyPairsOfDrawings);
BENCHMARK(Read)->Apply(ManyPairsOfDrawings);
BENCHMARK(EraseBySet)->Apply(ManyPairsOfDrawings);
BENCHMARK(Undo)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
