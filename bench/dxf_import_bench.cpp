// Importing a large DXF plan, against what an independent DXF library needs only to read it.
#include "base/files/profile.h"
#include "dxf_plan.h"
#include "fileio/import/dxf_import.h"
#include "kernel/model/header/drawing_file.h"
#include "ratios.h"

namespace zk::bench {
namespace {

void DxfImport(benchmark::State& state) {
    const FilePath file = WriteDxfPlan(GetExeDir() / "plan.dxf", LargeDrawing);
    const auto yardstick = TimeOfIndependentReader(file);
    if (!yardstick) return state.SkipWithError("the independent DXF library cannot be run");
    BestTime importing;
    for (auto _ : state) {
        auto drawing = NewDrawing();
        if (!drawing) return state.SkipWithError("no drawing");
        importing.Take([&] {
            if (ImportDwgDxfFile(**drawing, file, {.interactive = false}) != ImportOutcome::Imported)
                state.SkipWithError("not imported");
        });
    }
    ReportRatio(state, importing.Milliseconds(), *yardstick, 0.2);
}
BENCHMARK(DxfImport)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
