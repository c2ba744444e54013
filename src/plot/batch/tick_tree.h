// The tree of what a batch plots: each node ticked, not ticked, or partly ticked while only some of its children are.
#pragma once

#include <string>
#include <vector>

namespace zk {

enum class Tick { Off = 1, Partly = 2, On = 3 };

class TickTree {
public:
    // The place of the new node. A parent of -1 makes it a top node.
    int Add(std::string text, int parent = -1, Tick tick = Tick::Off);

    // As a click on its box: a node that is off or partly on becomes on, one that is on becomes off. Its children
    // follow, and its ancestors say how many of theirs are on.
    void Click(int node);
    void Set(int node, Tick tick);

    Tick TickOf(int node) const { return nodes_.at(node).tick; }
    const std::string& TextOf(int node) const { return nodes_.at(node).text; }
    const std::vector<int>& ChildrenOf(int node) const { return nodes_.at(node).children; }
    int ParentOf(int node) const { return nodes_.at(node).parent; }  // -1 for a top node
    std::vector<int> TopNodes() const;
    int Size() const { return static_cast<int>(nodes_.size()); }

    // Nodes without children that are on: what the batch will plot.
    int TickedLeaves() const;

private:
    struct Node {
        std::string text;
        Tick tick = Tick::Off;
        int parent = -1;
        std::vector<int> children;
    };

    void PushDown(int node, Tick tick);
    void Recount(int node);

    std::vector<Node> nodes_;
};

}  // namespace zk
