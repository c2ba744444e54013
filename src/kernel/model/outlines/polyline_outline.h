// The segments of a polyline as figures.
#pragma once

#include <vector>

#include "base/function_ref.h"
#include "kernel/model/polylines/segments.h"

namespace zk {

// An arc that does not bulge is straight.
inline bool IsArcSegment(const TPolyvertRec& vertex) { return vertex.segment == SegmentKind::Arc && vertex.bulge != 0; }

// The angle that an arc segment sweeps, negative when it turns clockwise.
double SweepAngle(const TPolyvertRec& vertex);

// Where the chords of a segment end, in its own direction. `divisions` counts those of a full turn.
std::vector<Point> ChordEnds(const TPolyvertRec& vertex, int divisions);

// The vertices of the outline and then of each void, without the last one of a chain that is open.
void ForEachPolylineSegment(const TEntityRec& polyline, FunctionRef<void(const TPolyvertRec&)> visit);

// A line or an arc between the polyline's elevations, in the polyline's coordinates. Only its geometry is filled in.
enum class ArcsAs : bool { Chords, Arcs };
TEntityRec SegmentEntity(const TEntityRec& polyline, const TPolyvertRec& vertex, ArcsAs arcs = ArcsAs::Arcs);

}  // namespace zk
