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

// Both sizes are seen at the same scale, and picked in by turns.
void Pick(benchmark::State& state) {
    constexpr int Picks = 1000;
    struct Picking {
        explicit Picking(int count) : plan(count, WholeMix) {
            (*plan).Vars().view.zoom = 1 / Inch;
            RedrawAll(*plan);
            mode_lyr(search, Scan::LayersOn);
        }
        Plan plan;
        TModeRec search = mode_init(*plan);
    };
    Picking small(SmallDrawing), large(LargeDrawing);
    TimeInPairs(state, 2, [&](int count) {
        Picking& picking = count == SmallDrawing ? small : large;
        return CpuMilliseconds([&] {
            for (int i = 0; i < Picks; ++i)
                benchmark::DoNotOptimize(ent_near_pnt(picking.plan.Anywhere(), picking.search));
        });
    });
}

BENCHMARK_CAPTURE(Replay, Plan, WholeMix)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Regenerate, Plan, WholeMix)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Regenerate, Symbols, Symbols)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Pick)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
