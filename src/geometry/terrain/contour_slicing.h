// Contour lines: triangles sliced by level planes at a base height plus whole increments, and the cut segments of each
// level chained into lines.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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
    using Key = std::array<std::int64_t, 4>;  // the cells of a segment's ends, the lower first

    // A level's segments by where they lie: the number of the first segment with each key, in one table of slots
    // that doubles when half full, probed from the slot that the key hashes to.
    class SegmentIndex {
    public:
        // The segment that holds the key already, or none after the key was given to `segment`.
        std::optional<int> FindOrAdd(const Key& key, int segment);

    private:
        struct Slot {
            Key key;
            int segment = -1;  // none: the slot is free
        };
        Slot& SlotOf(const Key& key);
        void Grow();

        std::vector<Slot> slots_;
        int shift_ = 64;  // the bits of a hash that are dropped to give a slot
        std::size_t held_ = 0;
    };

    std::vector<ContourLevel> levels_;
    std::vector<SegmentIndex> seen_;  // for each level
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
