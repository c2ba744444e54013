// The single edits of the polyline editor: vertices inserted, deleted, moved and slid, sides moved, bent and
// straightened, the outline opened and closed. Each works on the stored vertices, in the polyline's own coordinates,
// and takes the polyline off the screen and draws it again.
#pragma once

#include "tools2d/polylines/segment_search.h"

namespace zk {

// A pick of the view on the polyline's plane, in its own coordinates.
Point PlanePoint(const TEntityRec& polyline, Point pick);

// The vertex before the found one and the one before that, and the one after it, round the contour.
struct Neighbours {
    TPolyvertRec beforePrevious;
    TPolyvertRec previous;
    TPolyvertRec found;
    TPolyvertRec next;
};
Neighbours NeighboursOf(const PlineHit& hit);

void InsertPlinVertex(const TEntityRec& polyline, const PlineHit& hit, Point at);
// False when the polyline went with it: an outline keeps at least two vertices, or goes.
bool DeletePlinVertex(const TEntityRec& polyline, const PlineHit& hit);
void MovePlinVertex(const TEntityRec& polyline, const PlineHit& hit, Point to);

// Whether the side and its neighbours are long enough and not parallel; the points in the way are marked.
bool CheckSideMove(const TEntityRec& polyline, const PlineHit& hit);
// The side moves parallel to itself through the point; nothing changes when a neighbour cannot meet it.
bool MovePlinSide(const TEntityRec& polyline, const PlineHit& hit, Point through);
bool CheckVertexSlide(const TEntityRec& polyline, const PlineHit& hit);
// The vertex moves and both its sides keep their directions.
bool SlidePlinVertex(const TEntityRec& polyline, const PlineHit& hit, Point to);

// The side becomes the arc through the point; false when the three points make none.
bool ArcSegmentThrough(const TEntityRec& polyline, const PlineHit& hit, Point through);
void StraightenSegment(const TEntityRec& polyline, const PlineHit& hit);

// Only a polyline without voids. A closed one opens at the side nearest to the pick, an open one loses that side.
bool OpenPlinAtSegment(const TEntityRec& polyline, Point pick);
// False when it was closed already.
bool ClosePolyline(const TEntityRec& polyline);
void ToggleSurfaceFlag(const TEntityRec& polyline);

// A mark at a point until the next redraw.
void MarkPoint(Point at);

}  // namespace zk
