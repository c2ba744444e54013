#include "geometry/terrain/contour_slicing.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <ranges>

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

std::size_t ContourLevels::KeyHash::operator()(const Key& key) const {
    std::size_t hash = 0;
    for (const std::int64_t part : key) hash = hash * 1000003 ^ std::hash<std::int64_t>{}(part);
    return hash;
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
    auto& seen = seen_[found];
    for (auto [at, end] = seen.equal_range(key); at != end; ++at) {
        const auto& held = level.segments[at->second];
        if ((Coincide(held[0], a) && Coincide(held[1], b)) || (Coincide(held[0], b) && Coincide(held[1], a))) return;
    }
    seen.emplace(key, static_cast<int>(level.segments.size()));
    level.segments.push_back({a, b});
}

// The ends of the segments lie in a grid of the join tolerance, so that each end meets only its neighbours. They are
// kept in one sorted row rather than a table of lists, which would take a block of memory for each cell.
std::vector<ContourLine> ChainContours(const ContourLevel& level) {
    const auto& segments = level.segments;
    const int count = static_cast<int>(segments.size());
    std::vector<bool> used(count, false);
    using CellKey = std::pair<std::int64_t, std::int64_t>;  // by x, then y
    struct CellEnd {
        CellKey cell;
        int end;  // segment * 2 + end
    };
    std::vector<CellEnd> ends;
    ends.reserve(2 * static_cast<std::size_t>(count));
    for (int s = 0; s < count; ++s) {
        for (int e = 0; e < 2; ++e)
            ends.push_back({{Cell(segments[s][e].x, JoinTolerance), Cell(segments[s][e].y, JoinTolerance)}, s * 2 + e});
    }
    std::ranges::sort(ends, {}, [](const CellEnd& at) { return std::pair(at.cell, at.end); });
    // The highest numbered free segment with an end that joins the point, and which of its ends that is. The three
    // cells of a column of the neighbourhood lie together in the row, each with its ends in the order of their number.
    const auto joining = [&](Point p) -> std::pair<int, int> {
        const std::int64_t cx = Cell(p.x, JoinTolerance);
        const std::int64_t cy = Cell(p.y, JoinTolerance);
        std::pair<int, int> best{-1, 0};
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            const auto first = std::ranges::lower_bound(ends, CellKey{cx + dx, cy - 1}, {}, &CellEnd::cell);
            const auto last = std::ranges::upper_bound(first, ends.end(), CellKey{cx + dx, cy + 1}, {}, &CellEnd::cell);
            for (const CellEnd& at : std::ranges::subrange(first, last)) {
                const int s = at.end / 2;
                if (used[s] || s <= best.first || !Joins(segments[s][at.end % 2], p)) continue;
                best = {s, at.end % 2};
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
