#include "fileio/export/mesh_vertices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zk {

std::size_t MeshVertices::CellHash::operator()(const Cell& c) const {
    const auto mix = [](std::uint64_t h, std::int64_t v) {
        return (h ^ static_cast<std::uint64_t>(v)) * 0x100000001B3ull;
    };
    return static_cast<std::size_t>(mix(mix(mix(0xCBF29CE484222325ull, c.x), c.y), c.z));
}

MeshVertices::Cell MeshVertices::CellOf(Point p) const {
    const auto index = [&](double v) {
        const double cell = std::floor(v / tolerance_);
        constexpr double Limit = 1e15;  // far beyond any drawing, and safe to convert
        return static_cast<std::int64_t>(std::isfinite(cell) ? std::clamp(cell, -Limit, Limit) : 0);
    };
    return {index(p.x), index(p.y), index(p.z)};
}

int MeshVertices::Add(Point p) {
    // A cell is as wide as the tolerance, so any match lies in one of the 27 around the point's own.
    const Cell home = CellOf(p);
    int found = std::numeric_limits<int>::max();
    for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy)
            for (std::int64_t dz = -1; dz <= 1; ++dz) {
                const auto cell = grid_.find({home.x + dx, home.y + dy, home.z + dz});
                if (cell == grid_.end()) continue;
                for (const int index : cell->second) {
                    const Point d = points_[index] - p;
                    if (index < found && d.x * d.x + d.y * d.y + d.z * d.z < squared_) found = index;
                }
            }
    if (found != std::numeric_limits<int>::max()) return found;
    points_.push_back(p);
    grid_[home].push_back(static_cast<int>(points_.size() - 1));
    return static_cast<int>(points_.size() - 1);
}

}  // namespace zk
