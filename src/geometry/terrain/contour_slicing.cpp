#include "geometry/terrain/contour_slicing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <numeric>
#include <utility>

#include "geometry/plan/distance.h"

namespace zk {
namespace {

constexpr double LevelTolerance = 0.1;
constexpr double SameEnd = Fuzz;  // in x and y, for a segment's ends
constexpr double SameEndSquared = Fuzz * Fuzz;
constexpr double JoinTolerance = 0.1;  // in x and y, for chaining
constexpr double JoinSquared = 0.01;
constexpr double KeyCell = 1e-6;  // segments that are the same lie in the same cells of this size

bool Coincide(Point a, Point b) {
    return std::abs(a.x - b.x) <= SameEnd && std::abs(a.y - b.y) <= SameEnd && dist2sq(a, b) <= SameEndSquared;
}

bool Joins(Point a, Point b) {
    return std::abs(a.x - b.x) <= JoinTolerance && std::abs(a.y - b.y) <= JoinTolerance && dist2sq(a, b) <= JoinSquared;
}

std::int64_t Cell(double value, double size) { return std::llround(std::floor(value / size)); }

}  // namespace

std::optional<int> ContourLevels::SegmentIndex::FindOrAdd(const Key& key, int segment) {
    if (2 * (held_ + 1) > slots_.size()) Grow();
    Slot& slot = SlotOf(key);
    if (slot.segment >= 0) return slot.segment;
    slot = {key, segment};
    ++held_;
    return std::nullopt;
}

ContourLevels::SegmentIndex::Slot& ContourLevels::SegmentIndex::SlotOf(const Key& key) {
    std::uint64_t hash = 0;
    for (const std::int64_t part : key) hash = (hash ^ static_cast<std::uint64_t>(part)) * 0x9E3779B97F4A7C15;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash >> shift_;; at = (at + 1) & mask) {
        if (slots_[at].segment < 0 || slots_[at].key == key) return slots_[at];
    }
}

void ContourLevels::SegmentIndex::Grow() {
    std::vector<Slot> held = std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(2 * slots_.size(), 16)));
    shift_ = 64 - std::countr_zero(slots_.size());
    for (const Slot& slot : held) {
        if (slot.segment >= 0) SlotOf(slot.key) = slot;
    }
}

double LevelAtOrBelow(double height, double base, double increment) {
    double level = base + std::floor((height - base) / increment) * increment;
    if (level > height) level -= increment;
    if (level + increment <= height) level += increment;
    return level;
}

bool ContourLevels::SliceTriangle(std::span<const Point> corners, double base, double increment) {
    if (corners.size() < 3) return false;
    double zmin = corners[0].z;
    double zmax = corners[0].z;
    for (const Point p : corners) {
        zmin = std::min(zmin, p.z);
        zmax = std::max(zmax, p.z);
    }
    const int n = static_cast<int>(corners.size());
    std::vector<Point> cuts;  // of the level, kept for the next
    for (double level = LevelAtOrBelow(zmin, base, increment); level <= zmax; level += increment) {
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                if (corners[i].z == level && corners[j].z == level) AddSegment(corners[i], corners[j]);
            }
        }
        cuts.clear();
        for (const Point p : corners) {
            if (p.z == level) cuts.push_back(p);
        }
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                const Point a = corners[i];
                const Point b = corners[j];
                if (!((a.z < level && level < b.z) || (a.z > level && level > b.z))) continue;
                const double t = (level - a.z) / (b.z - a.z);
                cuts.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, level});
            }
        }
        if (cuts.size() == 2) AddSegment(cuts[0], cuts[1]);
    }
    return true;
}

void ContourLevels::AddSegment(Point a, Point b) {
    if (Coincide(a, b)) return;
    int found = -1;
    if (lastLevel_ >= 0 && std::abs(levels_[lastLevel_].height - a.z) <= LevelTolerance) found = lastLevel_;
    for (int i = 0; found < 0 && i < static_cast<int>(levels_.size()); ++i) {
        if (std::abs(levels_[i].height - a.z) <= LevelTolerance) found = i;
    }
    if (found < 0) {
        found = static_cast<int>(levels_.size());
        levels_.push_back({a.z, {}});
        seen_.emplace_back();
    }
    lastLevel_ = found;
    ContourLevel& level = levels_[found];
    // The ends in a fixed order, so that both directions give one key.
    const bool swap = std::make_pair(a.x, a.y) > std::make_pair(b.x, b.y);
    const Point low = swap ? b : a;
    const Point high = swap ? a : b;
    const Key key{Cell(low.x, KeyCell), Cell(low.y, KeyCell), Cell(high.x, KeyCell), Cell(high.y, KeyCell)};
    if (const auto first = seen_[found].FindOrAdd(key, static_cast<int>(level.segments.size()))) {
        const auto& held = level.segments[*first];
        if ((Coincide(held[0], a) && Coincide(held[1], b)) || (Coincide(held[0], b) && Coincide(held[1], a))) return;
    }
    level.segments.push_back({a, b});
}

// The ends of the segments lie in a grid of the join tolerance, so that each end meets only its neighbours. The cells
// are hashed into buckets, and the ends are kept in one row, bucket after bucket: a cell's ends are found in one short
// run, without a block of memory for each cell, and without a sort or a search that a larger terrain would make longer.
std::vector<ContourLine> ChainContours(const ContourLevel& level) {
    const auto& segments = level.segments;
    const int count = static_cast<int>(segments.size());
    std::vector<bool> used(count, false);
    using CellKey = std::pair<std::int64_t, std::int64_t>;  // of x, and of y
    struct CellEnd {
        CellKey cell;
        int end;  // segment * 2 + end
    };
    const auto cellOf = [](Point p) { return CellKey{Cell(p.x, JoinTolerance), Cell(p.y, JoinTolerance)}; };
    // Ends that meet lie in one cell, mostly two to a cell: a bucket for every segment keeps the runs short.
    const std::size_t buckets = std::bit_ceil(static_cast<std::size_t>(count) + 1);
    const auto bucketOf = [mask = buckets - 1](const CellKey& cell) {
        const auto x = static_cast<std::uint64_t>(cell.first), y = static_cast<std::uint64_t>(cell.second);
        return static_cast<std::size_t>(((x * 0x9E3779B97F4A7C15) ^ (y * 0xC2B2AE3D27D4EB4F)) >> 32) & mask;
    };
    const int endCount = 2 * count;
    // Each bucket's count of ends, summed into where it ends; the ends then go in from the last, so that each bucket
    // holds its ends in the order of their number and `bucketStart` comes to say where each bucket starts.
    std::vector<std::uint32_t> bucketStart(buckets + 1, 0);
    for (int e = 0; e < endCount; ++e) ++bucketStart[bucketOf(cellOf(segments[e / 2][e % 2]))];
    std::partial_sum(bucketStart.begin(), bucketStart.end(), bucketStart.begin());
    std::vector<CellEnd> byBucket(endCount);
    for (int e = endCount - 1; e >= 0; --e) {
        const CellKey cell = cellOf(segments[e / 2][e % 2]);
        byBucket[--bucketStart[bucketOf(cell)]] = {cell, e};
    }
    // The highest numbered free segment with an end that joins the point, and which of its ends that is. The cells of
    // the neighbourhood are searched column by column, from the lowest; a segment with both ends near the point gives
    // the end that comes first in that order.
    const auto joining = [&](Point p) -> std::pair<int, int> {
        const auto [cx, cy] = cellOf(p);
        std::pair<int, int> best{-1, 0};
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const CellKey cell{cx + dx, cy + dy};
                const std::size_t bucket = bucketOf(cell);
                for (std::uint32_t i = bucketStart[bucket]; i < bucketStart[bucket + 1]; ++i) {
                    const CellEnd& at = byBucket[i];
                    const int s = at.end / 2;
                    if (at.cell != cell || used[s] || s <= best.first || !Joins(segments[s][at.end % 2], p)) continue;
                    best = {s, at.end % 2};
                }
            }
        }
        return best;
    };

    std::vector<ContourLine> lines;
    for (int last = count - 1; last >= 0; --last) {
        if (used[last]) continue;
        used[last] = true;
        std::deque<Point> chain{segments[last][0], segments[last][1]};
        for (bool joined = true; joined;) {
            joined = false;
            if (const auto [s, end] = joining(chain.front()); s >= 0) {
                used[s] = true;
                chain.push_front(segments[s][1 - end]);
                joined = true;
            } else if (const auto [t, tail] = joining(chain.back()); t >= 0) {
                used[t] = true;
                chain.push_back(segments[t][1 - tail]);
                joined = true;
            }
        }
        ContourLine line;
        if (Joins(chain.front(), chain.back())) {
            chain.pop_back();
            line.closed = true;
        }
        line.points.assign(chain.rbegin(), chain.rend());
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace zk
