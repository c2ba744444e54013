/*
 * Keeps what a removed record needs to come back: its image, its tracked neighbours and its
 * attributes. Keep takes these from a record without removing it, while Remove also unlinks and
 * frees it. Restore recreates the record and rebuilds its attribute chain, but leaves linking the
 * record itself to the caller.
 */
#include "kernel/journal/snapshot.h"

#include "kernel/model/storage/entity_chain.h"

namespace zk {

void Snapshot::Keep(Replay& replay, lgl_addr address, ChainImage image, const Shape& shape, KeptAttributes attributes) {
    // Empties the voids chain in the image alone, so the record comes back without one.
    if (shape.voids && shape.voids->Get(image).first) shape.voids->Set(image, {});
    place_ = replay.NeighboursOf(address);
    content_.reset(new Content{std::move(image), std::move(attributes)});
}

void Snapshot::Keep(Neighbours place, ChainImage image) {
    place_ = place;
    content_.reset(new Content{std::move(image), {}});
}

void Snapshot::Remove(Replay& replay, lgl_addr address, ChainImage image, ChainEnds& chain, const Shape& shape) {
    place_ = {replay.Track(image.Get(stored::Prev)), replay.Track(image.Get(stored::Next))};  // as the store has them
    replay.Unlink(address, chain);
    replay.Free(address, image);
    content_.reset(new Content{std::move(image), {}});

    if (!shape.attributes) return;
    for (lgl_addr at = shape.attributes->Get(content_->image).first; replay.store.IsAllocated(at);) {
        content_->attributes.push_back({replay.Track(at), ChainImage(replay.store, at)});
        const ChainImage& attribute = content_->attributes.back().image;
        // The next address comes from the image, as the attribute's own blocks are being freed;
        // the exchange moves the loop on and hands Free the old address.
        replay.Free(std::exchange(at, attribute.Get(stored::Next)), attribute);
    }
}

lgl_addr Snapshot::Restore(Replay& replay, TrackedAddress subject, const Shape& shape) {
    if (!content_) return {};
    const lgl_addr address = replay.Recreate(subject, content_->image);
    // The content is kept on this failure, so a later call can try again; after a success it is
    // gone and a second call gives null.
    if (!address) return {};

    ChainEnds attributes;
    for (const Attribute& attribute : content_->attributes) {
        const lgl_addr at = replay.Recreate(attribute.subject, attribute.image);
        if (at) LinkEntityAfter(replay.store, attributes, attributes.last, at);
    }
    // Most records come back with the ends that they went with, none.
    if (shape.attributes && shape.attributes->Get(content_->image) != attributes) {
        // Attributes can come back at new addresses, which makes the ends in the image stale.
        shape.attributes->Set(replay.store, address, attributes);
    }
    content_.reset();
    return address;
}

}  // namespace zk
