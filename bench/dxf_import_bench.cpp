// Importing a large DXF plan, against what an independent DXF library needs only to read it.
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "base/files/profile.h"
#include "fileio/import/dxf_import.h"
#include "kernel/header/drawing_file.h"
#include "ratios.h"

namespace zk::bench {
namespace {

// The mix of the benchmark plan in inches: of every twenty entities sixteen lines, two arcs, a circle and a text, on
// ten layers, on a sheet that grows with the count.
FilePath WritePlan(int count) {
    const FilePath name = GetExeDir() / "plan.dxf";
    std::ofstream out(name);
    std::mt19937 random(1);
    const double side = std::sqrt(count) * 24;
    std::uniform_real_distribution<double> across(0, side), offset(-48, 48), radius(2, 18);
    out << "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < count; ++i) {
        const double x = across(random), y = across(random);
        const int kind = i % 20;
        const char* name = kind < 16 ? "LINE" : kind < 18 ? "ARC" : kind < 19 ? "CIRCLE" : "TEXT";
        out << fmt::format("0\n{}\n8\nL{}\n10\n{:.4f}\n20\n{:.4f}\n", name, i % 10, x, y);
        if (kind < 16)
            out << fmt::format("11\n{:.4f}\n21\n{:.4f}\n", x + offset(random), y + offset(random));
        else if (kind < 18)
            out << fmt::format("40\n{:.4f}\n50\n0.0\n51\n90.0\n", radius(random));
        else if (kind < 19)
            out << fmt::format("40\n{:.4f}\n", radius(random));
        else
            out << fmt::format("40\n4.0\n1\nROOM {}\n", i);
    }
    out << "0\nENDSEC\n0\nEOF\n";
    return name;
}

// In milliseconds, as the library's own clock has it; nothing when it cannot be run.
std::optional<double> TimeOfIndependentReader(const FilePath& file) {
    const std::string command = fmt::format(
        "/usr/bin/python3 -c 'import sys, time, ezdxf; s = time.perf_counter(); ezdxf.readfile(sys.argv[1]); "
        "print((time.perf_counter() - s) * 1000)' '{}' 2>/dev/null",
        file.native());
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    double milliseconds = 0;
    const bool read = std::fscanf(pipe, "%lf", &milliseconds) == 1;
    return pclose(pipe) == 0 && read ? std::optional(milliseconds) : std::nullopt;
}

void DxfImport(benchmark::State& state) {
    const FilePath file = WritePlan(LargeDrawing);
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
