// The entry of zbench. It sees neither the user's profile nor the screen, and exits with 0 only when every ratio
// is within its limit. With --summary it prints nothing but the ratios that the program must hold, and leaves out
// the yardsticks that are ours alone.
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <string>

#include "base/files/profile.h"
#include "base/scoped.h"
#include "ratios.h"

namespace zk::bench {
namespace {

// Ends a run with one line for each ratio: its name, its value and its limit.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(bool summaryOnly) : ConsoleReporter(OO_Tabular), summaryOnly_(summaryOnly) {}

    bool ReportContext(const Context& context) override {
        return summaryOnly_ || ConsoleReporter::ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        if (!summaryOnly_) ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                fmt::print(stderr, "{}: {}\n", run.run_name.function_name, run.error_message);
                allHold_ = false;
            } else if (run.run_type == Run::RT_Iteration && run.counters.contains("limit")) {
                figures_[run.run_name.function_name].Take(run);
            }
        }
    }

    void Finalize() override {
        for (const auto& [name, figure] : figures_) {
            fmt::print("{:<24} {:6.2f} {:g}\n", name, figure.Ratio(), figure.limit);
            allHold_ &= figure.Ratio() <= figure.limit;
        }
    }

    bool AllHold() const { return allHold_; }

private:
    // Of several repetitions the best counts, as the one that other work disturbed least.
    struct Figure {
        double limit = 0;
        double ratio = HUGE_VAL;
        std::map<int, double> rates;  // items per second, by size

        void Take(const Run& run) {
            limit = run.counters.at("limit");
            if (run.counters.contains("ratio")) {
                ratio = std::min<double>(ratio, run.counters.at("ratio"));
            } else {
                double& best = rates[std::stoi(run.run_name.args)];
                best = std::max<double>(best, run.counters.at("items_per_second"));
            }
        }

        double Ratio() const { return rates.empty() ? ratio : rates.begin()->second / rates.rbegin()->second; }
    };

    std::map<std::string, Figure> figures_;
    bool summaryOnly_;
    bool allHold_ = true;
};

// Left to itself, the allocator keeps the memory of a small drawing for the next round and returns that of a large one
// to the system, so that only the large one would pay for fresh pages.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_MAX, 0);
}

int Fail(std::string_view why) {
    fmt::print(stderr, "zbench: {}\n", why);
    return EXIT_FAILURE;
}

// Speeds that we watch for ourselves, which no requirement sets a limit to.
constexpr std::string_view OwnYardsticks = "-ExportDxf";

int RunInTemporaryProfile(bool summaryOnly) {
    std::string profile = std::filesystem::temp_directory_path() / "zbench-XXXXXX";
    if (!mkdtemp(profile.data())) return Fail("cannot make a temporary profile");
    const Finally removal([&] { std::filesystem::remove_all(profile); });

    setenv("ZANDRIK_HOME", profile.c_str(), true);
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    if (const Result<> filled = FillProfile(); !filled) return Fail(filled.error().text);

    KeepFreedMemory();
    RatioReporter reporter(summaryOnly);
    const std::string filter = benchmark::GetBenchmarkFilter();
    const bool everything = filter.empty() || filter == "." || filter == "all";
    benchmark::RunSpecifiedBenchmarks(&reporter, summaryOnly && everything ? std::string(OwnYardsticks) : filter);
    return reporter.AllHold() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zk::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const bool summaryOnly = argc == 2 && std::string_view(argv[1]) == "--summary";
    if (!summaryOnly && benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    return zk::bench::RunInTemporaryProfile(summaryOnly);
}
