// What the records of a replay do in the entities' storage: read an entity, bring a record back, and put it in its
// chain.
#include "kernel/journal/replay.h"

#include "kernel/model/storage/entity_chain.h"
#include "kernel/model/storage/entity_storage.h"

namespace zk {

Neighbours Replay::NeighboursOf(lgl_addr address) {
    const auto [prev, next] = stored::GetLinks(store, address);
    return {Track(prev), Track(next)};
}

std::optional<TEntityRec> Replay::Fetch(TrackedAddress entity) {
    Settle();
    return DbGetEntity(drawing, Find(entity));
}

// The record may come back at another address than it had. Only a success is noted for the tracked
// address; a failure gives the null address, which callers must test before they link.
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
    LinkEntityAfter(store, chain, PreviousAt(place, chain), address);
}

// Finds what to link after. If the old previous is gone but the next is at 40 and its Prev is 25,
// the answer is 25. With both gone, an entity that had a previous goes to the end, and one that
// had none gets null, the head.
lgl_addr Replay::PreviousAt(Neighbours place, const ChainEnds& chain) {
    if (const lgl_addr previous = Find(place.previous)) return previous;
    if (const lgl_addr next = Find(place.next)) return stored::Prev.Get(store, next);
    return place.previous ? chain.last : lgl_addr{};
}

void Replay::Unlink(lgl_addr address, ChainEnds& chain) {
    // Both ends are read from the entity's own links, so this comes before its neighbours are
    // joined. For a sole member both become null.
    if (chain.first == address) chain.first = stored::Next.Get(store, address);
    if (chain.last == address) chain.last = stored::Prev.Get(store, address);
    JoinNeighbours(store, address);
}

Drawing& Replay::Scratch() {
    if (!scratch_) scratch_ = std::make_unique<Drawing>();
    return *scratch_;
}

}  // namespace zk
