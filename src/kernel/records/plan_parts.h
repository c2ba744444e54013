// The parts of the entity record for shapes drawn in plan, which stand between two elevations.
// Angles are radians, anticlockwise from +x. The default values are those of a new entity.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "geometry/angles.h"
#include "geometry/point.h"
#include "kernel/records/address.h"

namespace zk {

inline constexpr int MaxCurvePoints = 20;

// The points of a fixed array that are in use. A count out of range never leads outside the array.
template <class Array>
constexpr auto PointsInUse(Array& points, int count) {
    return std::span(points.data(), std::clamp(count, 0, static_cast<int>(points.size())));
}

enum class MarkStyle : std::int32_t {
    Square = 1,
    Cross = 2,
    Diamond = 3,
    Dot = 4,
    LargeDiamond = 5,
    LargeCross = 6,
    Star = 7,
    LargeSquare = 8,
};

#pragma pack(push, 1)

// A 3D line runs between its points. A line is upright: from.z is its base and to.z its top.
struct LinePart {
    Point from;
    Point to;
};

// A circle always runs from 0 to 2 pi.
struct ArcPart {
    Point centre;  // its z is not stored, and reads as baseZ
    double radius = 0;
    double startAngle = 0;
    double endAngle = TwoPi;
    double baseZ = 0;
    double heightZ = 0;  // the elevation of the top, here and in every other part
};

struct CurvePart {
    std::int32_t order = 4;  // of a B-spline: its degree plus one
    std::int32_t count = 0;
    std::array<Point, MaxCurvePoints> points{};  // control points; their z reads as baseZ
    double baseZ = 0;
    double heightZ = 0;

    std::span<Point> Points() { return PointsInUse(points, count); }
    std::span<const Point> Points() const { return PointsInUse(points, count); }
};

struct MarkerPart {
    Point position;
    Point second;  // stored, but never drawn or transformed
    MarkStyle style = MarkStyle::Square;
    std::int32_t size = 1;
};

struct EllipsePart {
    Point centre;
    Point radii;  // x and y are the semi-axes before rotation
    double startAngle = 0;
    double endAngle = TwoPi;
    double rotation = 0;
    double baseZ = 0;
    double heightZ = 0;
};

struct PolylinePart {
    ChainEnds vertices;
    bool closed = false;
    std::uint8_t reserved = 0;
    double baseZ = 0;
    double heightZ = 0;
    bool hasVoids = false;  // as last stored; the chain is the authority
    bool surface = false;   // a closed outline is a face in 3D even without height
    ChainEnds voids;
    std::int32_t spare = 0;
};

#pragma pack(pop)

}  // namespace zk
