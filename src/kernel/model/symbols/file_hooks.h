// What symbol and layer files ask of the floors above the symbols: the mark of an xref that shows the drawing that
// holds it, and the present form of the hatches of an older file. kernel/model/floor_hooks.cpp sets both before the
// first drawing is made; until then nothing is marked and no hatch is changed, which is right for a file without
// either.
#pragma once

#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

struct SymbolFileHooks {
    // The copy that a layer file takes of such an xref is marked, so that it shows the drawing that the layer is read
    // into. False when the store is full.
    bool (*markSelfXRef)(const TEntityRec& source, TEntityRec& copy) = [](const TEntityRec&, TEntityRec&) {
        return true;
    };
    // Every layer and symbol of the drawing, and the entities from `further` on, if given.
    void (*upgradeHatches)(Drawing& drawing, lgl_addr further) = [](Drawing&, lgl_addr) {};
};

inline SymbolFileHooks& SymbolFileFloorHooks() {
    static SymbolFileHooks hooks;
    return hooks;
}

}  // namespace zk
