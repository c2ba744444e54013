// Turns a wall into the plain entities of its private layer.
#pragma once

#include "arch/network/edge.h"
#include "arch/walls/wall_shape.h"

namespace zk {

class TZKWalls;

// As its edges lie in the network now; without the model, its plan alone. Empty for a wall without any.
WallShape ShapeOfWall(TZKWalls& wall, bool model = true);
// The same, given the edges that the network lists for it now; with the model, only the box of its bare panels if
// so asked.
WallShape ShapeOfWall(TZKWalls& wall, const TArchEdgeList& edges, bool model, bool boxBarePanels = false);

// That shape, and the marks at the ends of its edges, given those edges.
void AddWallEntities(TZKWalls& wall, const TArchEdgeList& edges);

}  // namespace zk
