// Importing a DWG file that another program wrote. The DWG reader stays running once a session has started it, so an
// import costs what the reader's conversion and the DXF import of its result cost; the first of a session also starts
// node and compiles the reader.
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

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

// The conversion in the running reader, then the import of the DXF file that it makes, which lies beside the DWG
// file. It converts, even where an import would take the DXF that the reader made of the same file before.
bool ConvertThenImport(const FilePath& dwg, DwgReader reader = InstalledDwgReader()) {
    reader.reuseTranslations = false;
    const Result<DwgTranslation> translated = TranslateDwg(dwg, reader);
    return translated && Import(FilePath(dwg).replace_extension(".dxf"));
}

// DwgImport and DwgImport/First take turns with their yardsticks, and the fastest of each counts.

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

// The times of a script's lines in the driven program, in milliseconds, as it writes them with ZDRIVE_TIMES: one for
// each line, in their order.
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

// The pairs of opens in each session, and the sessions.
constexpr int OpenPairs = 10;
constexpr int OpenSessions = 3;

// The same DWG file opened again in a session, as a user opens it, against its DXF file. The first open of each file
// in a session does not count: that of the DWG file starts the reader. Then the two are opened in pairs, each closed
// unsaved before the next, so that every open finds the session as the one before it did, the first of a pair by
// turns, and the median of the pairs' ratios counts. An open takes a few tens of milliseconds as the user waits for it,
// which a moment of another program's work on a busy machine doubles: the fastest of five opens of each, one after the
// other with all of them left open, put the same program's ratio anywhere from 0.55 to 1.57. The files are opened from
// copies in the run's folder: a drawing of their name beside the tests' samples would have each open ask whether to
// replace it. The DXF that the reader kept is read from memory: written to a temporary file and removed again, on the
// disk that a build beside it writes to, it put the DWG file's open a fifth or so above its DXF file's.
void DwgImportAgain(benchmark::State& state) {
    const FilePath folder = RunFolder() / "dwg";
    std::filesystem::create_directories(folder);
    const auto copied = [&](std::string_view extension) {
        const std::string name = fmt::format("{}.{}", SampleName, extension);
        std::filesystem::copy_file(Sample(name), folder / name, std::filesystem::copy_options::overwrite_existing);
        return folder / name;
    };
    const FilePath dwg = copied("dwg"), dxf = copied("dxf");
    const FilePath script = folder / "again.zd";
    std::vector<std::string> lines;
    const auto openAndClose = [&](const FilePath& file) {
        lines.push_back(fmt::format("open {}", file.native()));
        lines.push_back("answer No");
        lines.push_back("close");
        return lines.size() - 3;
    };
    openAndClose(dwg);
    openAndClose(dxf);
    std::vector<std::pair<std::size_t, std::size_t>> pairs;  // the lines of the DWG and of the DXF file's open
    for (int pair = 0; pair < OpenPairs; ++pair) {
        if (pair % 2 == 0) {
            const std::size_t first = openAndClose(dwg);
            pairs.emplace_back(first, openAndClose(dxf));
        } else {
            const std::size_t first = openAndClose(dxf);
            pairs.emplace_back(openAndClose(dwg), first);
        }
    }
    {
        std::ofstream written(script);
        for (const std::string& line : lines) written << line << '\n';
    }
    std::vector<double> fromDwg, fromDxf;
    for (auto _ : state) {
        const std::vector<double> times = LineTimes(script);
        if (times.size() != lines.size()) return state.SkipWithError("the driven program did not open the files");
        for (const auto& [dwgLine, dxfLine] : pairs) {
            fromDwg.push_back(times[dwgLine]);
            fromDxf.push_back(times[dxfLine]);
        }
    }
    std::filesystem::remove_all(folder);
    ReportMedianRatio(state, std::move(fromDwg), std::move(fromDxf), 2);
}
BENCHMARK(DwgImportAgain)->Name("DwgImport/Again")->Iterations(OpenSessions)->Unit(benchmark::kMillisecond);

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
