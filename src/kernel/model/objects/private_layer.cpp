#include "kernel/model/objects/private_layer.h"

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/layer_storage.h"

namespace zk {

PrivateLayer::~PrivateLayer() { Clear(); }

Drawing& PrivateLayer::Store() {
    if (Drawing* store = store_.get()) return *store;
    Drawing& store = ObjectIndex(*owner_).GetScratchDrawing();
    store_ = store;
    return store;
}

std::optional<TLayerRec> PrivateLayer::Record() const {
    return layer_ && store_ ? DbGetLayer(*store_, layer_) : std::nullopt;
}

// Each handle is followed once: a build adds many entities.
bool PrivateLayer::Add(TEntityRec& ent, TEntityStyleRec style) {
    Drawing& store = Store();
    if (!layer_) {
        const std::optional<TLayerRec> made = DbNewLayer(store);
        if (!made) return false;
        layer_ = made->addr;
    }
    // During a build the layer is held, and each entity changes it where it is held.
    TLayerRec* const held = HeldLayer(store, layer_);
    std::optional<TLayerRec> read = held ? std::nullopt : DbGetLayer(store, layer_);
    TLayerRec* const layer = held ? held : read ? &*read : nullptr;
    if (!layer) return false;
    extents.reset();

    ent.objectPart = style.objectPart;
    style.material = TranslateMaterialIndex(*owner_, store, style.material);
    const bool added = DbAddEntity(*layer, ent, style,
                                   {.widenExtents = false, .lockChecked = LayerUnlocked(*layer), .watched = false});
    if (!held) DbPutLayerNoUndo(*layer);
    valid_ = true;

    if (added && textureOrigin && ent.objectPart == Representation::Only3d) {
        if (AddAtrToChain(ent, PointAttrib(TextureOriginAttribute, *textureOrigin))) StoreEntityHeaderNoUndo(ent);
    }
    return added;
}

void PrivateLayer::Clear() {
    if (auto layer = Record()) DeleteLayer(*layer, LayerEntities::Delete);
    layer_ = {};
    valid_ = false;
    extents.reset();
}

}  // namespace zk
