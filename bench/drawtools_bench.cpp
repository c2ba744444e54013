// What the drawing tools cost in a large plan against a small one: a pick in the polyline editor, a fillet, a join
// for each line joined, and a freehand sketch for each vertex.
#include "arch/register.h"
#include "commands/register.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "engine/cursor/cursor.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "engine/machine/machine.h"
#include "engine/register.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/search/mode.h"
#include "plan.h"
#include "ratios.h"
#include "tools2d/corners/fillets.h"
#include "tools2d/polylines/join_explode.h"
#include "tools2d/polylines/segment_search.h"
#include "tools2d/register.h"

namespace zk::bench {
namespace {

constexpr double Limit = 1.5;

class Drafting {
public:
    explicit Drafting(int count) : plan_(count, WholeMix) {
        for (const auto add : {RegisterDisplay, RegisterEngine, RegisterArch, RegisterCommands, RegisterTools2d}) add();
        (*plan_).Vars().view.zoom = 1 / Inch;
        RedrawAll(*plan_);
        CurrentMachine().ResetStateMachine();
    }
    ~Drafting() { CurrentMachine().Unwind(); }

    // Both sizes are seen at the same scale.
    Point InView() {
        std::uniform_real_distribution<double> across(Inch * 100, (Height - 100) * Inch);
        return {across(random_), across(random_)};
    }

private:
    std::mt19937 random_{1};
    Plan plan_;
    ScopedDrawing current_{*plan_};
};

lgl_addr AddLine(Point from, Point to) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {from, to};
    ent_add(line);
    ent_draw_dl(line, DrawMode::Draw);
    return line.addr;
}

// The first search after a redraw sorts the list's index, which every later one uses: that is not timed.
void SortIndex(Point at) { benchmark::DoNotOptimize(ent_near_pnt(at, mode_init1())); }

void EditorPick(benchmark::State& state) {
    TimeInPairs(state, Limit, [](int count) {
        Drafting drafting(count);
        const Point at = drafting.InView();
        TEntityRec polyline = InitEntity(EntityKind::Polyline);
        for (const Point corner : {at, at + Point{400, 0}, at + Point{400, 300}, at + Point{0, 300}}) {
            TPolyvertRec vertex = polyvert_init();
            vertex.point = corner;
            polyvert_add(vertex, polyline.polyline.vertices);
        }
        polyline.polyline.closed = true;
        ent_add(polyline);
        RedrawAll(CurrentDrawing());
        SortIndex(at);
        constexpr int Picks = 200;
        return ColdCpuMilliseconds([&] {
                   for (int i = 0; i < Picks; ++i) {
                       TModeRec search = mode_init1();
                       mode_enttype(search, EntityKind::Polyline);
                       const auto found = ent_near_pnt(at + Point{400, 150}, search);
                       if (found) benchmark::DoNotOptimize(FindPlinVertexAt(*found, at + Point{400, 300}));
                   }
               }) /
               Picks;
    });
}

void Fillet(benchmark::State& state) {
    TimeInPairs(state, Limit, [](int count) {
        Drafting drafting(count);
        constexpr int Corners = 100;
        std::vector<std::pair<lgl_addr, lgl_addr>> corners;
        std::vector<Point> places;
        for (int i = 0; i < Corners; ++i) {
            const Point at = drafting.InView();
            places.push_back(at);
            corners.emplace_back(AddLine(at, at + Point{300, 0}), AddLine(at + Point{300, 20}, at + Point{300, 300}));
        }
        return ColdCpuMilliseconds([&] {
                   for (int i = 0; i < Corners; ++i) {
                       LineLineFillet(GetEntityOrFail(corners[i].first), GetEntityOrFail(corners[i].second),
                                      places[i] + Point{100, 0}, places[i] + Point{300, 200});
                   }
               }) /
               Corners;
    });
}

void JoinPerLine(benchmark::State& state) {
    TimeInPairs(state, Limit, [](int count) {
        Drafting drafting(count);
        constexpr int Lines = 40;
        const Point at = drafting.InView();
        std::vector<lgl_addr> lines;
        for (int i = 0; i < Lines; ++i) {
            lines.push_back(
                AddLine(at + Point{i * 50.0, (i % 2) * 30.0}, at + Point{(i + 1) * 50.0, ((i + 1) % 2) * 30.0}));
        }
        RedrawAll(CurrentDrawing());
        SortIndex(at);
        const TEntityRec seed = GetEntityOrFail(lines.front());
        return ColdCpuMilliseconds([&] { JoinIntoPolyline(seed, at, {}); }) / Lines;
    });
}

// The sketch grows by a vertex at each move of the mouse; what one costs must not grow with the sketch. Each sketch
// starts from memory, and the median of many pairs counts: the short sketch would otherwise still lie in the caches,
// and a moment of another program's work moves a pair by more than the margin.
void FreehandPerVertex(benchmark::State& state) {
    TimeInPairs(state, Limit, [](int vertices) {
        Drafting drafting(SmallDrawing);
        Drawing& drawing = CurrentDrawing();
        const Point at = drafting.InView();
        PostCommand(tool::Freehand);
        MoveCursor(drawing, at);
        FeedPick();
        const double ms = ColdCpuMilliseconds([&] {
            for (int i = 1; i <= vertices; ++i) MoveCursor(drawing, at + Point{i * 0.5, (i % 7) * 3.0});
            FeedPick();
        });
        return ms / vertices;
    });
}

BENCHMARK(EditorPick)->Apply(ManyPairsOfDrawings);
BENCHMARK(Fillet)->Apply(ManyPairsOfDrawings);
BENCHMARK(JoinPerLine)->Apply(ManyPairsOfDrawings);
BENCHMARK(FreehandPerVertex)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
