// One frame of the 3D viewer against the bare fill of its triangles: projecting and lighting them must cost little
// beside filling them, so that orbiting a large model stays smooth.
#include "display/register.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/storage/new_entity.h"
#include "ratios.h"
#include "view3d/viewer/face_model.h"
#include "view3d/viewer/model_render.h"

namespace zk::bench {
namespace {

constexpr int Faces = 50'000;
constexpr int TrianglesOfABlock = 12;
constexpr int Width = 800;
constexpr int Height = 600;
constexpr int Frames = 10;

// Blocks in rows of a hundred, of three heights, as the storeys of a district.
FaceModel District(Drawing& drawing, int faces) {
    std::vector<TEntityRec> blocks;
    for (int n = 0; n < faces / TrianglesOfABlock + 1; ++n) {
        const Point corner{(n % 100) * 480.0, (n / 100) * 480.0, 0};
        const double height = 300.0 * (1 + n % 3);
        TEntityRec block = InitEntity(EntityKind::Block);
        block.block = {{corner, corner + Point{400, 0, 0}, corner + Point{0, 400, 0}, corner + Point{0, 0, height}}};
        ent_add(block);
        blocks.push_back(block);
    }
    return CollectFaces(drawing, blocks);
}

void Viewer(benchmark::State& state, int faces) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    const ScopedDrawing current(*drawing);
    const FaceModel model = District(*drawing, faces);
    const ModelLook look{.background = {0, 0, 0}};
    const OrbitCamera start = Fitted(Facing({}, StandardView::Isometric), model.box, Width, Height);

    BestTime frame, fill;
    double slowest = 0;
    for ([[maybe_unused]] const auto round : state) {
        for (int n = 0; n < Frames; ++n) {
            const OrbitCamera camera = Orbited(start, 10.0 * n, 2.0 * n);
            // The yardstick: the same triangles, projected beforehand, filled in one colour.
            std::vector<std::array<Point, 3>> projected;
            projected.reserve(model.triangles.size());
            for (const ModelTriangle& triangle : model.triangles) {
                projected.push_back({camera.OnScreen(triangle.a, Width, Height),
                                     camera.OnScreen(triangle.b, Width, Height),
                                     camera.OnScreen(triangle.c, Width, Height)});
            }
            fill.Take([&] {
                ZBuffer buffer(Width, Height, look.background);
                for (const auto& [a, b, c] : projected) buffer.FillTriangle(a, b, c, {200, 200, 200});
                benchmark::DoNotOptimize(buffer.Covered());
            });
            double ms = 0;
            frame.Take([&] {
                ms = CpuMilliseconds([&] {
                    const ZBuffer buffer = RenderModel(model, camera, look, Width, Height);
                    benchmark::DoNotOptimize(buffer.Covered());
                });
            });
            slowest = std::max(slowest, ms);
        }
    }
    state.counters["faces"] = double(model.triangles.size());
    state.counters["frameMs"] = frame.Milliseconds();
    ReportRatio(state, frame.Milliseconds(), fill.Milliseconds(), 1.5);
}

BENCHMARK_CAPTURE(Viewer, Orbit, Faces)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
