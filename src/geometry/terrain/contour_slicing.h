// Contour lines: triangles sliced by level planes at a base height plus whole increments, and the cut segments of each
// level chained into lines.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "geometry/point.h"

namespace zk {

struct ContourLevel {
    double height = 0;
    std::vector<std::array<Point, 2>> segments;
};

// The levels in the order in which they were met. A segment joins the level within 0.1 of its height.
class ContourLevels {
public:
    // False when the triangle has fewer than three corners.
    bool SliceTriangle(std::span<const Point> corners, double base, double increment);
    // A segment of no length, or one that the level holds already either way round, is dropped.
    void AddSegment(Point a, Point b);

    const std::vector<ContourLevel>& Levels() const { return levels_; }

private:
    using Key = std::array<std::int64_t, 4>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::vector<ContourLevel> levels_;
    std::vector<std::unordered_map<Key, int, KeyHash>> seen_;  // for each level, its segments by where they lie
    int lastLevel_ = -1;
};

// The highest level not above the height.
double LevelAtOrBelow(double height, double base, double increment);

struct ContourLine {
    std::vector<Point> points;  // from the chain's last point to its first, as they go into the polyline
    bool closed = false;        // the last point joined the first, and is not repeated
};

// Chains a level's segments whose ends meet within 0.1 in plan into lines, each begun from the last segment left.
std::vector<ContourLine> ChainContours(const ContourLevel& level);

}  // namespace zk
