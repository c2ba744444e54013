#include "kernel/journal/replay.h"

#include "kernel/model/extents/deferred_extents.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/pipe/draw_mode.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/switches.h"
#include "kernel/records/hooks.h"

namespace zk {
namespace {

void RegenerateObject(Drawing& drawing, lgl_addr entity) {
    if (!IsObjectEntityKind(stored::Kind.Get(drawing.Store(), entity))) return;
    const std::optional<TEntityRec> ent = DbGetEntity(drawing, entity);
    if (TZKEntityObj* object = ent ? ObjectOf(*ent) : nullptr) object->RegenerateFrom(*ent);
}

void NoteOnLayer(Drawing& drawing, lgl_addr entity) {
    const std::optional<TEntityRec> ent = DbGetEntity(drawing, entity);
    std::optional<TLayerRec> layer = ent ? DbGetLayer(drawing, ent->layer) : std::nullopt;
    if (!layer) return;
    if (Switches().widenExtents && !DeferObjectExtents(*ent)) AddEntityToExtents(*ent, *layer);
    layer->changed = true;
    DbPutLayerNoUndo(*layer);
}

}  // namespace

Neighbours Replay::NeighboursOf(lgl_addr address) {
    return {Track(stored::Prev.Get(store, address)), Track(stored::Next.Get(store, address))};
}

lgl_addr Replay::Find(TrackedAddress tracked) const {
    const lgl_addr address = addresses.Translate(tracked);
    return store.IsAllocated(address) ? address : lgl_addr{};
}

std::optional<TEntityRec> Replay::Fetch(TrackedAddress entity) {
    Settle();
    return DbGetEntity(drawing, Find(entity));
}

lgl_addr Replay::Recreate(TrackedAddress tracked, const ChainImage& image) {
    const std::optional<lgl_addr> address = image.Recreate(store);
    if (address) addresses.NoteNewAddress(tracked, *address, life);
    return address.value_or(lgl_addr{});
}

void Replay::Free(lgl_addr address, const ChainImage& image) {
    image.Free(store);
    addresses.NoteRemoved(address);
}

void Replay::Link(lgl_addr address, Neighbours place, ChainEnds& chain) {
    lgl_addr previous = Find(place.previous);
    if (place.previous && !previous) {
        const lgl_addr next = Find(place.next);
        previous = next ? stored::Prev.Get(store, next) : chain.last;
    }
    LinkEntityAfter(store, chain, previous, address);
}

void Replay::Unlink(lgl_addr address, ChainEnds& chain) {
    if (chain.first == address) chain.first = stored::Next.Get(store, address);
    if (chain.last == address) chain.last = stored::Prev.Get(store, address);
    JoinNeighbours(store, address);
}

void Replay::Settle() {
    firstLast.Repair(store);
    AnnounceAll();
}

void Replay::AnnounceAll() {
    const ObjectExtentsDeferral deferral(drawing);
    for (const auto& [entity, change] : std::exchange(unannounced_, {})) {
        const lgl_addr address = Find(entity);
        if (!address) continue;
        RegenerateObject(drawing, address);
        NoteOnLayer(drawing, address);
        Events().entityChanged(drawing, address, change);
    }
}

void Replay::Finish() {
    firstLast.Repair(store);
    firstLast.Verify(store);
    AnnounceAll();
}

void Replay::WalkBegins() {
    BeginObjectExtentsDeferral(drawing);
    drawObjectsLast = true;
}

void Replay::WalkEnded() {
    drawObjectsLast = false;
    EndObjectExtentsDeferral(drawing);
}

void Replay::DrawWaitingObjects(std::optional<TrackedAddress> only) {
    const auto draw = [&](const Drawn& waiting) {
        if (only && !(waiting.entity == *only)) return false;
        const std::optional<TEntityRec> ent = Fetch(waiting.entity);
        if (ent && Hooks().drawEntity)
            Hooks().drawEntity(*ent, static_cast<int>(DrawMode::Draw), waiting.toDisplayList);
        // The last drawing of the walk: its box is measured while its entities are at hand.
        if (ent && !only) WidenDrawnObject(*ent);
        return true;
    };
    if (!only) {
        for (const Drawn& waiting : std::exchange(drawnLast_, {})) draw(waiting);
        return;
    }
    std::erase_if(drawnLast_, draw);
}

Drawing& Replay::Scratch() {
    if (!scratch_) scratch_ = std::make_unique<Drawing>();
    return *scratch_;
}

}  // namespace zk
