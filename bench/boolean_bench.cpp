// The cost of a Boolean operation for each triangle of its operands, which should grow slowly with their size.
#include <algorithm>
#include <cmath>

#include "geometry/solids/boolean_modeller.h"
#include "ratios.h"

namespace zk::bench {
namespace {

constexpr double Limit = 3;
constexpr int SmallOperand = 200;
constexpr int LargeOperand = 2'000;

// A cube of side 1000 whose faces are grids of squares, of about `triangles` triangles that look outwards.
std::unique_ptr<TZKObject3D> GriddedCube(int triangles, Point corner) {
    const int cells = std::max(1, static_cast<int>(std::lround(std::sqrt(triangles / 12.0))));
    const double step = 1000.0 / cells;
    auto solid = std::make_unique<TZKObject3D>();
    // Each face by its corner and two edges whose cross product points outwards.
    const Point faces[6][3] = {
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const auto& [origin, u, v] : faces) {
        for (int i = 0; i < cells; ++i) {
            for (int j = 0; j < cells; ++j) {
                const auto at = [&](int di, int dj) {
                    return corner + origin * 1000 + u * (step * (i + di)) + v * (step * (j + dj));
                };
                solid->AddTriangle(at(0, 0), at(1, 0), at(1, 1), 0);
                solid->AddTriangle(at(0, 0), at(1, 1), at(0, 1), 0);
            }
        }
    }
    return solid;
}

// The second cube is moved along a slant, so that its faces cut the first's squares at odd places.
void BooleanPerTriangle(benchmark::State& state) {
    TimeInPairs(
        state, Limit,
        [](int triangles) {
            auto a = GriddedCube(triangles, {0, 0, 0});
            auto b = GriddedCube(triangles, {433.3, 271.7, 517.9});
            SolidProgress progress;
            return CpuMilliseconds([&] {
                       (void)CombineSolids(BooleanOperation::Difference, std::move(a), std::move(b), progress);
                   }) /
                   (2 * triangles);
        },
        SmallOperand, LargeOperand);
}

BENCHMARK(BooleanPerTriangle)->Apply(WholeDrawings);

}  // namespace
}  // namespace zk::bench
