// How a figure that a tool has made gets into the current drawing.
#pragma once

#include "engine/polyline/vertex_list.h"
#include "geometry/shapes.h"
#include "kernel/records/entity.h"

namespace zk {

// At the current elevations, and not stored yet.
TEntityRec InitArcEntity(const Arc& arc);

// Draws an entity that has just been added, and gives it the active article if there is one.
void FinishNewFigure(TEntityRec& ent);

// To the current layer in the current style, as a group of its own. The error line says why if that fails.
bool AddFigure(TEntityRec ent);

// The same for a polyline whose vertices are in the coordinates of the view. Only a closed one can be covered.
void AddPolyline(const VertexList& vertices, bool closed, bool covered);

}  // namespace zk
