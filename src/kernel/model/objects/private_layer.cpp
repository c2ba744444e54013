#include "kernel/model/objects/private_layer.h"

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/formed_entity.h"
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
bool PrivateLayer::Add(TEntityRec& ent, TEntityStyleRec style, Completion completion) {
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
    // The texture's origin is an attribute, which only a stored entity can carry.
    const bool textured = textureOrigin && ent.objectPart == Representation::Only3d;
    if (completion == Completion::Finished && !textured && KeepsAllInItsBlocks(ent.kind)) {
        valid_ = true;
        const std::size_t first = blocks_.size();
        if (!DbFormEntity(*layer, ent, style, blocks_)) return false;
        kept_.push_back({.first = static_cast<std::uint32_t>(first),
                         .count = static_cast<std::uint16_t>(blocks_.size() - first),
                         .part = ent.objectPart});
        return true;
    }

    const bool added = DbAddEntity(*layer, ent, style,
                                   {.widenExtents = false, .lockChecked = LayerUnlocked(*layer), .watched = false});
    if (!held) DbPutLayerNoUndo(*layer);
    valid_ = true;
    if (!added) return false;
    kept_.push_back({.stored = ent.addr, .part = ent.objectPart});

    if (textured && AddAtrToChain(ent, PointAttrib(TextureOriginAttribute, *textureOrigin))) {
        StoreEntityHeaderNoUndo(ent);
    }
    return true;
}

bool PrivateLayer::Read(std::size_t index, TEntityRec& over) const {
    const Kept& kept = kept_.at(index);
    if (kept.stored) return DbGetEntityOver(*store_, kept.stored, over);
    return DbReadFormedEntityOver(*store_, std::span<const Block>(blocks_).subspan(kept.first, kept.count), over);
}

bool PrivateLayer::Write(std::size_t index, TEntityRec& ent) {
    const Kept& kept = kept_.at(index);
    extents.reset();
    if (kept.stored) return StoreEntityNoUndo(ent);
    return DbReformEntity(ent, std::span<Block>(blocks_).subspan(kept.first, kept.count));
}

void PrivateLayer::Clear() {
    if (auto layer = Record()) DeleteLayer(*layer, LayerEntities::Delete);
    layer_ = {};
    valid_ = false;
    extents.reset();
    kept_ = {};
    blocks_ = {};
}

}  // namespace zk
