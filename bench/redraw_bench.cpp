// The cost of drawing a whole plan, in times the cost of handing its finished segments to QPainter::drawLines;
// and the cost of a pick in it.
#include <fmt/format.h>

#include <QImage>
#include <QPainter>
#include <ctime>
#include <random>

#include "display/list/display_list.h"
#include "display/picking/pick.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "geometry/transforms.h"
#include "kernel/entities/entities.h"
#include "kernel/header/drawing_file.h"
#include "kernel/layers/layers.h"
#include "kernel/symbols/symbols.h"
#include "kernel/transforms/transforms.h"
#include "kernel/vars/drawing_vars.h"
#include "ratios.h"

namespace zk::bench {
namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr double Inch = 32;
constexpr int LayerCount = 10;
constexpr int SymbolLines = 1000;
constexpr int SymbolReferences = 1000;

enum Content { OnlyLines, WholeMix, Symbols };

// A square sheet that grows with the count, so that the density stays the same. Of every twenty entities sixteen are
// lines, two are arcs, one is a circle and one a text. The window shows all of it.
class Plan {
public:
    Plan(int count, Content content) : side_(std::sqrt(count) * 24 * Inch) {
        std::vector<lgl_addr> layers{drawing_->Vars().layers.current};
        while (std::ssize(layers) < LayerCount) layers.push_back(CreateLayer(*drawing_)->addr);
        for (int i = 0; i < count; ++i) {
            TEntityRec ent = content == Symbols ? Reference() : content == WholeMix ? Mixed(i) : Line();
            AddEntityToLayer(*drawing_, ent, drawing_->Vars().style, layers[i % LayerCount]);
        }
        TLayerRec current = CurrentLayerRec(*drawing_);
        current.grid = {};
        lyr_put(current);

        CurrentViewVars& view = drawing_->Vars().view;
        view.originX = view.originY = 0;
        view.zoom = Height / side_;
        ScreenOf(*drawing_).Resize(Width, Height);
    }

    Drawing& operator*() const { return *drawing_; }
    Point Anywhere() { return {Between(0, side_), Between(0, side_)}; }

private:
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }

    TEntityRec Line() {
        TEntityRec ent = DbInitEntity(*drawing_, EntityKind::Line);
        const Point from = Anywhere();
        ent.line = {from, from + Point{Between(-48, 48), Between(-48, 48)} * Inch};
        return ent;
    }

    TEntityRec Round(EntityKind kind, double endAngle) {
        TEntityRec ent = DbInitEntity(*drawing_, kind);
        ent.arc = {.centre = Anywhere(), .radius = Between(2, 18) * Inch, .endAngle = endAngle};
        return ent;
    }

    TEntityRec Text(int number) {
        TEntityRec ent = DbInitEntity(*drawing_, EntityKind::Text);
        ent.text.position = Anywhere();
        ent.text.size = 4 * Inch;
        ent.text.content.string = fmt::format("ROOM {}", number);
        return ent;
    }

    // To the one symbol, whose lines are as long as the others.
    TEntityRec Reference() {
        if (!symbol_) symbol_ = SymbolOfLines();
        TEntityRec ent = DbInitEntity(*drawing_, EntityKind::SymbolRef);
        ent.symbolRef.name = symbol_->name;
        ent.symbolRef.symbol = symbol_->addr;
        ent.matrix = settran(Anywhere() * 0.75);
        return ent;
    }

    TSymbolRec SymbolOfLines() {
        TSymbolRec symbol = AddSymbolToDrawing(*drawing_, "lines").value();
        for (int i = 0; i < SymbolLines; ++i) {
            TEntityRec ent = Line();
            MoveEntity(ent, ent.line.from * -0.75);
            if (!DbAddEntity({symbol, drawing_->Vars().layers.current}, ent, drawing_->Vars().style)) break;
        }
        sym_update(symbol);
        return symbol;
    }

    TEntityRec Mixed(int number) {
        const int place = number % 20;
        if (place < 16) return Line();
        if (place < 18) return Round(EntityKind::Arc, HalfPi);
        return place < 19 ? Round(EntityKind::Circle, TwoPi) : Text(number);
    }

    std::unique_ptr<Drawing> drawing_ = std::move(*NewDrawing());
    std::mt19937 random_{1};
    double side_;
    std::optional<TSymbolRec> symbol_;
};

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
void CompareWithQt(benchmark::State& state, const auto& prepare) {
    const auto content = static_cast<Content>(state.range(0));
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
    state.counters = {{"segments", lines.Count()}, {"ms", ours}, {"drawLines ms", theirs}, {"ratio", ours / theirs}};
}

// At most 0.5.
void Replay(benchmark::State& state) {
    CompareWithQt(state, [](Drawing&) {});
}

// At most 2.
void Regenerate(benchmark::State& state) {
    CompareWithQt(state, [](Drawing& drawing) { DisplayListOf(drawing).Clear(); });
}

// At most 2 between the sizes. Both are seen at the same scale.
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
    state.SetItemsProcessed(state.iterations() * Picks);
}

void BothContents(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("mix")->Arg(OnlyLines)->Arg(WholeMix)->Iterations(40)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Replay)->Apply(BothContents);
BENCHMARK(Regenerate)->Apply(BothContents);
BENCHMARK(Regenerate)->ArgName("mix")->Arg(Symbols)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(Pick)->Apply(SmallAndLarge);

}  // namespace
}  // namespace zk::bench
