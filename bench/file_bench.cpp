// The cost of saving and opening a large drawing, in times the cost of what no program could avoid.
#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "fileio/document.h"
#include "fileio/opening.h"
#include "fileio/saving.h"
#include "plan.h"
#include "ratios.h"

namespace zk::bench {
namespace {

FilePath PlanName() { return GetExeDir() / "plan.qaf"; }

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
            auto file = File::Open(GetExeDir() / "plain", File::Mode::Create);
            if (!file->WriteAt(0, std::as_bytes(std::span(bytes))) || !file->Sync())
                state.SkipWithError("cannot write");
        });
    }
    ReportRatio(state, saving.Milliseconds(), writing.Milliseconds(), 3);
    ReleaseDrawing(drawing, CloseMode::Discard);
}
BENCHMARK(Save)->Iterations(20)->Unit(benchmark::kMillisecond);

// Up to the first picture, against reading the file and regenerating.
void Open(benchmark::State& state) {
    ReleaseDrawing(LargePlan(), CloseMode::Discard);
    BestTime opening, floor;
    for (auto _ : state) {
        opening.Take([] { FirstPicture(*OpenDrawingFile(PlanName())); });
        floor.Take([] {
            benchmark::DoNotOptimize(ReadFile(PlanName()));
            RedrawAll(CurrentDrawing());
        });
        ReleaseDrawing(CurrentDrawing(), CloseMode::Discard);
    }
    ReportRatio(state, opening.Milliseconds(), floor.Milliseconds(), 2);
}
BENCHMARK(Open)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
