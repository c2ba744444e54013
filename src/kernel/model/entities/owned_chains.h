// The chains whose ends an entity's record holds besides its attributes: the vertices of a polyline or a surface of
// revolution, and the voids of a polygon, a slab or a polyline.
#pragma once

#include "kernel/records/entity.h"

namespace zk {

// Null for a kind that has no such chain.
ChainEnds* VertexChainOf(TEntityRec& ent);
const ChainEnds* VertexChainOf(const TEntityRec& ent);

ChainEnds* VoidChainOf(TEntityRec& owner);
const ChainEnds* VoidChainOf(const TEntityRec& owner);

}  // namespace zk
