#include "arch/network/plan_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "arch/objects/arch_object.h"
#include "kernel/records/address.h"

namespace zk {
namespace {

constexpr double CellSize = 4096;  // about a small room
constexpr double MostCells = 4096;
// What the few cells around a wall hold together, with an object that spans several counted in each.
constexpr std::size_t UsualNear = 64;
// What a room holds: room for as many is taken at the first, rather than grown one by one.
constexpr std::size_t UsualOccupants = 16;

// Holds what is too large for cells. No place has this number.
constexpr std::uint64_t Everywhere = 0x8000'0000'8000'0000;

// As real_to_int32(std::floor(coordinate / CellSize)) gives it, NaN in cell 0 and what lies beyond the outermost cells
// in them, without a call for each rounding: every insert and search takes four.
std::int64_t CellNumber(double coordinate) {
    constexpr double Outermost = std::numeric_limits<std::int32_t>::max();
    const double cells = coordinate / CellSize;
    if (std::isnan(cells)) return 0;
    const double within = std::clamp(cells, -Outermost, Outermost);
    const auto towardZero = static_cast<std::int64_t>(within);
    return static_cast<double>(towardZero) > within ? towardZero - 1 : towardZero;
}

// Hands each cell of the reach to `take`, unless there are too many: false then, and none is handed.
bool ForEachCellOf(const PlanGrid::Reach& reach, const auto& take) {
    const auto [left, right, bottom, top] = reach;
    if (static_cast<double>(right - left + 1) * static_cast<double>(top - bottom + 1) > MostCells) return false;

    for (std::int64_t x = left; x <= right; ++x) {
        for (std::int64_t y = bottom; y <= top; ++y)
            take(static_cast<std::uint64_t>(x) << 32 | static_cast<std::uint32_t>(y));
    }
    return true;
}

// In the order of the addresses, as one word each: the page, then the offset, both signed.
std::uint64_t OrderOf(lgl_addr address) {
    constexpr std::uint32_t SignBit = 0x8000'0000;
    return std::uint64_t{static_cast<std::uint32_t>(address.page) ^ SignBit} << 32 |
           (static_cast<std::uint32_t>(address.offset) ^ SignBit);
}

}  // namespace

GridCells::GridCells(std::span<const Cell> cells) : size_(cells.size()) {
    if (Spilled()) {
        more_.assign(cells.begin(), cells.end());
    } else {
        std::ranges::copy(cells, inPlace_.begin());
    }
}

GridCells::GridCells(GridCells&& other) noexcept
    : inPlace_(other.inPlace_), size_(std::exchange(other.size_, 0)), more_(std::move(other.more_)) {
    other.more_.clear();
}

GridCells& GridCells::operator=(GridCells&& other) noexcept {
    inPlace_ = other.inPlace_;
    size_ = std::exchange(other.size_, 0);
    more_ = std::move(other.more_);
    other.more_.clear();
    return *this;
}

bool GridCells::Insert(Cell cell) {
    const Cell* const place = std::lower_bound(begin(), end(), cell);
    if (place != end() && *place == cell) return false;
    const auto at = static_cast<std::size_t>(place - begin());
    if (size_ < InPlace) {
        std::copy_backward(inPlace_.begin() + at, inPlace_.begin() + size_, inPlace_.begin() + size_ + 1);
        inPlace_[at] = cell;
    } else {
        if (size_ == InPlace) more_.assign(inPlace_.begin(), inPlace_.end());
        more_.insert(more_.begin() + static_cast<std::ptrdiff_t>(at), cell);
    }
    ++size_;
    return true;
}

PlanGrid::Reach PlanGrid::ReachOf(const Box& box) {
    return {CellNumber(box.min.x), CellNumber(box.max.x), CellNumber(box.min.y), CellNumber(box.max.y)};
}

// The walls and openings of a plan lie about two to a cell.
void PlanGrid::Reserve(std::size_t objects) {
    constexpr std::size_t ObjectsToACell = 2;
    cells_.Reserve(cells_.Count() + objects);
    occupants_.Reserve(occupants_.Count() + objects / ObjectsToACell);
}

PlanGrid::Cells& PlanGrid::Hold(TZKArch& arch) {
    const std::size_t before = cells_.Count();
    Cells& held = cells_.Obtain(&arch);
    if (cells_.Count() > before && !arch.IsAssociated()) ++unassociated_;
    return held;
}

void PlanGrid::AssociationChanged(TZKArch& arch) {
    if (!cells_.Find(&arch)) return;
    if (arch.IsAssociated()) {
        --unassociated_;
    } else {
        ++unassociated_;
    }
}

void PlanGrid::Occupy(TZKArch& arch, const Box& box) {
    Cells& held = Hold(arch);
    const auto occupy = [&](Cell cell) { OccupyCell(arch, held, cell); };
    if (!ForEachCellOf(ReachOf(box), occupy)) occupy(Everywhere);
}

void PlanGrid::Occupy(TZKArch& arch, Cells cells) {
    if (cells.empty()) return;
    Cells& held = Hold(arch);
    if (held.empty()) {
        for (const Cell cell : cells) occupants_.Obtain(cell).push_back(&arch);
        held = std::move(cells);
        return;
    }
    for (const Cell cell : cells) OccupyCell(arch, held, cell);
}

void PlanGrid::Reoccupy(TZKArch& arch, std::span<const Box> boxes) {
    const Cells* held = cells_.Find(&arch);
    if (!held || boxes.empty()) {
        Vacate(arch);
        for (const Box& box : boxes) Occupy(arch, box);
        return;
    }
    std::vector<Cell>& wanted = wanted_;
    wanted.clear();
    wanted.reserve(held->size());
    const auto want = [&](Cell cell) {
        if (const auto place = std::ranges::lower_bound(wanted, cell); place == wanted.end() || *place != cell)
            wanted.insert(place, cell);
    };
    for (const Box& box : boxes) {
        if (!ForEachCellOf(ReachOf(box), want)) want(Everywhere);
    }
    if (std::ranges::equal(wanted, *held)) return;
    Vacate(arch);
    Occupy(arch, Cells(wanted));
}

void PlanGrid::OccupyCell(TZKArch& arch, Cells& held, Cell cell) {
    if (!held.Insert(cell)) return;
    std::vector<TZKArch*>& occupants = occupants_.Obtain(cell);
    if (occupants.empty()) occupants.reserve(UsualOccupants);
    occupants.push_back(&arch);
}

// A cell that empties keeps its room: what left it, an erase that an undo reverses, most often comes back.
PlanGrid::Cells PlanGrid::Vacate(TZKArch& arch) {
    Cells* held = cells_.Find(&arch);
    if (!held) return {};
    Cells cells = std::move(*held);
    cells_.Remove(&arch);
    if (!arch.IsAssociated()) --unassociated_;
    for (const Cell cell : cells) std::erase(occupants_.At(cell), &arch);
    return cells;
}

std::vector<TZKArch*> PlanGrid::Near(const Reach& reach) const {
    std::vector<TZKArch*> near;
    Near(reach, near);
    return near;
}

void PlanGrid::Near(const Reach& reach, std::vector<TZKArch*>& near) const {
    // Each with its address, so that the sort compares words in place.
    std::vector<std::pair<std::uint64_t, TZKArch*>>& found = found_;
    found.clear();
    found.reserve(UsualNear);
    const auto take = [&](TZKArch* arch) { found.emplace_back(OrderOf(arch->EntityAddr()), arch); };
    const auto gather = [&](Cell cell) {
        if (const std::vector<TZKArch*>* there = occupants_.Find(cell)) std::ranges::for_each(*there, take);
    };
    if (ForEachCellOf(reach, gather)) {
        gather(Everywhere);
    } else {
        cells_.ForEach([&](TZKArch* arch, const Cells&) { take(arch); });
    }
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    near.clear();
    near.reserve(found.size());
    for (const auto& [order, arch] : found) near.push_back(arch);
}

}  // namespace zk
