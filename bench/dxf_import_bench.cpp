// Importing a large DXF plan, against the least that reading its entities takes: the plain parse of the same file.
#include "dxf_plan.h"
#include "fileio/import/dxf_import.h"
#include "kernel/model/header/drawing_file.h"
#include "plain_dxf.h"
#include "ratios.h"
#include "run_folder.h"

namespace zk::bench {
namespace {

// Reads the file and every value in it, and keeps nothing.
void ParsePlainly(const FilePath& file) {
    const std::optional<std::string> bytes = ReadWholeFile(file.c_str());
    if (!bytes) throw std::runtime_error("The plan cannot be read.");
    double sum = 0;
    PlainDxfReader(*bytes).ForEachEntity([&](const PlainEntity& entity) { sum += entity.x + entity.radius; });
    benchmark::DoNotOptimize(sum);
}

// The two take turns, and the median of the rounds' ratios counts. The import reads on a second thread, so a busy
// machine, which seldom leaves it two processors at once for long, moves it much more than the parse: the fastest of
// each side came from rounds that the load had left alone to different degrees, and moved the ratio by a half from one
// run to the next. Each round's two sides meet much the same load. Even so, on a busy machine a round's import takes
// either its usual time or half as long again, while the parse hardly moves, so that of fifteen rounds the median fell
// on either side from one run to the next and moved the ratio by a quarter; of forty-five, by half as much.
void DxfImport(benchmark::State& state) {
    const FilePath file = WriteDxfPlan(RunFolder() / "plan.dxf", LargeDrawing);
    std::vector<double> importing, parsing, ratios;
    for (auto _ : state) {
        auto drawing = NewDrawing();
        if (!drawing) return state.SkipWithError("no drawing");
        BestTime imported, parsed;
        imported.Take([&] {
            if (ImportDwgDxfFile(**drawing, file, {.interactive = false}) != ImportOutcome::Imported)
                state.SkipWithError("not imported");
        });
        parsed.Take([&] { ParsePlainly(file); });
        importing.push_back(imported.Milliseconds());
        parsing.push_back(parsed.Milliseconds());
        ratios.push_back(imported.Milliseconds() / parsed.Milliseconds());
    }
    ReportRatio(state, MedianOf(importing), MedianOf(parsing), 4);
    state.counters["ratio"] = MedianOf(ratios);
}
BENCHMARK(DxfImport)->Iterations(45)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
