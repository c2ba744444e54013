/*
 * Keeps, by owner, the tracked identities of an outline's two end vertices beside the addresses
 * last put into that owner. Restore queues the owner after writing it; Repair retries those whose
 * vertices were missing, and Verify checks the result against the chain's own links. Resolve reads
 * the same table, so an entry must match what its owner stores.
 */
#include "kernel/journal/first_last_changes.h"

#include "kernel/store/chain_range.h"

namespace zk {

lgl_addr ChainEndFrom(TDrawingStore& store, lgl_addr vertex, LinkField link) {
    if (!vertex) return {};
    ChainGuard guard(store);
    while (const lgl_addr further = link.Get(store, vertex)) guard.Visit(vertex = further);
    return vertex;
}

TrackedEnds TFirstLastChanges::Resolve(TrackedAddress owner, ChainEnds stored) {
    const auto known = outlines_.find(owner.identity);
    // While a vertex is missing, the owner and this entry both hold nil ends, so the match still
    // yields the real vertices.
    if (known != outlines_.end() && known->second.stored == stored) return known->second.ends;

    const auto vertexAt = [this](lgl_addr address) {
        const auto lost = lost_.find(address);
        return lost != lost_.end() ? lost->second : addresses_.Track(address);
    };
    return {vertexAt(stored.first), vertexAt(stored.last)};
}

TrackedEnds TFirstLastChanges::NoteWritten(TrackedAddress owner, ChainEnds ends) {
    const TrackedEnds tracked{addresses_.Track(ends.first), addresses_.Track(ends.last)};
    outlines_[owner.identity] = {owner, tracked, ends};
    // This write supersedes a pending Restore. The new entry has default fields, which Repair and
    // Verify must not write through.
    waiting_.erase(owner.identity);
    unverified_.erase(owner.identity);
    return tracked;
}

void TFirstLastChanges::Restore(TDrawingStore& store, TrackedAddress owner, EndFields fields, TrackedEnds ends) {
    Outline& outline = outlines_[owner.identity] = {owner, ends, {}, fields};
    if (!Write(store, outline)) waiting_.insert(owner.identity);
    unverified_.insert(owner.identity);
}

void TFirstLastChanges::Repair(TDrawingStore& store) {
    std::erase_if(waiting_, [&](std::uint32_t owner) { return Write(store, outlines_.at(owner)); });
}

void TFirstLastChanges::Verify(TDrawingStore& store) {
    std::erase_if(unverified_, [&](std::uint32_t identity) {
        Outline& outline = outlines_.at(identity);
        const lgl_addr owner = addresses_.Translate(outline.owner);
        if (!owner || outline.fields.Get(store, owner) != outline.stored) return true;

        const ChainEnds found{addresses_.Translate(outline.ends.first), addresses_.Translate(outline.ends.last)};
        // One end is enough: in a chain A-B-C with only C found, the walks give A and C.
        const lgl_addr vertex = found.first ? found.first : found.last;
        outline.stored = {ChainEndFrom(store, vertex, stored::Prev), ChainEndFrom(store, vertex, stored::Next)};
        outline.fields.Set(store, owner, outline.stored);
        // Where the ends differ, the owner stays listed for the next Verify.
        return outline.stored == found;
    });
}

bool TFirstLastChanges::Write(TDrawingStore& store, Outline& outline) const {
    const lgl_addr owner = addresses_.Translate(outline.owner);
    if (!owner) return true;

    const ChainEnds found{addresses_.Translate(outline.ends.first), addresses_.Translate(outline.ends.last)};
    const bool whole = found.first && found.last;
    // The pair is never half written: one missing vertex makes both nil.
    outline.stored = whole ? found : ChainEnds{};
    outline.fields.Set(store, owner, outline.stored);
    // Without a tracked first end there is nothing to wait for, so nil ends count as done.
    return whole || !outline.ends.first;
}

}  // namespace zk
