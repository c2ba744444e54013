// The small figures that mark points. They have the same size in pixels at every scale.
#pragma once

#include <cstddef>

#include "geometry/shapes.h"
#include "kernel/records/plan_parts.h"

namespace zk {

// No mark reaches farther from its point, in pixels.
inline constexpr int MaxMarkRadius = 6;
// No mark has more sides.
inline constexpr std::size_t MostMarkSides = 4;

// Calls take(Segment) for each side. A style that is not known has no sides. In the header, so that the sides of the
// many marks that a picture draws reach the pen without a call apiece.
template <class Take>
void BuildMarkShape(MarkStyle style, Point at, double pixelSize, Take&& take) {
    // Both figures are given by one corner, in pixels; the others follow by quarter turns.
    const auto turned = [](Point v) { return Point{-v.y, v.x}; };
    const auto loop = [&](Point corner) {
        corner = corner * pixelSize;
        for (int side = 0; side < 4; ++side, corner = turned(corner)) take(Segment{at + corner, at + turned(corner)});
    };
    const auto cross = [&](Point tip) {
        for (const Point arm : {tip * pixelSize, turned(tip) * pixelSize}) take(Segment{at - arm, at + arm});
    };

    switch (style == MarkStyle{} ? MarkStyle::Square : style) {
    case MarkStyle::Square: return loop({1, 1});
    case MarkStyle::Cross: return cross({3, 3});
    case MarkStyle::Diamond: return loop({2, 0});
    case MarkStyle::Dot: return take(Segment{at, at});
    case MarkStyle::LargeDiamond: return loop({5, 0});
    case MarkStyle::LargeCross: return cross({4, 4});
    case MarkStyle::Star: cross({4, 4}); return cross({MaxMarkRadius, 0});
    case MarkStyle::LargeSquare: return loop({3, 3});
    }
}

}  // namespace zk
