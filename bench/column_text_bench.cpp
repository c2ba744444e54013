// The cost of setting text in columns for each line, which should not grow with the number of lines.
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/records/drawing.h"
#include "ratios.h"
#include "text/columns/column_text.h"

namespace zk::bench {
namespace {

constexpr double Limit = 1.5;
constexpr int FewLines = 200;
constexpr int ManyLines = 2'000;
constexpr int WrapLength = 60;

std::vector<std::string> RoomList(int count) {
    std::vector<std::string> lines;
    for (int n = 0; n < count; ++n)
        lines.push_back("Room " + std::to_string(n) + "\t" + std::to_string(n % 97) + ".50\tm2");
    return lines;
}

double MillisecondsPerLine(int count) {
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    const ScopedDrawing current(*drawing);
    const std::vector<std::string> lines = RoomList(count);
    return ColdCpuMilliseconds([&] { PlaceColumnText(lines, {0, 0}, ColumnAlign::Automatic, WrapLength); }) / count;
}

// Each side starts from memory, and the median of many pairs counts: the few lines, just made, would otherwise still
// lie in the caches, and a moment of another program's work moved the ratio of three pairs from 0.94 to 1.43.
void ColumnTextPerLine(benchmark::State& state) {
    (void)CheckDefaultFont();
    TimeInPairs(state, Limit, MillisecondsPerLine, FewLines, ManyLines);
}

BENCHMARK(ColumnTextPerLine)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
