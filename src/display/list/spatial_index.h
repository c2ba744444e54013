// Finds the boxes near a place among very many.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "display/list/vertices.h"

namespace zk {

// Adding costs next to nothing: boxes wait in a queue, and are sorted into a tree when the queue grows too long. The
// queue may grow to an eighth of the tree, so that sorting them all again costs each addition the same in a large
// drawing as in a small one, and is found through a grid of square cells meanwhile, so that a search reads about as
// much of it whatever its length.
class SpatialIndex {
public:
    // A number may come again with another box. It is then found at both.
    void Add(std::uint32_t number, const PlanBox& box);
    void Clear();
    // Each number from `from` on becomes the one at its place in `numbers`, its boxes staying where they are.
    void Renumber(std::uint32_t from, std::span<const std::uint32_t> numbers);

    // The numbers whose boxes touch the area, each once and in ascending order, until the next Find: they are kept in
    // a row of the index's own, so that a search makes nothing on the heap.
    std::span<const std::uint32_t> Find(const PlanBox& area);

    std::size_t MemSize() const;
    // The boxes held, those of numbers that came again included.
    std::size_t Count() const { return entries_.size(); }

private:
    // An entry holds its number by an id of its own, so that a renumbering rewrites only the ids of the numbers that
    // change, however many boxes the index holds.
    struct Entry {
        PlanBox box;
        std::uint32_t id;
    };
    // An entry of the queue in one cell of the grid, in the chain of the cells whose keys share a bucket.
    struct Link {
        std::uint64_t cell;
        std::uint32_t entry;
        std::uint32_t next;
    };
    // The cells of the grid that a box covers, by their columns and rows.
    struct CellSpan {
        std::int64_t left, bottom, right, top;

        double Count() const { return (right - left + 1.0) * (top - bottom + 1.0); }
    };

    // The entries are put in the order of their middles along a curve through the area, and a node covers a range
    // of them, its children 2n + 1 and 2n + 2 the halves. The order costs a few passes over the entries, however many.
    void Build();
    PlanBox Bound(std::size_t node, std::span<const Entry> entries);
    void Search(std::size_t node, std::span<const Entry> entries, const PlanBox& area);
    void Scan(std::span<const Entry> entries, const PlanBox& area);

    // The grid's cells are twice as wide as the middle one of the boxes that the tree was last built of.
    void StartGrid();
    std::optional<CellSpan> CellsOf(const PlanBox& box) const;
    std::size_t BucketOf(std::uint64_t cell) const;
    void Queue(std::uint32_t entry);
    void AddLink(std::uint64_t cell, std::uint32_t entry);
    void SearchQueue(const PlanBox& area);

    std::uint32_t IdOf(std::uint32_t number);

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> numberOf_;  // by id
    std::vector<std::uint32_t> idOf_;      // by number, or NoId
    std::size_t inTree_ = 0;               // the entries after these are the queue
    std::vector<PlanBox> nodes_;

    double cellSize_ = 0;  // none while no tree has been built: the queue is then read whole
    Point gridOrigin_;
    std::vector<std::uint32_t> buckets_;  // the first link of each, a power of two of them
    std::vector<Link> links_;
    std::vector<std::uint32_t> wide_;  // entries of the queue that cover too many cells, or a box beyond measure

    std::vector<std::uint32_t> found_;  // what the last Find found
};

}  // namespace zk
