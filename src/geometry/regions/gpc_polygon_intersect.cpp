// The intersection of two polygons, by the Clipper library.
#include <algorithm>
#include <polyclipping/clipper.hpp>

#include "geometry/regions/gpc_polygon.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

// Clipper works on integers. The grid's pitch is a power of two, so round coordinates come back exactly.
class Grid {
public:
    explicit Grid(const Box& extents) {
        constexpr int Bits = 50;  // Clipper finds crossings in doubles, which must hold its integers with room to spare
        const double reach = std::max({-extents.min.x, -extents.min.y, extents.max.x, extents.max.y, Fuzz});
        scale_ = std::ldexp(1.0, Bits - std::ilogb(reach) - 1);
    }

    ClipperLib::Paths PathsOf(const Tgpc_polygon& polygon) const {
        ClipperLib::Paths paths;
        for (const auto& contour : polygon.Contours()) {
            auto& path = paths.emplace_back();
            for (const Point p : contour) path.emplace_back(std::llround(p.x * scale_), std::llround(p.y * scale_));
        }
        return paths;
    }

    Tgpc_polygon PolygonOf(const ClipperLib::Paths& paths) const {
        Tgpc_polygon polygon;
        for (const auto& path : paths) {
            polygon.NewContour();
            for (const auto& p : path) polygon.AddXY(p.X / scale_, p.Y / scale_);
        }
        return polygon;
    }

private:
    double scale_;
};

bool HasFiniteVertices(const Tgpc_polygon& polygon) {
    return std::ranges::all_of(polygon.Contours(),
                               [](const auto& contour) { return std::ranges::all_of(contour, IsFinite); });
}

Tgpc_polygon Intersection(const Tgpc_polygon& a, const Tgpc_polygon& b) {
    if (!HasFiniteVertices(a) || !HasFiniteVertices(b)) return {};
    Box extents = a.GetExtents();
    extents.Grow(b.GetExtents());
    const Grid grid(extents);

    ClipperLib::Clipper clipper;
    clipper.AddPaths(grid.PathsOf(a), ClipperLib::ptSubject, /*Closed=*/true);
    clipper.AddPaths(grid.PathsOf(b), ClipperLib::ptClip, /*Closed=*/true);
    ClipperLib::Paths common;
    if (!clipper.Execute(ClipperLib::ctIntersection, common, ClipperLib::pftEvenOdd)) return {};
    return grid.PolygonOf(common);
}

}  // namespace

void Tgpc_polygon::Intersect(const Tgpc_polygon& other) { *this = Intersection(*this, other); }

}  // namespace zk
