// What a symbol's entities reach, and the attributes that travel with a symbol when it is made or written back.
#pragma once

#include "geometry/box.h"
#include "kernel/records/entity.h"
#include "kernel/records/symbol.h"

namespace zk {

// The text of the marker that a symbol made of a drawing's xref to itself holds.
inline constexpr std::string_view SelfXRefMarker = "Zandrik Self XRef - DO NOT MODIFY";

// Widens the box by the entities that the current drawing's view would show in plan or in 3D, nested references
// included at the scale of their placement. Both corners are then multiplied by `scale`.
void MeasureSymbolExtents(const TSymbolRec& symbol, bool mode3d, Box& extents, double scale = 1);

// Gives the target the extents of the source's entities on layers limited to plan or to 3D views, as the attributes
// "*MinExt2D" to "*MaxExt3D". Those that the target had are replaced.
void SetSymbolExtentAttribs(const TSymbolRec& source, TSymbolRec& target);

// Appends the source's attributes to the target's, and gives each layer of the target's entities the attributes of
// the layer of the source's entity in the same place.
void CopySymbolAttribsAndLayerAttribs(TSymbolRec& target, const TSymbolRec& source);

// Whether the entity is a reference to a symbol that was made of an xref of a drawing to itself.
bool IsSelfXRefSymbol(const TEntityRec& ent);

}  // namespace zk
