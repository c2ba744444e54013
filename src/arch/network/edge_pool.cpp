#include "arch/network/edge_pool.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace zk {

std::size_t EdgePool::SlotOf(EdgeId id) const {
    // Ids are counted up one by one, which the multiplication spreads over the high bits.
    return static_cast<std::size_t>((static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull) >> 32) &
           (byId_.size() - 1);
}

void EdgePool::Grow() {
    const std::vector<TArchEdge*> held =
        std::exchange(byId_, std::vector<TArchEdge*>(std::max<std::size_t>(64, 2 * byId_.size())));
    for (TArchEdge* edge : held) {
        if (edge) Index(*edge);
    }
}

void EdgePool::Index(TArchEdge& edge) {
    const std::size_t mask = byId_.size() - 1;
    std::size_t at = SlotOf(edge.id);
    while (byId_[at]) at = (at + 1) & mask;
    byId_[at] = &edge;
}

TArchEdge& EdgePool::Make(EdgeId id) {
    if (2 * (count_ + 1) > byId_.size()) Grow();
    TArchEdge* edge = nullptr;
    if (spare_.empty()) {
        edge = &edges_.emplace_back();
    } else {
        edge = spare_.back();
        spare_.pop_back();
        EdgeLinks links = std::move(edge->links);
        *edge = {};
        edge->links = std::move(links);
    }
    edge->id = id;
    Index(*edge);
    ++count_;
    return *edge;
}

// Those after it in its run move up where the place that their ids give lies at or before the freed one.
void EdgePool::Free(TArchEdge& edge) {
    const std::size_t mask = byId_.size() - 1;
    std::size_t hole = SlotOf(edge.id);
    while (byId_[hole] != &edge) hole = (hole + 1) & mask;
    byId_[hole] = nullptr;
    for (std::size_t next = (hole + 1) & mask; byId_[next]; next = (next + 1) & mask) {
        const std::size_t home = SlotOf(byId_[next]->id);
        // Whether its home lies cyclically within (hole, next]: then it stays.
        const bool stays = hole < next ? hole < home && home <= next : hole < home || home <= next;
        if (stays) continue;
        byId_[hole] = std::exchange(byId_[next], nullptr);
        hole = next;
    }
    --count_;
    edge.links.clear();
    spare_.push_back(&edge);
}

TArchEdge* EdgePool::Find(EdgeId id) const {
    if (byId_.empty()) return nullptr;
    const std::size_t mask = byId_.size() - 1;
    for (std::size_t at = SlotOf(id); byId_[at]; at = (at + 1) & mask) {
        if (byId_[at]->id == id) return byId_[at];
    }
    return nullptr;
}

TArchEdge& EdgePool::At(EdgeId id) const {
    TArchEdge* edge = Find(id);
    if (!edge) throw std::logic_error("the network has no edge of that id");
    return *edge;
}

}  // namespace zk
