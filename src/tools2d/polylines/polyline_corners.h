// A corner of a polyline's outline rounded off or cut, in place: the polyline keeps its voids, attributes, hatch,
// surface, heights and matrix, and the change is one step to undo.
#pragma once

#include "base/message.h"
#include "tools2d/polylines/segment_search.h"

namespace zk {

enum class CornerCut { Fillet, Chamfer };

// The two sides must meet at a vertex of the outline. The picks are points of the view; the first and second lie on
// the sides. Nothing is changed on a failure, which the result names.
std::optional<Msg> CutPolylineCorner(const TEntityRec& polyline, const PlineHit& side1, Point pick1,
                                     const PlineHit& side2, Point pick2, CornerCut cut);

// Some side of some void lies within the pick aperture of the point.
bool PickOnVoid(const TEntityRec& polyline, Point pick);

}  // namespace zk
