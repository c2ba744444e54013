// The cost of drawing a whole plan, in times the cost of handing its finished segments to QPainter::drawLines;
// and the cost of a pick in it.

#include <QImage>
#include <QPainter>
#include <ctime>

#include "display/list/display_list.h"
#include "display/picking/pick.h"
#include "display/regenerate.h"
#include "geometry/space/transforms.h"
#include "plan.h"
#include "ratios.h"

namespace zk::bench {
namespace {

// The segments that the view shows, ready for Qt.
class QtLines final : OutputTarget {
public:
    explicit QtLines(Drawing& drawing) : mapping_(ScreenOf(drawing).Mapping()) {
        const Redirection redirection(drawing, *this);
        RegenView(drawing);
    }

    double Count() const { return static_cast<double>(lines_.size()); }
    void Clear() { image_.fill(Qt::black); }

    void Draw() {
        QPainter painter(&image_);
        painter.setPen(Qt::white);
        painter.drawLines(lines_);
    }

private:
    void AddStroke(const Stroke& stroke) override {
        const DevicePoint from = mapping_.PixelAt(stroke.from), to = mapping_.PixelAt(stroke.to);
        lines_.emplaceBack(from.x, Height - 1 - from.y, to.x, Height - 1 - to.y);
    }

    DeviceMapping mapping_;
    QList<QLine> lines_;
    QImage image_{Width, Height, QImage::Format_RGB32};
};

double CpuMilliseconds(const auto& work) {
    const std::clock_t start = std::clock();
    work();
    return 1e3 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// The two take turns, and the fastest round of each counts, so that other work on the machine cancels out.
void CompareWithQt(benchmark::State& state, Content content, double limit, const auto& prepare) {
    const Plan plan(content == Symbols ? SymbolReferences : LargeDrawing, content);
    QtLines lines(*plan);
    RedrawAll(*plan);

    double ours = INFINITY, theirs = INFINITY;
    for ([[maybe_unused]] const auto round : state) {
        prepare(*plan);
        ScreenOf(*plan).ClearViewArea();
        ours = std::min(ours, CpuMilliseconds([&] { RegenView(*plan); }));
        lines.Clear();
        theirs = std::min(theirs, CpuMilliseconds([&] { lines.Draw(); }));
    }
    state.counters["segments"] = lines.Count();
    ReportRatio(state, ours, theirs, limit);
}

void Replay(benchmark::State& state, Content content) {
    CompareWithQt(state, content, 0.5, [](Drawing&) {});
}

void Regenerate(benchmark::State& state, Content content) {
    CompareWithQt(state, content, 2, [](Drawing& drawing) { DisplayListOf(drawing).Clear(); });
}

// Both sizes are seen at the same scale.
void Pick(benchmark::State& state) {
    constexpr int Picks = 1000;
    Plan plan(static_cast<int>(state.range(0)), WholeMix);
    (*plan).Vars().view.zoom = 1 / Inch;
    RedrawAll(*plan);
    TModeRec search = mode_init(*plan);
    mode_lyr(search, Scan::LayersOn);
    for ([[maybe_unused]] const auto round : state) {
        for (int i = 0; i < Picks; ++i) benchmark::DoNotOptimize(ent_near_pnt(plan.Anywhere(), search));
    }
    ReportGrowth(state, Picks, 2);
}

BENCHMARK_CAPTURE(Replay, Plan, WholeMix)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Regenerate, Plan, WholeMix)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Regenerate, Symbols, Symbols)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Pick)->Apply(SmallAndLarge)->Iterations(7)->Repetitions(Rounds);

}  // namespace
}  // namespace zk::bench
