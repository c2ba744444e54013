// The entry of zbench. It sees neither the user's profile nor the screen.
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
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

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    // Of several repetitions the fastest counts, as the one that other work disturbed least.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto rate = run.counters.find("items_per_second");
            if (run.run_type != Run::RT_Iteration || rate == run.counters.end()) continue;
            double& best = rates_[run.run_name.function_name][run.run_name.args];
            best = std::max(best, rate->second.value);
        }
    }

    void Finalize() override {
        GetOutputStream() << fmt::format("\n{:<24}{:>12}{:>12}{:>8}\n", "Microseconds per item", SmallDrawing,
                                         LargeDrawing, "ratio");
        for (auto& [name, rates] : rates_) {
            const double small = rates[std::to_string(SmallDrawing)];
            const double large = rates[std::to_string(LargeDrawing)];
            if (small == 0 || large == 0) continue;
            GetOutputStream() << fmt::format("{:<24}{:>12.3f}{:>12.3f}{:>8.2f}\n", name, 1e6 / small, 1e6 / large,
                                             small / large);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> rates_;  // items per second, by benchmark and size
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

int RunInTemporaryProfile() {
    std::string profile = std::filesystem::temp_directory_path() / "zbench-XXXXXX";
    if (!mkdtemp(profile.data())) return Fail("cannot make a temporary profile");
    const Finally removal([&] { std::filesystem::remove_all(profile); });

    setenv("ZANDRIK_HOME", profile.c_str(), true);
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    if (const Result<> filled = FillProfile(); !filled) return Fail(filled.error().text);

    KeepFreedMemory();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zk::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    return zk::bench::RunInTemporaryProfile();
}
