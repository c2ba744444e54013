// Where a network keeps its edges: each stays where it was made until it goes, and is found by its id.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "arch/network/edge.h"

namespace zk {

class EdgePool {
public:
    // Unlinked, unowned and in no list, with the id. It takes the room of one that went, where there is one, which
    // keeps the room of its links.
    TArchEdge& Make(EdgeId id);
    // Its room waits for the next that is made.
    void Free(TArchEdge& edge);

    // Null where no edge has the id.
    TArchEdge* Find(EdgeId id) const;
    // For an id that an edge must have: throws otherwise.
    TArchEdge& At(EdgeId id) const;

private:
    std::size_t SlotOf(EdgeId id) const;
    void Index(TArchEdge& edge);
    void Grow();

    std::deque<TArchEdge> edges_;  // which never moves an edge as it grows
    std::vector<TArchEdge*> spare_;
    // The edges by id, open addressed: a power of two of places, at most half taken, each edge in the first free one
    // from the place that its id gives.
    std::vector<TArchEdge*> byId_;
    std::size_t count_ = 0;
};

}  // namespace zk
