// The cost of saving and opening a large drawing, in times the cost of what no program could avoid.
#include "base/files/file_system.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "fileio/document.h"
#include "fileio/opening.h"
#include "fileio/saving.h"
#include "plan.h"
#include "ratios.h"
#include "run_folder.h"

namespace zk::bench {
namespace {

FilePath PlanName() { return RunFolder() / "plan.qaf"; }

Drawing& LargePlan() {
    std::filesystem::remove(PlanName());
    Drawing& drawing = *OpenOrCreateDrawing(PlanName(), OpenIntent::New);
    Plan(LargeDrawing, WholeMix, &drawing);
    SaveDrawing(drawing);
    return drawing;
}

void FirstPicture(Drawing& drawing) {
    Plan::ShowWhole(drawing, LargeDrawing);
    RedrawAll(drawing);
}

// Against writing and syncing the same bytes.
void Save(benchmark::State& state) {
    Drawing& drawing = LargePlan();
    const std::string bytes = *ReadFile(PlanName());
    BestTime saving, writing;
    for (auto _ : state) {
        saving.Take([&] { SaveDrawing(drawing); });
        writing.Take([&] {
            auto file = File::Open(RunFolder() / "plain", File::Mode::Create);
            if (!file->WriteAt(0, std::as_bytes(std::span(bytes))) || !file->Sync())
                state.SkipWithError("cannot write");
        });
    }
    ReportRatio(state, saving.Milliseconds(), writing.Milliseconds(), 3);
    ReleaseDrawing(drawing, CloseMode::Discard);
}
BENCHMARK(Save)->Iterations(20)->Unit(benchmark::kMillisecond);

// Up to the first picture, against reading the file and regenerating. The two take turns, and the median of the rounds'
// ratios counts: the fastest of each side came from rounds that a busy machine had left alone to different degrees,
// and moved the ratio by a third from one run of the same program to the next. Each round's two sides meet much the
// same load.
void Open(benchmark::State& state) {
    ReleaseDrawing(LargePlan(), CloseMode::Discard);
    std::vector<double> opening, floor, ratios;
    for (auto _ : state) {
        BestTime opened, floored;
        opened.Take([] { FirstPicture(*OpenDrawingFile(PlanName())); });
        floored.Take([] {
            benchmark::DoNotOptimize(ReadFile(PlanName()));
            RedrawAll(CurrentDrawing());
        });
        ReleaseDrawing(CurrentDrawing(), CloseMode::Discard);
        opening.push_back(opened.Milliseconds());
        floor.push_back(floored.Milliseconds());
        ratios.push_back(opened.Milliseconds() / floored.Milliseconds());
    }
    ReportRatio(state, MedianOf(opening), MedianOf(floor), 2);
    state.counters["ratio"] = MedianOf(ratios);
}
BENCHMARK(Open)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
