// Importing a large DXF plan, against the least that reading its entities takes: the plain parse of the same file.
#include "base/files/profile.h"
#include "dxf_plan.h"
#include "fileio/import/dxf_import.h"
#include "kernel/model/header/drawing_file.h"
#include "plain_dxf.h"
#include "ratios.h"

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

// The two take turns, and the fastest of each counts. The import reads on a second thread, so a busy machine, which
// seldom leaves it two processors at once, slows it by a quarter or more in most rounds: enough rounds are taken that
// one of them finds both.
void DxfImport(benchmark::State& state) {
    const FilePath file = WriteDxfPlan(GetExeDir() / "plan.dxf", LargeDrawing);
    BestTime importing, parsing;
    for (auto _ : state) {
        auto drawing = NewDrawing();
        if (!drawing) return state.SkipWithError("no drawing");
        importing.Take([&] {
            if (ImportDwgDxfFile(**drawing, file, {.interactive = false}) != ImportOutcome::Imported)
                state.SkipWithError("not imported");
        });
        parsing.Take([&] { ParsePlainly(file); });
    }
    ReportRatio(state, importing.Milliseconds(), parsing.Milliseconds(), 4);
}
BENCHMARK(DxfImport)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
