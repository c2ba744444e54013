// What hidden lines cost for each face, shading for each triangle, and the view image for each entity, whatever the
// size of the model.
#include "display/hidden/collect_faces.h"
#include "display/hidden/remove_hidden.h"
#include "display/register.h"
#include "display/shading/shade_view.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/projections.h"
#include "kernel/vars/drawing_vars.h"
#include "ratios.h"
#include "view3d/hide/view_image.h"

namespace zk::bench {
namespace {

constexpr int FacesOfABlock = 6;

// Blocks in rows, each 40 units square and 60 high, seen at a slant so that they hide each other.
void FillWithBlocks(int faces) {
    constexpr int PerRow = 100;
    for (int n = 0; n < faces / FacesOfABlock; ++n) {
        const Point corner{(n % PerRow) * 48.0, (n / PerRow) * 48.0, 0};
        TEntityRec block = InitEntity(EntityKind::Block);
        block.block = {{corner, corner + Point{40, 0, 0}, corner + Point{0, 40, 0}, corner + Point{0, 0, 60}}};
        ent_add(block);
    }
}

void LookAtTheCorner(Drawing& drawing) {
    SavedViewRec view = view_getcurr(drawing);
    view_calcpara(view, {2400, 2400, 0}, radians(-30), radians(30), 0);
    view_setcurr(view, Redraw::No);
    drawing.Vars().hide.clipToWindow = false;
}

TModeRec LayersOn() {
    TModeRec mode = mode_init();
    mode_lyr(mode, Scan::LayersOn);
    return mode;
}

void HiddenLinesPerFace(benchmark::State& state) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(
        state, 3,
        [&](int faces) {
            drawing = std::move(*NewDrawing());
            const ScopedDrawing current(*drawing);
            FillWithBlocks(faces);
            LookAtTheCorner(*drawing);
            HideStore store;
            const double ms = CpuMilliseconds([&] {
                static_cast<void>(entitiesTo3DPolygons(*drawing, LayersOn(), {}, store, {.quiet = true}));
                benchmark::DoNotOptimize(RemoveHiddenLines(store, std::nullopt));
            });
            return ms / faces;
        },
        2'000, 20'000);
}

// Triangles of the same size on screen, laid over the window again and again as there are more of them.
void FillWithTriangles(int count, const Box& window) {
    constexpr int Across = 50, Up = 40;
    const Point cell{(window.max.x - window.min.x) / Across, (window.max.y - window.min.y) / Up, 0};
    for (int n = 0; n < count; ++n) {
        const Point corner = window.min + Point{(n % Across) * cell.x, (n / Across % Up) * cell.y, double(n / 2000)};
        TEntityRec triangle = InitEntity(EntityKind::Polygon);
        triangle.polygon.count = 3;
        triangle.polygon.vertices[0] = corner;
        triangle.polygon.vertices[1] = corner + Point{cell.x * 2, 0, 0};
        triangle.polygon.vertices[2] = corner + Point{0, cell.y * 2, 0};
        ent_add(triangle);
    }
}

void ShadingPerTriangle(benchmark::State& state) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(
        state, 1.5,
        [&](int triangles) {
            drawing = std::move(*NewDrawing());
            const ScopedDrawing current(*drawing);
            const View view = CurrentView(*drawing);
            FillWithTriangles(triangles, view.window);
            ZBuffer buffer = ViewBuffer(view);
            const double ms =
                CpuMilliseconds([&] { static_cast<void>(ShadeView(*drawing, view, LayersOn(), buffer)); });
            return ms / triangles;
        },
        10'000, 100'000);
}

// Each conversion starts from memory, and the median of many pairs counts, for the reasons that SolidFillEachEntity
// gives.
void ViewImagePerEntity(benchmark::State& state) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, 1.5, [&](int lines) {
        drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        for (int n = 0; n < lines; ++n) {
            TEntityRec line = InitEntity(EntityKind::Line);
            line.line = {{n * 4.0, 0, 0}, {n * 4.0 + 2, 100, 0}};
            ent_add(line);
        }
        const auto layer = NewImageLayer(*drawing);
        const double ms = ColdCpuMilliseconds([&] { static_cast<void>(ConvertViewToLines(*drawing, *layer, {})); });
        return ms / lines;
    });
}

BENCHMARK(HiddenLinesPerFace)->Apply(WholeDrawings);
BENCHMARK(ShadingPerTriangle)->Apply(WholeDrawings);
BENCHMARK(ViewImagePerEntity)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
