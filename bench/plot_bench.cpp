// Opening a large DXF plan and plotting it to fit, as a whole run of the driven program, against the floor program
// that does no more than any program must for the same job. The program may also take no more than a set amount of
// memory for it.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "dxf_plan.h"
#include "mainwindow/keys/label_measure.h"
#include "processes.h"
#include "ratios.h"
#include "run_folder.h"

namespace zk::bench {
namespace {

constexpr double MostMegabytes = 150;

// The program runs as a user runs it, in a profile that is already filled, as for the start-up below.
void PlottingAnOpenedPlan(benchmark::State& state) {
    const FilePath& folder = RunFolder();
    const FilePath plan = WriteDxfPlan(folder / "plotted_plan.dxf", LargeDrawing);
    const FilePath script = folder / "plot_plan.zdrive";
    std::ofstream(script) << fmt::format("open {}\nplot {} fit\n", plan.native(),
                                         (folder / "plotted_plan.pdf").native());
    const FilePath profile = folder / "plotting_profile";
    const std::vector<std::string> plotting{ZK_DRIVEN_PROGRAM, "--profile", profile.native(), script.native()};
    if (!RunProcess(plotting)) return state.SkipWithError("the driven program did not fill its profile");
    std::this_thread::sleep_for(LabelFilesSettle);
    if (!RunProcess(plotting)) return state.SkipWithError("the driven program did not plot in its filled profile");

    // The two take turns, and the median of the rounds' ratios counts. The fastest of each side came from rounds that
    // a busy machine had left alone to different degrees, since ours runs on several threads and the floor on one, and
    // moved the ratio by a half from one run of the same programs to the next; each round's two sides meet much the
    // same load. Their processor times, on all of the threads, are shown beside, which the ratio tends to where other
    // work keeps every core busy.
    std::vector<double> ours, floor, ratios, processorRatios;
    double peak = 0;
    for ([[maybe_unused]] const auto round : state) {
        const auto run = RunProcess(plotting);
        if (!run) return state.SkipWithError("the driven program did not open and plot the plan");
        peak = std::max(peak, run->peakMegabytes);
        const auto least = RunProcess({ZK_FLOOR_PDF_PROGRAM, plan.native(), (folder / "floor_plan.pdf").native()});
        if (!least) return state.SkipWithError("the floor program did not plot the plan");
        ours.push_back(run->milliseconds);
        floor.push_back(least->milliseconds);
        ratios.push_back(run->milliseconds / least->milliseconds);
        processorRatios.push_back(run->processorMilliseconds / least->processorMilliseconds);
    }
    if (peak > MostMegabytes) {
        const std::string held =
            fmt::format("the driven program held {:.0f} MB, more than {:.0f}", peak, MostMegabytes);
        return state.SkipWithError(held.c_str());
    }
    ReportRatio(state, MedianOf(ours), MedianOf(floor), 1.3);
    state.counters["ratio"] = MedianOf(std::move(ratios));
    state.counters["processor"] = MedianOf(std::move(processorRatios));
    state.counters["megabytes"] = peak;
}
BENCHMARK(PlottingAnOpenedPlan)->Iterations(9)->Unit(benchmark::kMillisecond);

// From the start of the driven program to its first picture of the main window, against a bare Qt window. The program
// starts as a user starts it, in a profile that is already filled: the very first start, which fills the profile from
// the shipped data, happens once in a user's life and is made before the rounds, untimed. So is the next start once the
// files of the fill are older than the program trusts a file's times to be, which keeps what later starts only read.
void StartUp(benchmark::State& state) {
    const FilePath script = RunFolder() / "start_up.zdrive";
    std::ofstream(script) << "# nothing but the start\n";
    const FilePath profile = RunFolder() / "start_up_profile";
    const std::vector<std::string> start{ZK_DRIVEN_PROGRAM, "--profile", profile.native(), script.native()};
    if (!RunProcess(start)) return state.SkipWithError("the driven program did not fill its profile");
    std::this_thread::sleep_for(LabelFilesSettle);
    if (!RunProcess(start)) return state.SkipWithError("the driven program did not start in its filled profile");
    // The two take turns, and the median of the rounds' ratios counts, as for the plot above: the fastest of each side
    // moved the ratio by a quarter from one run of the same programs to the next.
    // The processor time of the two, on all of their threads, is shown beside: where other work keeps every core busy,
    // each thread waits its turn, and the ratio of the times tends to that of the processor times.
    std::vector<double> ours, bare, ratios, processorRatios;
    for ([[maybe_unused]] const auto round : state) {
        const auto run = RunProcess(start);
        if (!run) return state.SkipWithError("the driven program did not start");
        const auto window = RunProcess({ZK_BARE_WINDOW_PROGRAM});
        if (!window) return state.SkipWithError("the bare window did not start");
        ours.push_back(run->milliseconds);
        bare.push_back(window->milliseconds);
        ratios.push_back(run->milliseconds / window->milliseconds);
        processorRatios.push_back(run->processorMilliseconds / window->processorMilliseconds);
    }
    ReportRatio(state, MedianOf(ours), MedianOf(bare), 2);
    state.counters["ratio"] = MedianOf(std::move(ratios));
    state.counters["processor"] = MedianOf(std::move(processorRatios));
}
BENCHMARK(StartUp)->Iterations(11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
