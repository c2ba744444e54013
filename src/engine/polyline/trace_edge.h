// The lines and arcs along which a boundary is traced, and where they meet. All of it lies in plan.
#pragma once

#include <optional>

#include "geometry/plan/circles.h"

namespace zk {

// Places on it are distances from its start. An arc runs anticlockwise, and is less than a full circle.
class TraceEdge {
public:
    explicit TraceEdge(const Segment& line);
    explicit TraceEdge(const Arc& arc);

    const Segment& Ends() const { return ends_; }
    const std::optional<Arc>& AsArc() const { return arc_; }
    double Length() const { return length_; }

    // Where the foot of p is; it can lie before the start or beyond the end.
    double PlaceOf(Point p) const;
    Point At(double place) const;
    bool Covers(Point p, double tolerance) const;

    // The direction of the chord from a place to one that is `step` further on, or back if that is negative.
    double Direction(double place, double step) const;

private:
    Segment ends_;
    std::optional<Arc> arc_;
    double length_;
};

// How near counts as meeting.
struct TraceTolerance {
    double distance;
    double pixelSize;
    bool bridgesGaps = false;  // arcs then also meet what they miss by ten units, or by two degrees at their ends

    static TraceTolerance Exact(double pixelSize) { return {std::min(pixelSize, 1.0), pixelSize}; }
    static TraceTolerance Gaps(double distance, double pixelSize) { return {distance, pixelSize, true}; }
};

Crossings EdgeCrossings(const TraceEdge& a, const TraceEdge& b, const TraceTolerance& tolerance);

}  // namespace zk
