// The vertices of a polyline that is not in the drawing yet, and the arcs that can continue it.
#pragma once

#include <optional>
#include <vector>

#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/polylines/segments.h"

namespace zk {

struct PolylineVertex {
    Point point;
    double bulge = 0;  // of the segment that leaves it; the last one's leads back to the first

    bool operator==(const PolylineVertex&) const = default;
};
using VertexList = std::vector<PolylineVertex>;

// With the closing segment, and positive when it runs anticlockwise.
double EnclosedArea(const VertexList& vertices);
double OutlinePerimeter(const VertexList& vertices);
// Arcs count as chords, as for a stored polyline.
AreaMoments OutlineMoments(const VertexList& vertices);

// The same closed outline the other way round.
VertexList ReversedOutline(const VertexList& vertices);

// The lines and arcs between the vertices, without the closing segment, in the current style.
std::vector<TEntityRec> SegmentEntities(const VertexList& vertices);

// As a chain of the current drawing, which the caller gives to an entity or frees. A full store keeps no part of it,
// and the error line says so.
std::optional<ChainEnds> StoreVertices(const VertexList& vertices);

// The arcs below start at the last vertex. There is none where the points would make it straight or a full circle.
std::optional<BulgeSegment> ArcSegmentThrough(Point from, Point to, Point through);
// It ends where the ray from the centre meets its circle.
std::optional<BulgeSegment> ArcSegmentAbout(Point from, Point centre, Point towards, Turn turn);
std::optional<BulgeSegment> PlineTangentArc(Point from, double direction, Point to);

// The direction in which the last segment arrives. It takes two vertices.
double PlineEndTangent(const VertexList& vertices);

void AppendArcSegment(VertexList& vertices, const BulgeSegment& arc);

}  // namespace zk
