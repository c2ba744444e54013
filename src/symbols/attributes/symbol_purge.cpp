/*
 * Deletes the symbols that nothing uses, and then the symbol layers that are left without a
 * purpose. Use is marked from the entities of all layers; the symbols without a mark are
 * collected, the caller's question is asked, and only then does anything change. The layer chain
 * is repaired link by link as layers leave it.
 */
#include "symbols/attributes/symbol_purge.h"

#include <set>
#include <vector>

#include "kernel/journal/journal.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/store/store.h"
#include "symbols/attributes/messages.h"

namespace zk {

namespace {

std::vector<TLayerRec> SymbolLayers(Drawing& drawing) {
    std::vector<TLayerRec> layers;
    // Remembers the addresses visited, so a chain that runs back into itself ends the walk instead
    // of repeating forever.
    std::set<lgl_addr> seen;
    for (lgl_addr at = EndsOf(drawing, LayerChain::OfSymbols).first; at && seen.insert(at).second;) {
        const std::optional<TLayerRec> layer = DbGetLayer(drawing, at);
        if (!layer) break;
        layers.push_back(*layer);
        at = layer->next;
    }
    return layers;
}

// Joins its neighbours, or moves an end of the chain.
void UnlinkSymbolLayer(Drawing& drawing, const TLayerRec& layer) {
    // A reference to the drawing's own chain ends, so the assignments below change the drawing
    // itself.
    ChainEnds& ends = EndsOf(drawing, LayerChain::OfSymbols);
    if (std::optional<TLayerRec> before = layer.prev ? DbGetLayer(drawing, layer.prev) : std::nullopt) {
        before->next = layer.next;
        DbPutLayer(*before);
    } else {
        ends.first = layer.next;
    }
    if (std::optional<TLayerRec> after = layer.next ? DbGetLayer(drawing, layer.next) : std::nullopt) {
        after->prev = layer.prev;
        DbPutLayer(*after);
    } else {
        ends.last = layer.prev;
    }
}

}  // namespace

int PurgeSymbols(Drawing& drawing, const MayDeleteSymbols& mayDelete) {
    TModeRec everything = mode_init(drawing);
    mode_lyr(everything, Scan::AllLayers);
    // Old marks would keep symbols alive that are no longer used, so they are cleared before the
    // marking.
    sym_clearRef(drawing);
    sym_ref(everything);

    // Starts with every symbol layer; the loop strikes out those on which a remaining symbol has
    // an entity. Entities of doomed symbols do not hold a layer back.
    std::vector<TLayerRec> unused = SymbolLayers(drawing);
    std::vector<TSymbolRec> doomed;
    for (const TSymbolRec& symbol : Symbols(drawing)) {
        if (!symbol.used) {
            doomed.push_back(symbol);
            continue;
        }
        for (const TEntityRec& ent : SymbolEntities(symbol)) {
            std::erase_if(unused, [&ent](const TLayerRec& layer) { return layer.addr == ent.layer; });
        }
    }
    // Asked only when there is something to delete. A refusal leaves the layers alone too, while a
    // drawing without unused symbols still has its layers tidied.
    if (!doomed.empty() && mayDelete && !mayDelete()) return 0;
    for (const TSymbolRec& symbol : doomed) DeleteSymbol(symbol);

    const Unrecorded quiet(drawing);
    // Out of the chain, and its blocks back to the store; a layer that may not change stays where it is.
    for (const TLayerRec& layer : unused) {
        // Read again because unlinking one layer rewrites its neighbours. In a chain A, B, C with
        // A and B unused, removing A clears B's link back; the copy of B in the list would still
        // point to A.
        std::optional<TLayerRec> fresh = DbGetLayer(drawing, layer.addr);
        if (!fresh || !MayChangeLayer(drawing, fresh->addr)) continue;
        UnlinkSymbolLayer(drawing, *fresh);
        DeleteLayer(*fresh, LayerEntities::Delete);
    }
    return static_cast<int>(doomed.size());
}

int PurgeSymbolsClearingUndo(Drawing& drawing) {
    return PurgeSymbols(drawing, [&drawing] { return drawing.Journal().ConfirmClear(msg::PurgeClearsUndo); });
}

}  // namespace zk
