// The geometry of the segment that leaves a vertex.
#pragma once

#include <optional>

#include "geometry/shapes.h"
#include "kernel/model/polylines/vertices.h"

namespace zk {

// The sweep runs from the direction of the first point to that of the second, whichever way the segment turns.
struct BulgeArc {
    Circle circle;
    Sweep sweep;
    bool anticlockwise = true;

    // The same points as an arc that runs anticlockwise, as arcs do.
    Arc ToArc() const;
};

// The bulge must not be 0.
BulgeArc PvertBulgeToArc(Point from, Point to, double bulge);
inline BulgeArc PvertBulgeToArc(const TPolyvertRec& vertex) {
    return PvertBulgeToArc(vertex.point, vertex.nextPoint, vertex.bulge);
}

struct BulgeSegment {
    Point from;
    Point to;
    double bulge = 0;
};

// Both turns lead from the start of the arc to its end: the clockwise one round the rest of the circle.
enum class Turn : bool { Clockwise, Anticlockwise };
BulgeSegment ArcToPvertBulge(const Arc& arc, Turn turn = Turn::Anticlockwise);

// The segment as a line or an arc, not stored yet.
TEntityRec polyvert2ent(const TPolyvertRec& vertex);
// A line, an arc or a marker as a vertex, not stored yet.
std::optional<TPolyvertRec> ent2polyvert(const TEntityRec& ent, Turn turn = Turn::Anticlockwise);

// Distances are squared, and measured in plan.
double disfrompolyvert(const TPolyvertRec& vertex, Point p);

enum class HiddenSegments : bool { Skip, Include };

// Of equally near segments, the earliest. The closing segment counts.
std::optional<TPolyvertRec> PlineNearestVertex(const VertexRange& vertices, Point p,
                                               HiddenSegments hidden = HiddenSegments::Skip);
// Infinite when there is no segment.
double PlineNearestDistance(const VertexRange& vertices, Point p, HiddenSegments hidden = HiddenSegments::Skip);

}  // namespace zk
