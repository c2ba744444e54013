// Asking the processor early for the blocks of entities that a loop is about to read, which lie scattered in memory:
// waiting for each in turn would be most of the cost of a walk.
#pragma once

#include <algorithm>

#include "kernel/store/store.h"

namespace zk {

// A record's blocks usually lie side by side, with its head the highest. Inline, as every prefetch here, since a
// compiler may take a call of it for one without effect.
[[gnu::always_inline]] inline void PrefetchHead(const Block* head, lgl_addr at) {
    constexpr int UsualBlocks = 6;
    const int blocks = std::min<int>(UsualBlocks, at.offset / BlockSize + 1);
    for (int i = 0; i < blocks; ++i) __builtin_prefetch(head - i);
}

// Those of the entity whose head is at the address, where its page is in memory: for a loop over addresses gathered
// before it began. Loads, checks and marks nothing.
[[gnu::always_inline]] inline void PrefetchEntity(TDrawingStore& store, lgl_addr entity) {
    if (const Block* head = BlockRun(store).InMemory(entity)) PrefetchHead(head, entity);
}

}  // namespace zk
