// Polylines moved into other polylines as their voids, and voids moved out again as polylines of their own. The
// vertices change owner; none are copied.
#pragma once

#include <optional>

#include "kernel/records/entity.h"

namespace zk {

// The source becomes the target's last void and goes from its layer. Nothing happens, and false comes back, unless it
// is a polyline without voids of its own, other than the target, and both layers may be changed. The target record is
// read again.
bool AddPolylineAsVoid(TEntityRec& target, const TEntityRec& source);

// The void becomes a closed polyline on the owner's layer, with the owner's style, heights and matrix and the void's
// attributes. Nothing when the layer refuses it.
std::optional<TEntityRec> DetachVoid(TEntityRec& owner, const TEntityRec& hole);

}  // namespace zk
