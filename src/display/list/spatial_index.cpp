#include "display/list/spatial_index.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zk {
namespace {

constexpr std::size_t LeafSize = 16;

// The queue may grow with the tree, so that the cost of rebuilding is shared among ever more additions.
constexpr std::size_t LongestQueue(std::size_t inTree) { return 4 * LeafSize + inTree / 128; }

constexpr int CurveOrder = 16;  // the curve passes through 2^16 by 2^16 cells

Point Middle(const PlanBox& box) { return {(box.left + box.right) / 2, (box.bottom + box.top) / 2}; }

// The place of a point of the area along a Hilbert curve through it: points near each other on the curve lie near
// each other in the area, so that a run of boxes in the curve's order has a small box. What lies outside the area,
// or is no number, takes the nearest cell.
std::uint32_t PlaceOnCurve(const PlanBox& area, Point p) {
    constexpr std::uint32_t LastCellMask = (1u << CurveOrder) - 1;
    constexpr double LastCell = LastCellMask;
    const auto cell = [](double at, double low, double extent) {
        const double fraction = extent > 0 ? (at - low) / extent : 0;
        return static_cast<std::uint32_t>(std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0) * LastCell);
    };
    std::uint32_t x = cell(p.x, area.left, area.Width()), y = cell(p.y, area.bottom, area.Height());
    std::uint32_t place = 0;
    // Without a branch, which the processor could not foresee: each quarter's curve is turned so that it joins its
    // neighbours', flipped where it lies to the right below and mirrored about the diagonal where it lies below.
    for (int level = CurveOrder - 1; level >= 0; --level) {
        const std::uint32_t right = (x >> level) & 1, up = (y >> level) & 1;
        place = place << 2 | ((3 * right) ^ up);
        const std::uint32_t flip = (0 - (right & (up ^ 1))) & LastCellMask;
        x ^= flip;
        y ^= flip;
        const std::uint32_t swap = (x ^ y) & (0 - (up ^ 1));
        x ^= swap;
        y ^= swap;
    }
    return place;
}

// Sorts the keys by their bytes from `from` to `to`, the lowest the least, keeping the order of equals: a byte at a
// time, so that the cost grows with the count alone.
void SortByBytes(std::vector<std::uint64_t>& keys, std::size_t from, std::size_t to) {
    std::vector<std::uint64_t> spare(keys.size());
    for (std::size_t byte = from; byte < to; ++byte) {
        const int shift = static_cast<int>(8 * byte);
        std::array<std::size_t, 257> starts{};
        for (const std::uint64_t key : keys) ++starts[((key >> shift) & 0xFF) + 1];
        if (std::ranges::any_of(starts, [&](std::size_t count) { return count == keys.size(); })) continue;
        for (std::size_t digit = 1; digit < starts.size(); ++digit) starts[digit] += starts[digit - 1];
        for (const std::uint64_t key : keys) spare[starts[(key >> shift) & 0xFF]++] = key;
        keys.swap(spare);
    }
}

}  // namespace

void SpatialIndex::Clear() {
    entries_.clear();
    nodes_.clear();
    found_.clear();
    inTree_ = 0;
}

std::span<const std::uint32_t> SpatialIndex::Find(const PlanBox& area) {
    if (entries_.size() - inTree_ > LongestQueue(inTree_)) {
        inTree_ = entries_.size();
        Build();
    }
    found_.clear();
    if (inTree_ > 0) Search(0, std::span(entries_).first(inTree_), area);
    Scan(std::span(entries_).subspan(inTree_), area);
    std::ranges::sort(found_);
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    return found_;
}

std::size_t SpatialIndex::MemSize() const { return std::span(entries_).size_bytes() + std::span(nodes_).size_bytes(); }

void SpatialIndex::Build() {
    PlanBox middles;
    for (const Entry& entry : entries_) middles.Grow(PlanBox::At(Middle(entry.box)));
    std::vector<std::uint64_t> keys;
    keys.reserve(entries_.size());
    for (std::uint32_t at = 0; const Entry& entry : entries_)
        keys.push_back(std::uint64_t{PlaceOnCurve(middles, Middle(entry.box))} << 32 | at++);
    SortByBytes(keys, sizeof(std::uint32_t), sizeof keys.front());
    // With the room the entries had, so that the next Add does not copy them all.
    std::vector<Entry> sorted;
    sorted.reserve(entries_.capacity());
    for (const std::uint64_t key : keys) sorted.push_back(entries_[static_cast<std::uint32_t>(key)]);
    entries_ = std::move(sorted);
    nodes_.clear();
    Bound(0, entries_);
}

PlanBox SpatialIndex::Bound(std::size_t node, std::span<const Entry> entries) {
    PlanBox all;
    if (entries.size() <= LeafSize) {
        for (const Entry& entry : entries) all.Grow(entry.box);
    } else {
        const std::size_t half = entries.size() / 2;
        all = Bound(2 * node + 1, entries.first(half));
        all.Grow(Bound(2 * node + 2, entries.subspan(half)));
    }
    if (node >= nodes_.size()) nodes_.resize(node + 1);
    nodes_[node] = all;
    return all;
}

void SpatialIndex::Search(std::size_t node, std::span<const Entry> entries, const PlanBox& area) {
    if (!nodes_[node].Overlaps(area)) return;
    if (entries.size() <= LeafSize) return Scan(entries, area);
    const std::size_t half = entries.size() / 2;
    Search(2 * node + 1, entries.first(half), area);
    Search(2 * node + 2, entries.subspan(half), area);
}

void SpatialIndex::Scan(std::span<const Entry> entries, const PlanBox& area) {
    for (const Entry& entry : entries) {
        if (entry.box.Overlaps(area)) found_.push_back(entry.number);
    }
}

}  // namespace zk
