// The cost of saving and opening a large drawing, in times the cost of what no program could avoid.
#include <chrono>
#include <ctime>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/function_ref.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "fileio/document.h"
#include "fileio/opening.h"
#include "fileio/saving.h"
#include "kernel/entities/entities.h"
#include "kernel/vars/drawing_vars.h"
#include "ratios.h"

namespace zk::bench {
namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;

// The best of all rounds, as the one that other work disturbed least.
class BestTime {
public:
    void Take(FunctionRef<void()> work) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        work();
        cpu_ = std::min(cpu_, 1e3 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        wall_ = std::min(wall_,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    double Wall() const { return wall_; }

    void Report(benchmark::State& state, const BestTime& floor) const {
        state.counters = {
            {"ms", wall_}, {"floor ms", floor.wall_}, {"ratio", wall_ / floor.wall_}, {"cpu ratio", cpu_ / floor.cpu_}};
    }

private:
    double wall_ = HUGE_VAL;
    double cpu_ = HUGE_VAL;
};

FilePath PlanName() { return GetExeDir() / "plan.qaf"; }

Drawing& LargePlan() {
    std::filesystem::remove(PlanName());
    Drawing& drawing = *OpenOrCreateDrawing(PlanName(), OpenIntent::New);
    for (int i = 0; i < LargeDrawing; ++i) {
        TEntityRec line = DbInitEntity(drawing, EntityKind::Line);
        const Point from{i % 250 * 768.0, i / 250 * 512.0};
        line.line = {from, from + Point{700, 400}};
        ent_add(line);
    }
    SaveDrawing(drawing);
    return drawing;
}

void FirstPicture(Drawing& drawing) {
    drawing.Vars().view.zoom = 0.01;
    ScreenOf(drawing).Resize(Width, Height);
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
    saving.Report(state, writing);
    ReleaseDrawing(drawing, CloseMode::Discard);
}
BENCHMARK(Save)->Iterations(20)->Unit(benchmark::kMillisecond);

// Up to the first picture, against reading the file and regenerating.
void Open(benchmark::State& state) {
    ReleaseDrawing(LargePlan(), CloseMode::Discard);
    BestTime opening, floor, images;
    for (auto _ : state) {
        opening.Take([] { FirstPicture(*OpenDrawingFile(PlanName())); });
        floor.Take([] {
            benchmark::DoNotOptimize(ReadFile(PlanName()));
            RedrawAll(CurrentDrawing());
        });
        ReleaseDrawing(CurrentDrawing(), CloseMode::Discard);
        Drawing empty;
        images.Take([&] { ScreenOf(empty).Resize(Width, Height); });
    }
    opening.Report(state, floor);
    state.counters["images ms"] = images.Wall();  // the share of any new window, whatever it shows
}
BENCHMARK(Open)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
