/*
 * Nodes live in one vector, and a node's place there is its index, which parents and children use
 * to point at each other. A change runs down through the descendants first and then up through the
 * ancestors, so that a parent's tick follows from those of its direct children.
 */
#include "plot/batch/tick_tree.h"

#include <algorithm>

namespace zk {

int TickTree::Add(std::string text, int parent, Tick tick) {
    const int place = static_cast<int>(nodes_.size());
    nodes_.push_back({std::move(text), tick, parent, {}});
    if (parent >= 0) {
        nodes_.at(parent).children.push_back(place);
        // The new child can change its parent: one that was on and gets a first child that is off
        // becomes off.
        Recount(parent);
    }
    return place;
}

void TickTree::Click(int node) { Set(node, TickOf(node) == Tick::On ? Tick::Off : Tick::On); }

void TickTree::Set(int node, Tick tick) {
    PushDown(node, tick);
    if (const int parent = nodes_.at(node).parent; parent >= 0) Recount(parent);
}

void TickTree::PushDown(int node, Tick tick) {
    nodes_.at(node).tick = tick;
    for (const int child : nodes_.at(node).children) PushDown(child, tick);
}

void TickTree::Recount(int node) {
    for (int at = node; at >= 0; at = nodes_.at(at).parent) {
        const auto& children = nodes_.at(at).children;
        const auto all = [&](Tick tick) {
            return std::ranges::all_of(children, [&](int child) { return nodes_.at(child).tick == tick; });
        };
        // Without children both tests would hold and give On; the callers pass only nodes that
        // have a child.
        nodes_.at(at).tick = all(Tick::On) ? Tick::On : all(Tick::Off) ? Tick::Off : Tick::Partly;
    }
}

std::vector<int> TickTree::TopNodes() const {
    std::vector<int> tops;
    for (int node = 0; node < Size(); ++node) {
        if (nodes_.at(node).parent < 0) tops.push_back(node);
    }
    return tops;
}

int TickTree::TickedLeaves() const {
    return static_cast<int>(
        std::ranges::count_if(nodes_, [](const Node& node) { return node.children.empty() && node.tick == Tick::On; }));
}

}  // namespace zk
