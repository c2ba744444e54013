// The bare wire frame of a plain entity: no line types, weights, hatches, arrowheads or marks. It is given in the
// coordinates of whatever holds the entity.
#pragma once

#include <optional>
#include <vector>

#include "base/function_ref.h"
#include "geometry/shapes.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/entity.h"

namespace zk {

// A straight edge with the copy of it that extrusion makes, if any. Risers join their ends.
struct ExtrudedEdge {
    Segment base;
    std::optional<Segment> top = {};
};

// An edge in plan that stands between two elevations.
ExtrudedEdge Upright(const Segment& edge, double baseZ, double topZ);

// Of a line, 3D line, polygon, slab or block, with its voids; other kinds have none. Invisible edges count.
void ForEachStraightEdge(const TEntityRec& ent, FunctionRef<void(const ExtrudedEdge&)> visit);

// The chords of a Bezier curve or B-spline at its base, and those of a contour in its own coordinates.
std::vector<Point> CurvePath(const DrawPipe& pipe, const TEntityRec& curve);
std::vector<Point> ContourPath(const ContourPart& contour);

// Of any plain kind, with curves as chords, a text as its box and a dimension as its three lines. Markers and mesh
// surfaces have none.
using SegmentVisitor = FunctionRef<void(const Segment&)>;
void ForEachEdge(const DrawPipe& pipe, const TEntityRec& ent, SegmentVisitor visit);

// The chords of the rings and the meridians between them, in the outline's own coordinates.
struct RoundOutline;
void ForEachRingEdge(const RoundOutline& outline, SegmentVisitor visit);

}  // namespace zk
