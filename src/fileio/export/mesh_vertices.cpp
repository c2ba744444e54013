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

namespace {

// Past this many cells from the origin a point's place in its cell is no longer sure to a thousandth of a cell.
constexpr double SureCells = 1e9;
// How near the middle of its cell a point must be for the cells on both sides of it to be searched. A match lies at
// most half a cell away, give or take the rounding of the point's place, which is far less than this.
constexpr double NearMiddle = 1e-3;

}  // namespace

MeshVertices::Reach MeshVertices::ReachOf(Point p) const {
    Reach reach;
    const auto along = [&](double v, std::int64_t& cell, int& below, int& above) {
        const double at = v / width_;
        const double whole = std::floor(at);
        if (!std::isfinite(whole) || std::abs(whole) > SureCells) {
            constexpr double Limit = 1e15;  // far beyond any drawing, and safe to convert
            cell = static_cast<std::int64_t>(std::isfinite(whole) ? std::clamp(whole, -Limit, Limit) : 0);
            below = above = 1;
            return;
        }
        cell = static_cast<std::int64_t>(whole);
        const double within = at - whole;  // exact, from 0 to 1
        below = within < 0.5 + NearMiddle ? 1 : 0;
        above = within > 0.5 - NearMiddle ? 1 : 0;
    };
    along(p.x, reach.home.x, reach.below[0], reach.above[0]);
    along(p.y, reach.home.y, reach.below[1], reach.above[1]);
    along(p.z, reach.home.z, reach.below[2], reach.above[2]);
    return reach;
}

int MeshVertices::Add(Point p) {
    // A cell is twice as wide as the tolerance, so any match lies in the point's own cell or, along each axis, in the
    // one beside it on the side of the cell's middle that the point lies.
    const Reach reach = ReachOf(p);
    const Cell& home = reach.home;
    int found = std::numeric_limits<int>::max();
    for (std::int64_t dx = -reach.below[0]; dx <= reach.above[0]; ++dx)
        for (std::int64_t dy = -reach.below[1]; dy <= reach.above[1]; ++dy)
            for (std::int64_t dz = -reach.below[2]; dz <= reach.above[2]; ++dz) {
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
