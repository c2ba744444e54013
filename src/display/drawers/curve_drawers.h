// The drawers of smooth curves and of curved surfaces, which show as wire frames.
#pragma once

#include "display/dispatch/drawer.h"

namespace zk {

// Bezier curves and B-splines.
void DrawCurveEnt(const DrawContext& context, const TEntityRec& ent);
void contour_segs(const DrawContext& context, const TEntityRec& ent);

// Cones, truncated cones, tori, domes and surfaces of revolution: rings, and the meridians between them.
void DrawRevolvedEnt(const DrawContext& context, const TEntityRec& ent);
void DrawMeshSurfEnt(const DrawContext& context, const TEntityRec& ent);

}  // namespace zk
