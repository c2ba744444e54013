// Importing a DWG file that another program wrote, against importing the DXF file that the DWG reader makes of it: what
// the DWG costs beyond that is starting the reader and its conversion.
#include <filesystem>

#include "fileio/import/dxf_import.h"
#include "kernel/model/header/drawing_file.h"
#include "ratios.h"

namespace zk::bench {
namespace {

// The samples of the tests, found from this program upwards.
std::filesystem::path Sample(std::string_view name) {
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe");
    for (; at.has_relative_path(); at = at.parent_path())
        if (std::filesystem::exists(at / "tests/fileio/dwg/files")) return at / "tests/fileio/dwg/files" / name;
    return {};
}

// The two take turns, and the fastest of each counts.
void DwgImport(benchmark::State& state) {
    const FilePath dwg = Sample("r2004-hatch.dwg");
    const FilePath dxf = Sample("r2004-hatch.dxf");
    BestTime fromDwg, fromDxf;
    for (auto _ : state) {
        for (const auto& [file, best] : {std::pair{dwg, &fromDwg}, std::pair{dxf, &fromDxf}}) {
            auto drawing = NewDrawing();
            if (!drawing) return state.SkipWithError("no drawing");
            best->Take([&] {
                if (ImportDwgDxfFile(**drawing, file, {.interactive = false}) != ImportOutcome::Imported)
                    state.SkipWithError("not imported");
            });
        }
    }
    ReportRatio(state, fromDwg.Milliseconds(), fromDxf.Milliseconds(), 10);
}
BENCHMARK(DwgImport)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
