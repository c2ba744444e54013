// Refreshing the objects of entities that have just been read or copied, so that walls and openings find each other.
#pragma once

#include "kernel/records/address.h"
#include "kernel/records/drawing.h"
#include "kernel/records/stamp.h"

namespace zk {

struct TSymbolRec;

// Loads each object again, brings it to the present version and regenerates it, under a fixed update with this stamp.
void RelinkSmartEntitiesInChain(Drawing& drawing, lgl_addr first, Stamp stamp = {});
void RelinkDrawingSmartEntities(Drawing& drawing);

enum class LiveObjects { Keep, Drop };
void RelinkSymbolSmartEntities(const TSymbolRec& symbol, LiveObjects objects);

}  // namespace zk
