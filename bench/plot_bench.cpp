// Opening a large DXF plan and plotting it to fit, as a whole run of the driven program, against what an independent
// DXF library needs only to read that file. The program may also take no more than a set amount of memory for it.
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>

#include "base/files/profile.h"
#include "ratios.h"

extern char** environ;

namespace zk::bench {
namespace {

constexpr double MostMegabytes = 150;

// The mix of the benchmark plan in inches: of every twenty entities sixteen lines, two arcs, a circle and a text, on
// ten layers, on a sheet that grows with the count.
FilePath WritePlan(const FilePath& name, int count) {
    std::ofstream out(name);
    std::mt19937 random(1);
    const double side = std::sqrt(count) * 24;
    std::uniform_real_distribution<double> across(0, side), offset(-48, 48), radius(2, 18);
    out << "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < count; ++i) {
        const double x = across(random), y = across(random);
        const int kind = i % 20;
        const char* entity = kind < 16 ? "LINE" : kind < 18 ? "ARC" : kind < 19 ? "CIRCLE" : "TEXT";
        out << fmt::format("0\n{}\n8\nL{}\n10\n{:.4f}\n20\n{:.4f}\n", entity, i % 10, x, y);
        if (kind < 16) {
            out << fmt::format("11\n{:.4f}\n21\n{:.4f}\n", x + offset(random), y + offset(random));
        } else if (kind < 18) {
            out << fmt::format("40\n{:.4f}\n50\n0.0\n51\n90.0\n", radius(random));
        } else if (kind < 19) {
            out << fmt::format("40\n{:.4f}\n", radius(random));
        } else {
            out << fmt::format("40\n4.0\n1\nROOM {}\n", i);
        }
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
    const FilePath plan = WritePlan(folder / "plotted_plan.dxf", LargeDrawing);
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
