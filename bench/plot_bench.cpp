// Opening a large DXF plan and plotting it to fit, as a whole run of the driven program, against what an independent
// DXF library needs only to read that file. The program may also take no more than a set amount of memory for it.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include "base/files/profile.h"
#include "dxf_plan.h"
#include "ratios.h"

namespace zk::bench {
namespace {

constexpr double MostMegabytes = 150;

struct Run {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

// One whole process of the driven program on a script: its time from start to exit, and the most memory it held.
// A child's peak memory counts the memory of whatever it was started from, so the program is started by a small
// interpreter rather than from this process, which has grown with every benchmark before.
std::optional<Run> RunDriven(const FilePath& script) {
    const std::string command = fmt::format(
        "/usr/bin/python3 -c 'import os, subprocess, sys, time; s = time.perf_counter(); "
        "p = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL); _, status, usage = os.wait4(p.pid, 0); "
        "print((time.perf_counter() - s) * 1000, usage.ru_maxrss, os.waitstatus_to_exitcode(status))' '{}' '{}'",
        ZK_DRIVEN_PROGRAM, script.native());
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    double milliseconds = 0, kilobytes = 0;
    int exitCode = -1;
    const bool read = std::fscanf(pipe, "%lf %lf %d", &milliseconds, &kilobytes, &exitCode) == 3;
    if (pclose(pipe) != 0 || !read || exitCode != 0) return std::nullopt;
    return Run{milliseconds, kilobytes / 1024};
}

void PlottingAnOpenedPlan(benchmark::State& state) {
    const FilePath folder = GetExeDir();
    const FilePath plan = WriteDxfPlan(folder / "plotted_plan.dxf", LargeDrawing);
    const FilePath script = folder / "plot_plan.zdrive";
    std::ofstream(script) << fmt::format("open {}\nplot {} fit\n", plan.native(),
                                         (folder / "plotted_plan.pdf").native());

    // The two take turns, and the fastest of each counts. The reader, which takes longer, reads after every other run.
    BestTime plotting;
    double reading = INFINITY, peak = 0;
    int rounds = 0;
    for ([[maybe_unused]] const auto round : state) {
        std::optional<Run> run;
        plotting.Take([&] { run = RunDriven(script); });
        if (!run) return state.SkipWithError("the driven program did not open and plot the plan");
        peak = std::max(peak, run->peakMegabytes);
        if (rounds++ % 2 != 0) continue;
        const auto yardstick = TimeOfIndependentReader(plan);
        if (!yardstick) return state.SkipWithError("the independent DXF library cannot be run");
        reading = std::min(reading, *yardstick);
    }
    if (peak > MostMegabytes) {
        const std::string held =
            fmt::format("the driven program held {:.0f} MB, more than {:.0f}", peak, MostMegabytes);
        return state.SkipWithError(held.c_str());
    }
    ReportRatio(state, plotting.Milliseconds(), reading, 0.5);
    state.counters["megabytes"] = peak;
}
BENCHMARK(PlottingAnOpenedPlan)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
