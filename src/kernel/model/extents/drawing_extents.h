// The extents of many entities: of a search, a layer, a symbol or the whole drawing.
//
// A layer stores its extents. Adding an entity widens them; after a change or a deletion, which may leave them too
// wide, they are measured again when they are next asked for.
#pragma once

#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/symbol.h"

namespace zk {

// Empty when the search finds nothing that has extents.
Box ModeExtents(TModeRec search, ExtentsMode mode);
inline Box extents_mode(TModeRec search) { return ModeExtents(std::move(search), ExtentsMode::Plain); }
// The same, but a search whose walk would find the layers' boxes, were they measured, measures and keeps them first,
// so that the next such search walks nothing while no edit may have made them too wide.
Box ModeExtentsMeasuringLayers(TModeRec search, ExtentsMode mode);

// Measures the layers again; for a plot, only those that are on. Refused in a perspective that is being walked through.
bool MayMeasureExtents(const Drawing& drawing);
void minmax_fixlayers(Drawing& drawing, ExtentsMode mode);
inline void minmax_fixall(Drawing& drawing = CurrentDrawing()) { minmax_fixlayers(drawing, ExtentsMode::Display); }
// The same in any view, and without regard to the clip cube.
void RecomputeLayerExtents(Drawing& drawing);

// Of the layers that are on; the origin alone when there is nothing on them. The second is for plotting.
enum class Recompute : bool { No, Yes };
Box extents_dwg(Drawing& drawing, Recompute recompute = Recompute::No);
Box extents_dwg2(Drawing& drawing, Recompute recompute = Recompute::No);

// Whether a walk of the journal is under way in a drawing whose layers' boxes are, at the walk's end, either put back
// as they were measured or left to be measured anew: widening them by each entity that the walk brings back would be
// work for nothing. Until the walk ends, they then count as possibly too wide.
bool WalkSettlesLayerExtents(Drawing& drawing);

// Measures a symbol's entities into its record, which the caller writes back.
void SymExtentsFix(TSymbolRec& symbol);

}  // namespace zk
