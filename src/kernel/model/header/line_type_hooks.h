// What loading the line types of an older drawing asks of the floor that knows what a drawing uses, which sits above
// the header: the line types that its entities name. kernel/model/floor_hooks.cpp sets it before the first drawing is
// made; until then no entity names one, and only the slots that the caller gives are filled.
#pragma once

#include "base/bits.h"
#include "kernel/records/drawing.h"

namespace zk {

struct LineTypeHooks {
    // Adds to `slots` the line types of the entities of every layer and symbol, and of those from `further` on.
    void (*markUsed)(Drawing& drawing, lgl_addr further, Set256& slots) = [](Drawing&, lgl_addr, Set256&) {};
};

inline LineTypeHooks& LineTypeFloorHooks() {
    static LineTypeHooks hooks;
    return hooks;
}

}  // namespace zk
