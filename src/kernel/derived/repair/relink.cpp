/*
 * Restores damaged chains by walking the links that still hold and rewriting the rest. Layers can
 * be mended from either end with one shared walk, while entities are followed layer by layer from
 * the first. Since each rebuild trusts its starting point, that end must be right beforehand.
 */
#include "kernel/derived/repair/relink.h"

#include "kernel/model/layers/layers.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/store/entity_fields.h"
#include "kernel/store/links.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

using Link = lgl_addr TLayerRec::*;

void RelinkLayers(Drawing& drawing, lgl_addr start, Link onward, Link back, lgl_addr& end) {
    lgl_addr behind;
    for (TLayerRec layer : ChainRange<TLayerRec>(drawing, start, DbGetLayer, onward)) {
        // `behind` starts out null, so the first layer visited gets no back link. A layer is
        // stored only if its link was wrong.
        if (std::exchange(layer.*back, behind) != behind) DbPutLayerNoUndo(layer);
        if (!(layer.*onward)) end = layer.addr;
        behind = layer.addr;
    }
}

void RelinkEntitiesOf(TLayerRec layer) {
    TDrawingStore& store = layer.drawing->Store();
    lgl_addr previous;
    layer.entCount = 0;
    for (const TEntityRec& ent : EntityChain(*layer.drawing, layer.entities.first)) {
        JoinRecords(store, layer.entities, std::exchange(previous, ent.addr), ent.addr);
        stored::Layer.Set(store, ent.addr, layer.addr);
        ++layer.entCount;
        // The recorded last entity ends the walk even if it has a link onward.
        if (ent.addr == layer.entities.last) break;
    }
    // Closes the chain after the last entity reached.
    JoinRecords(store, layer.entities, previous, {});
    DbPutLayerNoUndo(layer);
}

}  // namespace

void RelinkLayersForwards(Drawing& drawing) {
    ChainEnds& chain = drawing.Store().heads.layers;
    RelinkLayers(drawing, chain.first, &TLayerRec::next, &TLayerRec::prev, chain.last);
}

void RelinkLayersBackwards(Drawing& drawing) {
    ChainEnds& chain = drawing.Store().heads.layers;
    RelinkLayers(drawing, chain.last, &TLayerRec::prev, &TLayerRec::next, chain.first);
}

void RelinkLayerTail(Drawing& drawing) {
    const ChainRange<TLayerRec> tail(drawing, drawing.Vars().layers.current, DbGetLayer, &TLayerRec::next);
    // Each layer overwrites the one before, so the last one reached remains.
    for (const TLayerRec& layer : tail) drawing.Store().heads.layers.last = layer.addr;
}

void RelinkEntities(Drawing& drawing) {
    for (const TLayerRec& layer : Layers(drawing)) RelinkEntitiesOf(layer);
}

}  // namespace zk
