// Times depend on the machine; their ratios within one run do not. Each benchmark reports one, and its limit.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace zk::bench {

inline constexpr int SmallDrawing = 5'000;
inline constexpr int LargeDrawing = 50'000;

// The pairs of rounds, one at each size, that a ratio between two sizes is taken from.
inline constexpr int Rounds = 3;

// A benchmark that times a small and a large drawing in pairs.
inline void WholeDrawings(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(Rounds)->Unit(benchmark::kMillisecond);
}

// For one that a moment of another program's work moves by more than its margin, as it does work of a millisecond or
// two, or an edit of every entity on a busy machine: more pairs, so that the median is one that no such moment
// disturbed.
inline constexpr int ManyPairs = 9;

inline void ManyPairsOfDrawings(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(ManyPairs)->Unit(benchmark::kMillisecond);
}

// The processor time that the work takes, as the benchmark library counts it.
inline double CpuMilliseconds(const auto& work) {
    const std::clock_t start = std::clock();
    work();
    return 1e3 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// Reads through more memory than the processor's caches hold, so that what came before leaves none of its data there.
inline void EmptyTheCaches() {
    constexpr std::size_t Bytes = std::size_t{128} << 20, Line = 64;
    static const std::vector<unsigned char> elsewhere(Bytes, 1);
    unsigned sum = 0;
    for (std::size_t at = 0; at < Bytes; at += Line) sum += elsewhere[at];
    benchmark::DoNotOptimize(sum);
}

// For a ratio between a small and a large drawing: each side starts from memory. Without this, the small drawing that
// has just been made or drawn still lies in the caches, and the large one no longer does, so that an edit which costs
// the same at both sizes seems to grow by as much as a quarter.
inline double ColdCpuMilliseconds(const auto& work) {
    EmptyTheCaches();
    return CpuMilliseconds(work);
}

// For work that is done a number of times to take long enough to time: each time from memory, and the milliseconds of
// all. Timed at once, only the first time would start from memory: the small side's items then stay in the core's own
// cache for the rest, while the large side's lie in the cache that the core shares, which the benchmarks before it and
// the other programs of a busy machine take from it. For sides of thousands of items only: a start from memory costs
// about the same each time, which a side of a hundred items would feel more than one of a thousand.
inline double ColdCpuMillisecondsEach(int times, const auto& work) {
    double milliseconds = 0;
    for (int time = 0; time < times; ++time) milliseconds += ColdCpuMilliseconds(work);
    return milliseconds;
}

// The middle value, or the mean of the two in the middle.
inline double MedianOf(std::vector<double> values) {
    if (values.empty()) return NAN;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// `round(count)` works once at the given size (the two sizes may be given), and returns the milliseconds of one item:
// an item may cost at most `limit` times as much at the larger. Both sizes of a pair are timed under the same
// conditions, and the median of the pairs' ratios counts, which neither a busy moment nor the first pair, which pays
// for fresh memory, can move.
inline void TimeInPairs(benchmark::State& state, double limit, const auto& round, int smallSize = SmallDrawing,
                        int largeSize = LargeDrawing) {
    std::vector<double> ratios;
    for ([[maybe_unused]] const auto pair : state) {
        const double small = round(smallSize);
        ratios.push_back(round(largeSize) / small);
    }
    state.counters["ratio"] = MedianOf(std::move(ratios));
    state.counters["limit"] = limit;
}

// For one that has timed its own yardstick.
inline void ReportRatio(benchmark::State& state, double ours, double yardstick, double limit) {
    state.counters["ours"] = ours;
    state.counters["yardstick"] = yardstick;
    state.counters["ratio"] = ours / yardstick;
    state.counters["limit"] = limit;
}

// For one that has timed its own yardstick in the same rounds: the median of the rounds' ratios counts, which a round
// that a busy moment took on one side alone cannot move, and beside it each side's median.
inline void ReportMedianRatio(benchmark::State& state, std::vector<double> ours, std::vector<double> yardstick,
                              double limit) {
    std::vector<double> ratios;
    for (std::size_t round = 0; round < std::min(ours.size(), yardstick.size()); ++round)
        ratios.push_back(ours[round] / yardstick[round]);
    state.counters["ours"] = MedianOf(std::move(ours));
    state.counters["yardstick"] = MedianOf(std::move(yardstick));
    state.counters["ratio"] = MedianOf(std::move(ratios));
    state.counters["limit"] = limit;
}

// `ours()` and `yardstick()` each time their side once and return its milliseconds. They take turns in each round, the
// one that goes first by turns from round to round, so that neither always finds what the other leaves behind.
inline void TimeByTurns(benchmark::State& state, double limit, const auto& ours, const auto& yardstick) {
    std::vector<double> ourTimes, yardstickTimes;
    bool oursFirst = true;
    for ([[maybe_unused]] const auto round : state) {
        if (oursFirst) {
            ourTimes.push_back(ours());
            yardstickTimes.push_back(yardstick());
        } else {
            yardstickTimes.push_back(yardstick());
            ourTimes.push_back(ours());
        }
        oursFirst = !oursFirst;
    }
    ReportMedianRatio(state, std::move(ourTimes), std::move(yardstickTimes), limit);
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
