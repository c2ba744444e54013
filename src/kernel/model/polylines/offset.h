// The outline that runs at a distance beside another: the offset of a polyline's boundary or of one of its voids.
#pragma once

#include <span>
#include <vector>

#include "kernel/model/polylines/vertices.h"

namespace zk {

// A straight side, or an arc by its bulge.
struct OutlineSegment {
    Point from;
    Point to;
    double bulge = 0;  // tan(sweep / 4), positive anticlockwise
};

// A positive distance lies to the left of the way the outline runs. The sides are joined where they cross, or by a
// line or an arc where they do not; an arc that would shrink to nothing is left out. An open outline keeps its ends.
std::vector<OutlineSegment> OffsetVertexList(std::span<const OutlineSegment> source, bool closed, double distance);

// How far the point lies to the left of the segment; to the right it is negative.
double SegmentSideDistance(const OutlineSegment& segment, Point p);

// The segments of an outline as stored: each vertex with the segment that leaves it.
std::vector<OutlineSegment> OutlineSegments(const VertexRange& outline, bool closed);

// Makes the target's vertices the offset of an outline. Their z is that of the outline's start. False when the store
// is full.
bool OffsetPolyline(std::span<const OutlineSegment> outline, bool closed, TEntityRec& target, double distance);

}  // namespace zk
