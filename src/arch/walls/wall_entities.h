// Turns a wall into the plain entities of its private layer.
#pragma once

#include "arch/walls/wall_shape.h"

namespace zk {

class TZKWalls;

// As its edges lie in the network now; without the model, its plan alone. Empty for a wall without any.
WallShape ShapeOfWall(TZKWalls& wall, bool model = true);

// That shape, and the marks at the ends of its edges.
void AddWallEntities(TZKWalls& wall);

}  // namespace zk
