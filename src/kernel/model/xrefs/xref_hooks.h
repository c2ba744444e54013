// What an xref asks of the floor that measures entities, which sits above the xrefs: the box of each entity of its
// drawing, which it keeps as its own. kernel/model/floor_hooks.cpp sets it before the first drawing is made; until then
// an entity measures nothing, and an xref keeps only its insertion point.
#pragma once

#include <optional>

#include "geometry/box.h"
#include "kernel/records/entity.h"

namespace zk {

struct XRefHooks {
    // In the coordinates of the entity's drawing; nothing for an entity that shows nothing.
    std::optional<Box> (*measure)(const TEntityRec& ent) = [](const TEntityRec&) { return std::optional<Box>(); };
};

inline XRefHooks& XRefFloorHooks() {
    static XRefHooks hooks;
    return hooks;
}

}  // namespace zk
