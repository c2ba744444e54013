// A box with its faces parallel to the axes: extents, windows and clip volumes.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>

#include "geometry/point.h"

namespace zk {

// The faces belong to the box. The default box is empty: it contains and overlaps nothing until it has grown.
struct Box {
    static constexpr double Far = std::numeric_limits<double>::max();

    Point min{Far, Far, Far};
    Point max{-Far, -Far, -Far};

    // The smallest box that holds the points.
    static constexpr Box Around(std::span<const Point> points) {
        Box box;
        for (const Point p : points) box.Grow(p);
        return box;
    }
    static constexpr Box Around(std::initializer_list<Point> points) { return Around(std::span(points)); }

    constexpr bool operator==(const Box&) const = default;

    constexpr bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    constexpr Point Size() const { return IsEmpty() ? Point{} : max - min; }
    constexpr Point Centre() const { return pnt_mean(min, max); }

    constexpr void Grow(Point p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }

    constexpr void Grow(const Box& other) {
        if (other.IsEmpty()) return;
        Grow(other.min);
        Grow(other.max);
    }

    // With a margin on every side. An empty box stays empty.
    [[nodiscard]] constexpr Box Inflated(double margin) const {
        const Point by{margin, margin, margin};
        return IsEmpty() ? *this : Box{min - by, max + by};
    }

    constexpr bool ContainsInPlan(Point p) const {
        return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
    }
    constexpr bool ContainsInPlan(const Box& other) const {
        return ContainsInPlan(other.min) && ContainsInPlan(other.max);
    }
    constexpr bool Contains(Point p) const { return ContainsInPlan(p) && min.z <= p.z && p.z <= max.z; }
    constexpr bool Contains(const Box& other) const { return Contains(other.min) && Contains(other.max); }

    constexpr bool OverlapsInPlan(const Box& other) const {
        return std::max(min.x, other.min.x) <= std::min(max.x, other.max.x) &&
               std::max(min.y, other.min.y) <= std::min(max.y, other.max.y);
    }
    constexpr bool Overlaps(const Box& other) const {
        return OverlapsInPlan(other) && std::max(min.z, other.min.z) <= std::min(max.z, other.max.z);
    }
};

// The box between two opposite corners, unless it has no width or no height in plan.
inline std::optional<Box> box_normalize(Point a, Point b) {
    if (std::abs(a.x - b.x) < Fuzz || std::abs(a.y - b.y) < Fuzz) return std::nullopt;
    return Box::Around({a, b});
}

}  // namespace zk
