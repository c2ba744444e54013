// Importing a DWG file that another program wrote. The DWG reader stays running once a session has started it, so an
// import costs what the reader's conversion and the DXF import of its result cost; the first of a session also starts
// node and compiles the reader.
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fileio/import/dwg_translator.h"
#include "fileio/import/dxf_import.h"
#include "kernel/model/header/drawing_file.h"
#include "platform/process_runner.h"
#include "processes.h"
#include "ratios.h"
#include "run_folder.h"

namespace zk::bench {
namespace {

// The samples of the tests, found from this program upwards.
std::filesystem::path Sample(std::string_view name) {
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe");
    for (; at.has_relative_path(); at = at.parent_path())
        if (std::filesystem::exists(at / "tests/fileio/dwg/files")) return at / "tests/fileio/dwg/files" / name;
    return {};
}

const char* const SampleName = "r2004-hatch";

bool Import(const FilePath& file) {
    auto drawing = NewDrawing();
    return drawing && ImportDwgDxfFile(**drawing, file, {.interactive = false}) == ImportOutcome::Imported;
}

// The conversion in the running reader, then the import of the DXF that it made. It converts, even where an import
// would take the DXF that the reader made of the same file before.
bool ConvertThenImport(const FilePath& dwg, DwgReader reader = InstalledDwgReader()) {
    reader.reuseTranslations = false;
    const Result<DwgTranslation> translated = TranslateDwg(dwg, reader);
    return translated && Import(translated->dxf->Path());
}

// Each of these takes turns with its yardstick, and the fastest of each counts.

// An import of a DWG file once the reader runs, against the conversion in the running reader and the DXF import of
// its result: what the import adds to the two.
void DwgImport(benchmark::State& state) {
    const FilePath dwg = Sample(fmt::format("{}.dwg", SampleName));
    if (!Import(dwg)) return state.SkipWithError("the reader did not start");
    BestTime ours, yardstick;
    for (auto _ : state) {
        ours.Take([&] {
            if (!Import(dwg)) state.SkipWithError("not imported");
        });
        yardstick.Take([&] {
            if (!ConvertThenImport(dwg)) state.SkipWithError("not converted");
        });
    }
    ReportRatio(state, ours.Milliseconds(), yardstick.Milliseconds(), 10);
}
BENCHMARK(DwgImport)->Iterations(5)->Unit(benchmark::kMillisecond);

// The times of a script's lines in the driven program, in milliseconds, as it writes them with ZDRIVE_TIMES.
std::vector<double> LineTimes(const FilePath& script) {
    const std::string command =
        fmt::format("ZDRIVE_TIMES=1 '{}' '{}' 2>&1 >/dev/null", ZK_DRIVEN_PROGRAM, script.native());
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::vector<double> times;
    std::array<char, 4096> line;
    double milliseconds = 0;
    while (std::fgets(line.data(), line.size(), pipe))
        if (std::sscanf(line.data(), "%lf ms", &milliseconds) == 1) times.push_back(milliseconds);
    return pclose(pipe) == 0 ? times : std::vector<double>{};
}

// The same DWG file opened again in a session, as a user opens it, against its DXF file: the first open starts the
// reader, and the two are opened by turns after it.
void DwgImportAgain(benchmark::State& state) {
    const FilePath dwg = Sample(fmt::format("{}.dwg", SampleName));
    const FilePath dxf = Sample(fmt::format("{}.dxf", SampleName));
    const FilePath script = RunFolder() / "dwg.zd";
    {
        std::ofstream lines(script);
        lines << fmt::format("open {}\n", dwg.native());
        for (int round = 0; round < 5; ++round) lines << fmt::format("open {}\nopen {}\n", dwg.native(), dxf.native());
    }
    double fromDwg = INFINITY, fromDxf = INFINITY;
    for (auto _ : state) {
        const std::vector<double> times = LineTimes(script);
        if (times.size() != 11) return state.SkipWithError("the driven program did not open the files");
        for (std::size_t line = 1; line < times.size(); line += 2) {
            fromDwg = std::min(fromDwg, times[line]);
            fromDxf = std::min(fromDxf, times[line + 1]);
        }
    }
    std::filesystem::remove(script);
    ReportRatio(state, fromDwg, fromDxf, 2);
}
BENCHMARK(DwgImportAgain)->Name("DwgImport/Again")->Iterations(1)->Unit(benchmark::kMillisecond);

// The first DWG file of a session, which starts the reader, against the least that a reader under node could take:
// node's bare start and the conversion in a running reader. Each round names node by a link of its own, which the
// running reader was not started with, so that it starts afresh.
void DwgImportFirst(benchmark::State& state) {
    const FilePath dwg = Sample(fmt::format("{}.dwg", SampleName));
    const std::optional<FilePath> node = FindProgram("node");
    if (!node || !ConvertThenImport(dwg)) return state.SkipWithError("the reader did not start");
    const FilePath links = RunFolder() / "node";
    std::filesystem::create_directories(links);
    BestTime first, bareStart, conversion;
    int round = 0;
    for (auto _ : state) {
        DwgReader fresh = InstalledDwgReader();
        fresh.node = links / fmt::format("node-{}", ++round);
        std::filesystem::create_symlink(*node, fresh.node);
        first.Take([&] {
            if (!ConvertThenImport(dwg, fresh)) state.SkipWithError("not converted");
        });
        bareStart.Take([&] {
            if (!RunProcess({node->native(), "-e", "0"})) state.SkipWithError("node did not start");
        });
        conversion.Take([&] {
            if (!ConvertThenImport(dwg, fresh)) state.SkipWithError("not converted");
        });
    }
    std::filesystem::remove_all(links);
    ReportRatio(state, first.Milliseconds(), bareStart.Milliseconds() + conversion.Milliseconds(), 6);
}
BENCHMARK(DwgImportFirst)->Name("DwgImport/First")->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
