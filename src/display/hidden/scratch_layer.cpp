/*
 * Gives a command a layer of its own for scratch entities: the constructor makes and names it, Add
 * fills it, Drain empties it but leaves the layer in place for more, and the destructor deletes
 * it. Changes to the drawing run under an Unrecorded guard, and layer_ stays null when the set-up
 * failed.
 */
#include "display/hidden/scratch_layer.h"

#include <utility>

#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/storage/entity_storage.h"

namespace zk {

ScratchLayer::ScratchLayer(Drawing& drawing) : drawing_(drawing) {
    const Unrecorded unrecorded(drawing);
    auto created = CreateLayer(drawing);
    if (!created) return;
    TLayerRec& layer = *created;
    CopyLayerSettings(CurrentLayerRec(drawing), layer);
    layer.on = true;
    layer.lock = LayerLock::Unlocked;  // a locked current layer is no reason to refuse scratch entities
    lyr_put(layer);
    if (!StoreLayerNameAt(drawing, layer.addr, ScratchLayerName)) {
        // The layer that could not be named is taken out again, and layer_ stays null, so that Add
        // refuses.
        lyr_unlink(drawing, layer.addr, LayerStorage::Delete);
        return;
    }
    layer_ = layer.addr;
}

ScratchLayer::~ScratchLayer() {
    if (!layer_) return;
    const Unrecorded unrecorded(drawing_);
    lyr_unlink(drawing_, layer_, LayerStorage::Delete);
}

bool ScratchLayer::Add(TEntityRec& ent, const TEntityStyleRec& style) {
    const Unrecorded unrecorded(drawing_);
    const bool added = layer_ && AddEntityToLayer(drawing_, ent, style, layer_);
    holdsEntities_ = holdsEntities_ || added;
    return added;
}

void ScratchLayer::Drain(FunctionRef<void(const TEntityRec&)> take) {
    // The flag falls before the walk, so a second Drain without an Add in between does nothing.
    if (!std::exchange(holdsEntities_, false)) return;
    const auto layer = DbGetLayer(drawing_, layer_);
    if (!layer || !layer->entities.first) return;
    for (const TEntityRec& ent : EntityChain(drawing_, layer->entities.first)) take(ent);
    const Unrecorded unrecorded(drawing_);
    TLayerRec emptied = *layer;
    lyr_clear(emptied);
}

}  // namespace zk
