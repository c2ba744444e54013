// Works out the measures of an arc from any that are known.
#pragma once

#include <optional>

#include "geometry/shapes.h"

namespace zk {

// The arc runs clockwise from its start to its end. No angle is normalised.
struct ArcSolverRec {
    std::optional<Point> centre = {};
    std::optional<Point> start = {};
    std::optional<Point> end = {};
    std::optional<Point> tangentPoint = {};  // where the tangents at the ends meet

    std::optional<double> sweep = {};
    std::optional<double> radius = {};
    std::optional<double> tangentLength = {};  // from either end to the tangent point
    std::optional<double> chord = {};
    std::optional<double> length = {};

    std::optional<double> startDirection = {};  // of travel along the arc
    std::optional<double> endDirection = {};
    std::optional<double> startAngle = {};  // as seen from the centre
    std::optional<double> endAngle = {};

    // The same points as an arc that runs anticlockwise, once all is known.
    std::optional<Arc> Solution() const;
};

// With all that follows from what is known. Nothing when that would take a division by zero.
std::optional<ArcSolverRec> ArcSolverPropagate(const ArcSolverRec& known);

}  // namespace zk
