// The first block of every entity of a drawing, for the walks that judge an entity by its kind or its set bits alone
// and would otherwise read each record whole.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/records/address.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity_kind.h"

namespace zk {

struct EntityHead {
    lgl_addr addr;
    lgl_addr layer;
    EntityKind kind;
    std::uint32_t selectionBits;
};

// The entities of all layers, layer by layer in the order of their chains, as Entities(drawing) meets them. A chain
// ends at the first link to a block that is not in use; one that runs in a circle raises DbError::ChainLoops.
std::vector<EntityHead> EntityHeads(Drawing& drawing);

}  // namespace zk
