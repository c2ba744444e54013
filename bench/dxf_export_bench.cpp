// The cost of exporting a large drawing to DXF, in times the cost of saving it.
#include "base/files/file_system.h"
#include "fileio/document.h"
#include "fileio/export/dxf_export.h"
#include "fileio/opening.h"
#include "fileio/saving.h"
#include "plan.h"
#include "ratios.h"
#include "run_folder.h"

namespace zk::bench {
namespace {

// Both write every entity of the drawing into a file of their own format, through the same safe writer.
void ExportDxf(benchmark::State& state) {
    const FilePath name = RunFolder() / "export.qaf";
    std::filesystem::remove(name);
    Drawing& drawing = *OpenOrCreateDrawing(name, OpenIntent::New);
    Plan(LargeDrawing, WholeMix, &drawing);
    SaveDrawing(drawing);
    BestTime exporting, saving;
    for (auto _ : state) {
        exporting.Take([&] {
            if (!ExportDwgDxfFile(drawing, {.file = RunFolder() / "export.dxf"})) state.SkipWithError("not exported");
        });
        saving.Take([&] { SaveDrawing(drawing); });
    }
    ReportRatio(state, exporting.Milliseconds(), saving.Milliseconds(), 10);
    ReleaseDrawing(drawing, CloseMode::Discard);
}
BENCHMARK(ExportDxf)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
