#include "display/list/spatial_index.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zk {
namespace {

constexpr std::size_t LeafSize = 16;

// The queue may grow with the tree, so that each addition shares the cost of sorting the tree again as much at any
// size.
constexpr std::size_t LongestQueue(std::size_t inTree) { return 4 * LeafSize + inTree / 8; }
// What the queue holds that the grid does not is read whole at each search, so it stays as short as the queue once was.
constexpr std::size_t MostWide(std::size_t inTree) { return 4 * LeafSize + inTree / 128; }

// A box over more cells than this is kept apart from the grid; a search over more reads the queue whole.
constexpr double MostCellsOfABox = 16;
constexpr double MostCellsOfASearch = 256;
// Beyond this the columns and rows of the cells would be no numbers that a box could be told by.
constexpr double FarthestCell = 1e15;
constexpr std::uint32_t NoLink = 0xFFFFFFFF;
constexpr std::uint32_t NoId = 0xFFFFFFFF;
constexpr std::size_t FewestBuckets = 64;
// A sample of the boxes is enough for the middle of their sizes.
constexpr std::size_t MostSampled = 1024;
// Where the boxes are points or slivers, whose middle size is none, so many cells lie across the tree's box.
constexpr double CellsAcrossPoints = 4096;

// A cell by its column and row. Those of cells far apart may share a key, which only makes a search test more boxes.
std::uint64_t CellKey(std::int64_t column, std::int64_t row) {
    return static_cast<std::uint64_t>(column) << 32 ^ static_cast<std::uint32_t>(row);
}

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

std::uint32_t SpatialIndex::IdOf(std::uint32_t number) {
    if (number >= idOf_.size()) idOf_.resize(number + 1, NoId);
    std::uint32_t& id = idOf_[number];
    if (id == NoId) {
        id = static_cast<std::uint32_t>(numberOf_.size());
        numberOf_.push_back(number);
    }
    return id;
}

void SpatialIndex::Add(std::uint32_t number, const PlanBox& box) {
    entries_.push_back({box, IdOf(number)});
    if (cellSize_ > 0) Queue(static_cast<std::uint32_t>(entries_.size() - 1));
}

void SpatialIndex::Clear() {
    entries_.clear();
    numberOf_.clear();
    idOf_.clear();
    nodes_.clear();
    found_.clear();
    inTree_ = 0;
    cellSize_ = 0;
    buckets_.clear();
    links_.clear();
    wide_.clear();
}

void SpatialIndex::Renumber(std::uint32_t from, std::span<const std::uint32_t> numbers) {
    // The numbers are those from `from` on in another order: each gives its id to the one it becomes.
    const std::size_t end = from + numbers.size();
    if (idOf_.size() < end) idOf_.resize(end, NoId);
    const std::vector<std::uint32_t> ids(idOf_.begin() + from, idOf_.begin() + static_cast<std::ptrdiff_t>(end));
    for (std::size_t at = 0; at < numbers.size(); ++at) {
        idOf_[numbers[at]] = ids[at];
        if (ids[at] != NoId) numberOf_[ids[at]] = numbers[at];
    }
}

std::span<const std::uint32_t> SpatialIndex::Find(const PlanBox& area) {
    if (entries_.size() - inTree_ > LongestQueue(inTree_) || wide_.size() > MostWide(inTree_)) {
        inTree_ = entries_.size();
        Build();
        StartGrid();
    }
    found_.clear();
    if (inTree_ > 0) Search(0, std::span(entries_).first(inTree_), area);
    SearchQueue(area);
    std::ranges::sort(found_);
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    return found_;
}

std::size_t SpatialIndex::MemSize() const {
    return std::span(entries_).size_bytes() + std::span(numberOf_).size_bytes() + std::span(idOf_).size_bytes() +
           std::span(nodes_).size_bytes() + std::span(buckets_).size_bytes() + std::span(links_).size_bytes() +
           std::span(wide_).size_bytes();
}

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
        if (entry.box.Overlaps(area)) found_.push_back(numberOf_[entry.id]);
    }
}

void SpatialIndex::StartGrid() {
    buckets_.assign(FewestBuckets, NoLink);
    links_.clear();
    wide_.clear();
    std::vector<double> sizes;
    const std::size_t step = std::max<std::size_t>(1, entries_.size() / MostSampled);
    for (std::size_t at = 0; at < entries_.size(); at += step) {
        const PlanBox& box = entries_[at].box;
        const double size = std::max(box.Width(), box.Height());
        if (std::isfinite(size)) sizes.push_back(size);
    }
    const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
    if (middle != sizes.end()) std::ranges::nth_element(sizes, middle);
    const double size = middle != sizes.end() ? *middle : 0;
    const PlanBox& all = nodes_.empty() ? PlanBox{} : nodes_.front();
    const double extent = std::max(all.Width(), all.Height());
    cellSize_ = size > 0 ? 2 * size : std::isfinite(extent) && extent > 0 ? extent / CellsAcrossPoints : 1;
    gridOrigin_ = std::isfinite(all.left) && std::isfinite(all.bottom) ? Point{all.left, all.bottom} : Point{};
}

std::optional<SpatialIndex::CellSpan> SpatialIndex::CellsOf(const PlanBox& box) const {
    const auto column = [&](double at, double origin) { return std::floor((at - origin) / cellSize_); };
    const double left = column(box.left, gridOrigin_.x), right = column(box.right, gridOrigin_.x);
    const double bottom = column(box.bottom, gridOrigin_.y), top = column(box.top, gridOrigin_.y);
    const auto near = [](double cell) { return std::abs(cell) <= FarthestCell; };
    if (!near(left) || !near(right) || !near(bottom) || !near(top) || left > right || bottom > top) return std::nullopt;
    return CellSpan{static_cast<std::int64_t>(left), static_cast<std::int64_t>(bottom),
                    static_cast<std::int64_t>(right), static_cast<std::int64_t>(top)};
}

std::size_t SpatialIndex::BucketOf(std::uint64_t cell) const {
    return static_cast<std::size_t>((cell * 0x9E3779B97F4A7C15ull) >> 32) & (buckets_.size() - 1);
}

void SpatialIndex::Queue(std::uint32_t entry) {
    const PlanBox& box = entries_[entry].box;
    if (box.IsEmpty()) return;  // found by no search
    const std::optional<CellSpan> cells = CellsOf(box);
    if (!cells || cells->Count() > MostCellsOfABox) {
        wide_.push_back(entry);
        return;
    }
    for (std::int64_t column = cells->left; column <= cells->right; ++column) {
        for (std::int64_t row = cells->bottom; row <= cells->top; ++row) AddLink(CellKey(column, row), entry);
    }
}

void SpatialIndex::AddLink(std::uint64_t cell, std::uint32_t entry) {
    if (links_.size() >= buckets_.size()) {
        buckets_.assign(2 * buckets_.size(), NoLink);
        for (std::uint32_t at = 0; Link & link : links_) {
            std::uint32_t& first = buckets_[BucketOf(link.cell)];
            link.next = std::exchange(first, at++);
        }
    }
    std::uint32_t& first = buckets_[BucketOf(cell)];
    links_.push_back({cell, entry, std::exchange(first, static_cast<std::uint32_t>(links_.size()))});
}

void SpatialIndex::SearchQueue(const PlanBox& area) {
    const std::span queue = std::span(entries_).subspan(inTree_);
    const std::optional<CellSpan> cells = cellSize_ > 0 ? CellsOf(area) : std::nullopt;
    if (!cells || cells->Count() > MostCellsOfASearch) return Scan(queue, area);
    for (std::int64_t column = cells->left; column <= cells->right; ++column) {
        for (std::int64_t row = cells->bottom; row <= cells->top; ++row) {
            const std::uint64_t cell = CellKey(column, row);
            for (std::uint32_t at = buckets_[BucketOf(cell)]; at != NoLink; at = links_[at].next) {
                const Entry& entry = entries_[links_[at].entry];
                if (links_[at].cell == cell && entry.box.Overlaps(area)) found_.push_back(numberOf_[entry.id]);
            }
        }
    }
    for (const std::uint32_t at : wide_) {
        if (entries_[at].box.Overlaps(area)) found_.push_back(numberOf_[entries_[at].id]);
    }
}

}  // namespace zk
