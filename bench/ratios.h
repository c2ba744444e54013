// Times depend on the machine; their ratios within one run do not. Each benchmark reports one, and its limit.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace zk::bench {

inline constexpr int SmallDrawing = 5'000;
inline constexpr int LargeDrawing = 50'000;

// The repetitions of a benchmark at each size. The run shuffles them among those of all others, so that a moment in
// which the machine is busy slows only some rounds of each side, and the best of each side counts.
inline constexpr int Rounds = 3;

// Runs a benchmark at both sizes, which it finds in state.range(0).
inline void SmallAndLarge(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(SmallDrawing)->Arg(LargeDrawing)->Unit(benchmark::kMillisecond);
}

// The same for work on a whole drawing. Its first round pays for fresh memory, so it takes one more.
inline void WholeDrawings(benchmark::internal::Benchmark* benchmark) {
    benchmark->Apply(SmallAndLarge)->Iterations(1)->Repetitions(Rounds + 1);
}

// For a benchmark that runs at two sizes: an item may cost at most `limit` times as much at the larger.
inline void ReportGrowth(benchmark::State& state, std::int64_t itemsPerRound, double limit) {
    state.SetItemsProcessed(state.iterations() * itemsPerRound);
    state.counters["limit"] = limit;
}

// For one that has timed its own yardstick.
inline void ReportRatio(benchmark::State& state, double ours, double yardstick, double limit) {
    state.counters["ours"] = ours;
    state.counters["yardstick"] = yardstick;
    state.counters["ratio"] = ours / yardstick;
    state.counters["limit"] = limit;
}

// The best of all rounds, as the one that other work disturbed least.
class BestTime {
public:
    void Take(const auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best_ = std::min<Duration>(best_, std::chrono::steady_clock::now() - start);
    }

    double Milliseconds() const { return best_.count(); }

private:
    using Duration = std::chrono::duration<double, std::milli>;

    Duration best_ = Duration::max();
};

}  // namespace zk::bench
