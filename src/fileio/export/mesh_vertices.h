// The shared vertices of a mesh: corners that lie closer together than a tolerance become one.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/point.h"

namespace zk {

class MeshVertices {
public:
    explicit MeshVertices(double tolerance) : width_(2 * tolerance), squared_(tolerance * tolerance) {}

    // The number of the vertex, from 0: of the lowest that lies within the tolerance, or of a new one.
    int Add(Point p);

    const std::vector<Point>& Points() const { return points_; }

private:
    struct Cell {
        std::int64_t x, y, z;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const;
    };

    // The cell that a point lies in, and along each axis whether the cells below and above it may hold a match.
    struct Reach {
        Cell home;
        std::array<int, 3> below, above;
    };
    Reach ReachOf(Point p) const;

    double width_;  // of a cell
    double squared_;
    std::vector<Point> points_;
    std::unordered_map<Cell, std::vector<int>, CellHash> grid_;
};

}  // namespace zk
