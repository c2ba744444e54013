// The entry of zbench. It sees neither the user's profile nor the screen, and exits with 0 only when every ratio
// is within its limit. With --summary it prints nothing but the ratios that the program must hold, and leaves out
// the yardsticks that are ours alone.
//
// Each benchmark times the two sides of its ratio by turns, so that a moment in which the machine is busy slows both.
// ZBENCH_SLOWER=NAME=FACTOR[,NAME=FACTOR...] counts the first side of the named ratios as that many times slower, to
// show that a ratio over its limit fails the run.
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/profile.h"
#include "base/scoped.h"
#include "platform/heap_pages.h"
#include "ratios.h"
#include "run_folder.h"

namespace zk::bench {
namespace {

// From ZBENCH_SLOWER: by how much to slow the first side of each named ratio.
std::map<std::string, double, std::less<>> Handicaps() {
    std::map<std::string, double, std::less<>> factors;
    const char* given = std::getenv("ZBENCH_SLOWER");
    for (std::string_view rest = given ? given : ""; !rest.empty();) {
        const std::string_view item = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(rest.size(), item.size() + 1));
        const std::size_t equals = item.rfind('=');
        if (equals == std::string_view::npos) continue;
        factors[std::string(item.substr(0, equals))] =
            std::strtod(std::string(item.substr(equals + 1)).c_str(), nullptr);
    }
    return factors;
}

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
            } else if (run.run_type == Run::RT_Iteration && run.counters.contains("ratio")) {
                const std::string& name = run.run_name.function_name;
                const auto handicap = handicaps_.find(name);
                figures_[name].Take(run, handicap == handicaps_.end() ? 1 : handicap->second);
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
    struct Figure {
        double limit = 0;
        double ratio = HUGE_VAL;
        double handicap = 1;

        void Take(const Run& run, double slower) {
            limit = run.counters.at("limit");
            ratio = run.counters.at("ratio");
            handicap = slower;
        }

        double Ratio() const { return handicap * ratio; }
    };

    std::map<std::string, double, std::less<>> handicaps_ = Handicaps();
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

FilePath runFolder;

// The run's folder holds the profile and, beside it, the files that the benchmarks write.
int RunInTemporaryProfile(bool summaryOnly) {
    std::string run = std::filesystem::temp_directory_path() / "zbench-XXXXXX";
    if (!mkdtemp(run.data())) return Fail("cannot make a folder for the run");
    const Finally removal([&] { std::filesystem::remove_all(run); });
    const FilePath profile = FilePath(run) / "profile";
    runFolder = FilePath(run) / "files";
    std::error_code failed;
    if (!std::filesystem::create_directory(profile, failed) || !std::filesystem::create_directory(runFolder, failed))
        return Fail("cannot make a folder for the run");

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

const FilePath& RunFolder() { return runFolder; }

}  // namespace zk::bench

int main(int argc, char** argv) {
    // As the program's heap does, so that what a ratio measures does not depend on how the benchmarks before it left
    // the heap: in small pages, the pages of a large drawing lie wherever the heap had room, and a walk over them waits
    // for the processor's look-ups of where they are.
    zk::BackHeapWithLargePages();
    benchmark::Initialize(&argc, argv);
    const bool summaryOnly = argc == 2 && std::string_view(argv[1]) == "--summary";
    if (!summaryOnly && benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    return zk::bench::RunInTemporaryProfile(summaryOnly);
}
