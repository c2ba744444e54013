// The 16-bit coordinates of plotters.
#pragma once

#include <optional>

#include "geometry/box.h"
#include "geometry/scalar.h"

namespace zk {

// A drawing's slot. It maps an area onto 0 to 32767 along its longer side.
class WordCoords {
public:
    WordCoords() { SetWordCoordScale({{}, {32000, 32000}}); }

    void SetWordCoordScale(const Box& area) {
        const Point size = area.max - area.min;
        const double longer = std::max(size.x, size.y);
        factor_ = longer > 0 ? Longest / longer : 1;
        extents_ = longer > 0
                       ? Point{std::nearbyint(size.x * Longest / longer), std::nearbyint(size.y * Longest / longer)}
                       : Point{};
        offset_ = extents_ - AtZ(area.max, 0) * factor_;
    }

    // Where the area's upper corner lands.
    Point Extents() const { return extents_; }

    // Nothing for a point beyond what 32 bits hold.
    std::optional<Point> ToWordCoords(Point p) const {
        const Point mapped = AtZ(p, 0) * factor_ + offset_;
        return std::max(mapped.x, mapped.y) <= INT32_MAX ? std::optional(mapped) : std::nullopt;
    }

private:
    static constexpr double Longest = INT16_MAX;

    double factor_ = 1;
    Point extents_;
    Point offset_;
};

}  // namespace zk
