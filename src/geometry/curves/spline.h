// B-splines as exchange files describe them, turned into straight segments.
#pragma once

#include <span>
#include <vector>

#include "geometry/shapes.h"

namespace zk {

struct TSplineDesc {
    std::vector<Point> controlPoints;
    std::vector<Point> fitPoints;  // used only when there are neither control points nor knots
    std::vector<double> knots;     // none for uniform knots, clamped at both ends
    std::vector<double> weights;   // one for each control point; a missing one counts as 1
    int degree = 3;
    bool rational = false;  // whether the weights apply
};

// Ten segments for each span between distinct knots; for degree 1, the control polygon.
// None for a description that is no curve: too few points, a degree or knots that do not fit them, a weight that is not
// positive, or a value that is not finite.
std::vector<Segment> SplineToSegments(const TSplineDesc& spline);

// The cubic spline through the points, with centripetal knots and ends that continue as parabolas.
// A point that repeats the one before it is ignored. Fewer than two distinct points give an empty description.
TSplineDesc InterpolateFitPoints(std::span<const Point> fitPoints);

}  // namespace zk
