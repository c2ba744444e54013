// Opening a large DXF plan and plotting it to fit, as a whole run of the driven program, against what an independent
// DXF library needs only to read that file. The program may also take no more than a set amount of memory for it.
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/files/profile.h"
#include "dxf_plan.h"
#include "ratios.h"

extern char** environ;

namespace zk::bench {
namespace {

constexpr double MostMegabytes = 150;

struct Run {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

// One whole process of the driven program on a script: its time from start to exit, and the most memory it held.
std::optional<Run> RunDriven(const FilePath& script) {
    const std::string program = ZK_DRIVEN_PROGRAM;
    std::vector<std::string> words{program, script.native()};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return std::nullopt;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return Run{took.count(), usage.ru_maxrss / 1024.0};
}

void PlottingAnOpenedPlan(benchmark::State& state) {
    const FilePath folder = GetExeDir();
    const FilePath plan = WriteDxfPlan(folder / "plotted_plan.dxf", LargeDrawing);
    const FilePath script = folder / "plot_plan.zdrive";
    std::ofstream(script) << fmt::format("open {}\nplot {} fit\n", plan.native(),
                                         (folder / "plotted_plan.pdf").native());

    const auto yardstick = TimeOfIndependentReader(plan);
    if (!yardstick) return state.SkipWithError("the independent DXF library cannot be run");
    BestTime plotting;
    double peak = 0;
    for ([[maybe_unused]] const auto round : state) {
        std::optional<Run> run;
        plotting.Take([&] { run = RunDriven(script); });
        if (!run) return state.SkipWithError("the driven program did not open and plot the plan");
        peak = std::max(peak, run->peakMegabytes);
    }
    if (peak > MostMegabytes) {
        const std::string held =
            fmt::format("the driven program held {:.0f} MB, more than {:.0f}", peak, MostMegabytes);
        return state.SkipWithError(held.c_str());
    }
    ReportRatio(state, plotting.Milliseconds(), *yardstick, 0.5);
    state.counters["megabytes"] = peak;
}
BENCHMARK(PlottingAnOpenedPlan)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
