#include "kernel/model/layers/removal.h"

#include <utility>

#include "base/settings/program_ini.h"
#include "kernel/journal/journal.h"
#include "kernel/journal/shapes.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layer_hooks.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/records/events.h"
#include "kernel/store/chains.h"
#include "kernel/store/entity_fields.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Points one link of a neighbour at `target`, or the end of the chain where there is no neighbour.
void Bypass(Drawing& drawing, lgl_addr neighbour, lgl_addr TLayerRec::*link, lgl_addr& end, lgl_addr target) {
    if (auto layer = DbGetLayer(drawing, neighbour)) {
        (*layer).*link = target;
        DbPutLayer(*layer);
    } else {
        end = target;
    }
}

void TakeOutOfChain(TLayerRec& layer) {
    Drawing& drawing = *layer.drawing;
    ChainEnds& chain = drawing.Store().heads.layers;
    drawing.Journal().RecordDelLayerDB(layer);
    Bypass(drawing, layer.prev, &TLayerRec::next, chain.first, layer.next);
    Bypass(drawing, layer.next, &TLayerRec::prev, chain.last, layer.prev);
    layer.next = layer.prev = {};
    DbPutLayer(layer);
}

// Whether the entity can go with its blocks alone: it is in no selection set, and has no drawing or object of its own
// that would have to be told.
bool GoesWithItsBlocks(TDrawingStore& store, lgl_addr entity) {
    const EntityKind kind = stored::Kind.Get(store, entity);
    return stored::SelectionBits.Get(store, entity) == 0 && kind != EntityKind::XRef && !IsObjectEntityKind(kind);
}

// A journal that records a deletion finds the entity in the layer's record, which is therefore written after each.
// Where none looks, as in the store of objects' generated entities, the record is read once and written once, and
// each entity is taken from the front of the chain, so that only the next one's link back is mended. The walk ends at
// a link to a block that is not in use, which it has freed itself if the chain runs in a circle.
void ReleaseLayerEntities(Drawing& drawing, lgl_addr address) {
    TLayerRec layer = GetLayerChecked(drawing, address);
    TDrawingStore& store = drawing.Store();
    constexpr ChainErrors errors{DbError::DeletedEntityNotFirst, DbError::DeletedEntityNotLast};
    for (lgl_addr entity = layer.entities.first; store.IsAllocated(entity); entity = layer.entities.first) {
        if (GoesWithItsBlocks(store, entity)) {
            RetractEnds(store, layer.entities, entity, errors);
            if (const lgl_addr next = stored::Next.Get(store, entity)) stored::Prev.Set(store, next, {});
            FreeRecordWithAllItOwns(store, entity, Role::Entity);
            Events().entityChanged(drawing, entity, EntityChange::Deleted);
        } else {
            TEntityRec ent = DbGetEntityOrFail(drawing, entity);
            RetractEnds(store, layer.entities, entity, errors);
            ReleaseEntityStorage(ent);
        }
        --layer.entCount;
    }
    DbPutLayer(layer);
}

}  // namespace

bool lyr_clear(TLayerRec& layer) {
    Drawing& drawing = *layer.drawing;
    if (!MayChangeLayer(drawing, layer.addr)) return false;
    const TZKUndoBuf& journal = drawing.Journal();
    if (journal.IsRecording() || journal.IsWalking()) {
        for (TEntityRec ent : EntityChain(drawing, GetLayerChecked(drawing, layer.addr).entities.first)) ent_del(ent);
    } else {
        ReleaseLayerEntities(drawing, layer.addr);
    }
    layer = GetLayerChecked(drawing, layer.addr);
    return true;
}

bool DeleteLayer(TLayerRec& layer, LayerEntities entities) {
    Drawing& drawing = *layer.drawing;
    if (!MayChangeLayer(drawing, layer.addr)) return false;

    layer = GetLayerChecked(drawing, layer.addr);
    // A layer that holds nothing, as most of those that objects generate their entities on, has nothing to take apart:
    // that would only read and write its record again.
    if (!layer.attributes.empty() || !layer.entities.empty()) {
        DelAtrChain(layer);
        DbPutLayer(layer);
        const bool cleared =
            entities == LayerEntities::Delete || Read_Ini_Bool("General", "ClearTerminatedLayers", true);
        if (cleared) lyr_clear(layer);
    }

    drawing.Journal().RecordTermLayer(layer);
    ForgetHeldLayer(drawing, layer.addr);
    FreeBlockChain(drawing.Store(), std::exchange(layer.addr, {}));
    return true;
}

bool lyr_unlink(Drawing& drawing, lgl_addr layer, LayerStorage storage) {
    if (!LayerInStore(drawing, layer)) return false;
    TLayerRec record = GetLayerChecked(drawing, layer);
    if (!lyr_clear(record)) return false;

    TDrawingVars& vars = drawing.Vars();
    if (vars.openings.wallLayer == layer) vars.openings.wallLayer = vars.layers.current;

    const int index = lyr_index(drawing, layer);
    TakeOutOfChain(record);
    if (storage == LayerStorage::Delete) DeleteLayer(record);
    lyr_renumber(drawing);
    lyr_fixrefs(drawing, layer, index);
    return true;
}

int lyr_index(Drawing& drawing, lgl_addr layer) {
    int index = 0;
    for (const TLayerRec& record : Layers(drawing)) {
        ++index;
        if (record.addr == layer) break;
    }
    return index;
}

void lyr_renumber(Drawing& drawing) {
    int number = 0;
    for (TLayerRec layer : Layers(drawing)) {
        if (layer.number != number) {
            layer.number = number;
            DbPutLayer(layer);
        }
        ++number;
    }
}

void lyr_fixrefs(Drawing& drawing, lgl_addr layer, int index) {
    TDrawingVars& vars = drawing.Vars();
    const int removed = index - 1;  // quick views count from 0
    const auto current = DbGetLayer(drawing, vars.layers.current);
    for (QuickView& view : vars.views.quick) {
        if (view.layerPosition == removed) {
            view.layerPosition = current ? current->number : 0;
        } else if (view.layerPosition > removed) {
            --view.layerPosition;
        }
    }
    LayerFloorHooks().leftChain(drawing, layer);
}

}  // namespace zk
