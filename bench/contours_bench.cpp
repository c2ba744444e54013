// The cost of contour lines for each triangle of a terrain, which should not grow with the terrain.
#include <cmath>

#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "model3d/terrain/contour_run.h"
#include "ratios.h"

namespace zk::bench {
namespace {

constexpr double Limit = 1.5;
constexpr int SmallTerrain = 2'000;
constexpr int LargeTerrain = 20'000;
constexpr SelectionSet Terrain = SelectionSet::Scratch;
constexpr double Spacing = 384;  // a foot between the points of the grid

// Rolling hills over a square grid, two triangles to a square, all in the selection.
std::unique_ptr<Drawing> Hills(int triangles) {
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    const int cells = static_cast<int>(std::lround(std::sqrt(triangles / 2.0)));
    const auto at = [&](int i, int j) {
        const double x = i * Spacing;
        const double y = j * Spacing;
        return Point{x, y, 2000 * std::sin(x / 5000) * std::cos(y / 7000) + 300 * std::sin(x / 900 + y / 1300)};
    };
    const auto add = [&](Point a, Point b, Point c) {
        TEntityRec triangle = DbInitEntity(*drawing, EntityKind::Polygon);
        triangle.polygon.count = 3;
        triangle.polygon.vertices[0] = a;
        triangle.polygon.vertices[1] = b;
        triangle.polygon.vertices[2] = c;
        ent_add(triangle);
        ssAdd(Terrain, triangle);
    };
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            add(at(i, j), at(i + 1, j), at(i + 1, j + 1));
            add(at(i, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
    return drawing;
}

// Each side starts from memory: the small terrain, just made, would otherwise still lie in the caches and the large one
// no longer, which made the same code seem to grow by a tenth from one run to the next.
void ContoursPerTriangle(benchmark::State& state) {
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(
        state, Limit,
        [&](int triangles) {
            drawing = Hills(triangles);
            const ScopedDrawing current(*drawing);
            TModeRec mode = mode_init(*drawing);
            mode_ss(mode, Terrain);
            TContourSettings settings;
            settings.fromPoints = false;
            settings.increment = 96;  // every 3 inches
            return ColdCpuMilliseconds([&] { (void)RunContours(mode, settings); }) / triangles;
        },
        SmallTerrain, LargeTerrain);
}

BENCHMARK(ContoursPerTriangle)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
