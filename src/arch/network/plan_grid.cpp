#include "arch/network/plan_grid.h"

#include <algorithm>

#include "arch/objects/arch_object.h"
#include "geometry/scalar.h"

namespace zk {
namespace {

constexpr double CellSize = 4096;  // about a small room
constexpr double MostCells = 4096;

// Holds what is too large for cells. No place has this number.
constexpr std::uint64_t Everywhere = 0x8000'0000'8000'0000;

std::int64_t CellNumber(double coordinate) { return real_to_int32(std::floor(coordinate / CellSize)); }

// Nothing when there are too many.
std::optional<std::vector<std::uint64_t>> CellsOf(const Box& box) {
    const std::int64_t left = CellNumber(box.min.x), right = CellNumber(box.max.x);
    const std::int64_t bottom = CellNumber(box.min.y), top = CellNumber(box.max.y);
    if (static_cast<double>(right - left + 1) * static_cast<double>(top - bottom + 1) > MostCells) return std::nullopt;

    std::vector<std::uint64_t> cells;
    for (std::int64_t x = left; x <= right; ++x) {
        for (std::int64_t y = bottom; y <= top; ++y) {
            cells.push_back(static_cast<std::uint64_t>(x) << 32 | static_cast<std::uint32_t>(y));
        }
    }
    return cells;
}

}  // namespace

void PlanGrid::Occupy(TZKArch& arch, const Box& box) {
    for (const Cell cell : CellsOf(box).value_or(std::vector{Everywhere})) {
        if (cells_[&arch].insert(cell).second) occupants_[cell].push_back(&arch);
    }
}

void PlanGrid::Vacate(TZKArch& arch) {
    const auto held = cells_.extract(&arch);
    if (!held) return;
    for (const Cell cell : held.mapped()) {
        std::erase(occupants_[cell], &arch);
        if (occupants_[cell].empty()) occupants_.erase(cell);
    }
}

std::vector<TZKArch*> PlanGrid::Near(const Box& box) const {
    std::vector<TZKArch*> found;
    if (auto cells = CellsOf(box)) {
        cells->push_back(Everywhere);
        for (const Cell cell : *cells) {
            const auto there = occupants_.find(cell);
            if (there != occupants_.end()) found.insert(found.end(), there->second.begin(), there->second.end());
        }
    } else {
        for (const auto& [arch, held] : cells_) found.push_back(arch);
    }
    std::ranges::sort(found, {}, &TZKArch::EntityAddr);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace zk
