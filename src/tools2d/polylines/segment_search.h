// Which side or vertex of a polyline the user pointed at, in the current view. A pick near the copy of a side at the
// top height counts as well as one near the base.
#pragma once

#include <optional>

#include "kernel/records/entity.h"
#include "kernel/records/vertex.h"

namespace zk {

// The outline or one void: the record that holds the chain, and that is written back after a change.
struct PlineContour {
    TEntityRec owner;  // the polyline, or the void
    bool isVoid = false;

    ChainEnds& Chain() { return owner.polyline.vertices; }
    const ChainEnds& Chain() const { return owner.polyline.vertices; }
    bool Closed() const { return owner.polyline.closed; }
};

// The vertex as stored, in the polyline's own coordinates, and the contour that holds it.
struct PlineHit {
    TPolyvertRec vertex;
    PlineContour contour;
    bool atTop = false;
};

enum class SearchVoids { No, Yes, Only };

// The side nearest to the pick within the pick aperture; the vertex is the one that starts it. The closing side of an
// open contour is no side.
std::optional<PlineHit> FindPlinSegmentAt(const TEntityRec& polyline, Point pick, SearchVoids voids = SearchVoids::Yes);
// The vertex nearest to the pick; the last vertex of an open contour counts.
std::optional<PlineHit> FindPlinVertexAt(const TEntityRec& polyline, Point pick, SearchVoids voids = SearchVoids::Yes);
// The side of the outline, and whether it was found at the top height.
std::optional<PlineHit> FindOutlineSegmentAt(const TEntityRec& polyline, Point pick);

// The outline first, then the voids in their order.
std::vector<PlineContour> PlineContours(const TEntityRec& polyline, SearchVoids voids = SearchVoids::Yes);

// Writes the contour's record back: the polyline or the void.
bool WriteContour(PlineContour& contour);

// The vertices of a contour as they are stored now, the closing vertex's segment ending at the first.
std::vector<TPolyvertRec> ContourVertices(const PlineContour& contour);

}  // namespace zk
