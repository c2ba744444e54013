// The drawers of shapes with flat faces.
#pragma once

#include "display/dispatch/drawer.h"

namespace zk {

// Polygons and slabs, each with its voids, and blocks.
void poly_segs_voids(const DrawContext& context, const TEntityRec& ent);
void slab_segs(const DrawContext& context, const TEntityRec& ent);
void box_segs(const DrawContext& context, const TEntityRec& ent);

}  // namespace zk
