// Which vertices are the first and the last of each outline. The addresses in its owner do not always tell: the owner
// is written after its vertices have changed, and a walk may restore it before they are back.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "kernel/journal/address_changes.h"
#include "kernel/journal/shapes.h"

namespace zk {

struct TrackedEnds {
    TrackedAddress first;
    TrackedAddress last;

    bool operator==(const TrackedEnds&) const = default;
};

// The vertex at which following a link from this one ends; nil for nil.
lgl_addr ChainEndFrom(TDrawingStore& store, lgl_addr vertex, LinkField link);

class TFirstLastChanges {
public:
    explicit TFirstLastChanges(TAddressChanges& addresses) : addresses_(addresses) {}

    // The vertices that the owner's stored ends stood for when they were written.
    TrackedEnds Resolve(TrackedAddress owner, ChainEnds stored);
    // The owner is being written with these ends.
    TrackedEnds NoteWritten(TrackedAddress owner, ChainEnds ends);

    // An end vertex is deleted, which its owner does not know yet.
    void NoteLost(TrackedAddress vertex) { lost_.try_emplace(vertex.recorded, vertex); }
    void ForgetLost(lgl_addr address) { lost_.erase(address); }
    void ForgetLost() { lost_ = {}; }

    // Gives the owner these ends: at once where the vertices exist, and by a later Repair where they do not yet.
    void Restore(TDrawingStore& store, TrackedAddress owner, EndFields fields, TrackedEnds ends);
    void Repair(TDrawingStore& store);
    // At the end of a walk. Where unrecorded edits have given an outline other ends, its owner gets those.
    void Verify(TDrawingStore& store);

private:
    struct Outline {
        TrackedAddress owner;
        TrackedEnds ends;
        ChainEnds stored;
        EndFields fields{};  // known once it has been restored
    };

    // False while a vertex is missing.
    bool Write(TDrawingStore& store, Outline& outline) const;

    TAddressChanges& addresses_;
    std::unordered_map<std::uint32_t, Outline> outlines_;  // by the identity of the owner
    std::unordered_set<std::uint32_t> waiting_;
    std::unordered_set<std::uint32_t> unverified_;
    std::unordered_map<lgl_addr, TrackedAddress> lost_;
};

}  // namespace zk
