// How a cost grows with the size of the drawing. Times depend on the machine; their ratio within one run does not.
#pragma once

#include <benchmark/benchmark.h>

namespace zk::bench {

inline constexpr int SmallDrawing = 5'000;
inline constexpr int LargeDrawing = 50'000;

// BENCHMARK(Add)->Apply(SmallAndLarge) runs at both sizes, which it finds in state.range(0). When it reports its work
// through SetItemsProcessed, zbench ends by printing the cost of an item at the large size over that at the small.
inline void SmallAndLarge(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(SmallDrawing)->Arg(LargeDrawing)->Unit(benchmark::kMillisecond);
}

}  // namespace zk::bench
