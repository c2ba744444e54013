#include "display/list/spatial_index.h"

namespace zk {
namespace {

constexpr std::size_t LeafSize = 16;

// The queue may grow with the tree, so that the cost of rebuilding is shared among ever more additions.
constexpr std::size_t LongestQueue(std::size_t inTree) { return 4 * LeafSize + inTree / 128; }

}  // namespace

void SpatialIndex::Clear() {
    entries_.clear();
    nodes_.clear();
    inTree_ = 0;
}

std::vector<std::uint32_t> SpatialIndex::Find(const PlanBox& area) {
    if (entries_.size() - inTree_ > LongestQueue(inTree_)) {
        inTree_ = entries_.size();
        Build(0, entries_);
    }
    std::vector<std::uint32_t> found;
    if (inTree_ > 0) Search(0, std::span(entries_).first(inTree_), area, found);
    Scan(std::span(entries_).subspan(inTree_), area, found);
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::size_t SpatialIndex::MemSize() const { return std::span(entries_).size_bytes() + std::span(nodes_).size_bytes(); }

void SpatialIndex::Build(std::size_t node, std::span<Entry> entries) {
    PlanBox all;
    PlanBox corners;
    for (const Entry& entry : entries) {
        all.Grow(entry.box);
        corners.Grow(PlanBox::At({entry.box.left, entry.box.bottom}));
    }
    if (node >= nodes_.size()) nodes_.resize(node + 1);
    nodes_[node] = all;
    if (entries.size() <= LeafSize) return;

    const std::size_t half = entries.size() / 2;
    const auto side = corners.Width() > corners.Height() ? &PlanBox::left : &PlanBox::bottom;
    std::ranges::nth_element(entries, entries.begin() + half, {}, [=](const Entry& entry) { return entry.box.*side; });
    Build(2 * node + 1, entries.first(half));
    Build(2 * node + 2, entries.subspan(half));
}

void SpatialIndex::Search(std::size_t node, std::span<const Entry> entries, const PlanBox& area,
                          std::vector<std::uint32_t>& found) const {
    if (!nodes_[node].Overlaps(area)) return;
    if (entries.size() <= LeafSize) return Scan(entries, area, found);
    const std::size_t half = entries.size() / 2;
    Search(2 * node + 1, entries.first(half), area, found);
    Search(2 * node + 2, entries.subspan(half), area, found);
}

void SpatialIndex::Scan(std::span<const Entry> entries, const PlanBox& area, std::vector<std::uint32_t>& found) {
    for (const Entry& entry : entries) {
        if (entry.box.Overlaps(area)) found.push_back(entry.number);
    }
}

}  // namespace zk
