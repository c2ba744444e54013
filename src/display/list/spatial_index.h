// Finds the boxes near a place among very many.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "display/list/vertices.h"

namespace zk {

// Adding costs next to nothing: boxes wait in a queue, and are sorted into a tree when a search finds that too long.
class SpatialIndex {
public:
    // A number may come again with another box. It is then found at both.
    void Add(std::uint32_t number, const PlanBox& box) { entries_.push_back({box, number}); }
    void Clear();

    // The numbers whose boxes touch the area, each once and in ascending order, until the next Find: they are kept in
    // a row of the index's own, so that a search makes nothing on the heap.
    std::span<const std::uint32_t> Find(const PlanBox& area);

    std::size_t MemSize() const;
    // The boxes held, those of numbers that came again included.
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        PlanBox box;
        std::uint32_t number;
    };

    // The entries are put in the order of their middles along a curve through the area, and a node covers a range
    // of them, its children 2n + 1 and 2n + 2 the halves. The order costs a few passes over the entries, however many.
    void Build();
    PlanBox Bound(std::size_t node, std::span<const Entry> entries);
    void Search(std::size_t node, std::span<const Entry> entries, const PlanBox& area);
    void Scan(std::span<const Entry> entries, const PlanBox& area);

    std::vector<Entry> entries_;
    std::size_t inTree_ = 0;  // the entries after these are the queue
    std::vector<PlanBox> nodes_;
    std::vector<std::uint32_t> found_;  // what the last Find found
};

}  // namespace zk
