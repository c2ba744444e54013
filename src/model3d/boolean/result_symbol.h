// The result of a Boolean operation as a new symbol of 3D polygons.
#pragma once

#include <optional>
#include <string>

#include "base/clock.h"
#include "geometry/solids/solid.h"
#include "kernel/records/symbol.h"
#include "model3d/boolean/solid_sources.h"

namespace zk {

// Coplanar neighbours of one appearance are merged into polygons of at most 36 corners, which take the colour,
// material and layer of their appearance; the symbol's origin lies below the centre of its extents, at the height of
// the list's origin. Nothing when the solid has no face or the store has no room; the solid loses its faces.
std::optional<TSymbolRec> ToSymbol(TZKObject3D& solid, const TPolyInfoList& list, Drawing& drawing);

// "ddmmyyhhmmss" of the moment, with "-2", "-3" and so on when a symbol of the drawing has that name already.
std::string ResultSymbolName(Drawing& drawing, const ClockParts& now);

}  // namespace zk
