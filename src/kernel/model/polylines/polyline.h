// Operations on a polyline as a whole, voids included.
#pragma once

#include <vector>

#include "kernel/model/polylines/vertices.h"

namespace zk {

// The polyline's own vertices, then those of each of its voids.
std::vector<VertexRange> Outlines(const TEntityRec& polyline);

// Folds a matrix that keeps the vertical upright into the stored vertices, the elevations and the size of the
// arrowhead, and leaves the identity in the record, which the caller writes back.
void PlineApplyMatrix(TEntityRec& polyline);

enum class ChainOwner { Entity, Void };

// Deletes the vertices and voids of a polyline or surface of revolution that is about to be deleted itself.
void ClearPlineChains(TEntityRec& ent, ChainOwner owner = ChainOwner::Entity);

}  // namespace zk
