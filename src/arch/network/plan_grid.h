// Finds the walls and openings near a place, at a cost that does not grow with the drawing.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "arch/network/stable_table.h"
#include "geometry/box.h"

namespace zk {

class TZKArch;

// The cells that an object holds, in order, each once. A wall or an opening holds only a few, which are kept in place,
// so that an open of a plan allocates nothing for them; more go in a row of their own.
class GridCells {
public:
    using Cell = std::uint64_t;
    using value_type = Cell;
    using const_iterator = const Cell*;
    using iterator = const_iterator;

    GridCells() = default;
    // In order, each once.
    explicit GridCells(std::span<const Cell> cells);
    GridCells(const GridCells&) = default;
    GridCells& operator=(const GridCells&) = default;
    // The one moved from is left empty, as a table's room is reused.
    GridCells(GridCells&& other) noexcept;
    GridCells& operator=(GridCells&& other) noexcept;

    const Cell* begin() const { return Data(); }
    const Cell* end() const { return Data() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool operator==(const GridCells& other) const { return std::ranges::equal(*this, other); }
    // In its place among them; false where it is among them already.
    bool Insert(Cell cell);

private:
    static constexpr std::size_t InPlace = 4;
    bool Spilled() const { return size_ > InPlace; }
    const Cell* Data() const { return Spilled() ? more_.data() : inPlace_.data(); }

    std::array<Cell, InPlace> inPlace_{};
    std::size_t size_ = 0;
    std::vector<Cell> more_;  // all of them while there are more than fit in place
};

class PlanGrid {
    using Cell = GridCells::Cell;

public:
    using Cells = GridCells;

    // The cells that a box touches, by their numbers along x and y; Near gives the same for boxes of the same reach.
    struct Reach {
        std::int64_t left = 0, right = -1, bottom = 0, top = -1;
        bool operator==(const Reach&) const = default;
    };
    static Reach ReachOf(const Box& box);

    // Room for as many more objects, and for the cells of a plan of them.
    void Reserve(std::size_t objects);
    // Adds to the places where the object is found.
    void Occupy(TZKArch& arch, const Box& box);
    // Returns the places that it held, which Occupy can give back to it as they were.
    Cells Vacate(TZKArch& arch);
    void Occupy(TZKArch& arch, Cells cells);
    // Holds the object where Occupy would for each of the boxes, in place of where it was. Near then finds the same as
    // after Vacate and an Occupy for each box; where the cells are those that it holds already, nothing moves.
    void Reoccupy(TZKArch& arch, std::span<const Box> boxes);
    bool Occupies(TZKArch& arch) const { return cells_.Find(&arch) != nullptr; }
    // Of the objects that it holds: Near finds none but these.
    std::size_t Count() const { return cells_.Count(); }
    // Whether any object that it holds is not associated, as an opening that waits for a wall: where none is, a wall
    // that comes need not look for one to fit.
    bool HoldsUnassociated() const { return unassociated_ > 0; }
    // Called by an object whose association has just changed, held or not.
    void AssociationChanged(TZKArch& arch);

    // All that occupy part of the box and perhaps some more, in the order of their addresses.
    std::vector<TZKArch*> Near(const Box& box) const { return Near(ReachOf(box)); }
    std::vector<TZKArch*> Near(const Reach& reach) const;
    // The same in place of what `near` held, in its room.
    void Near(const Reach& reach, std::vector<TZKArch*>& near) const;

private:
    void OccupyCell(TZKArch& arch, Cells& held, Cell cell);
    // The cells that it holds of the object: none where it held none, and then it holds the object from now on.
    Cells& Hold(TZKArch& arch);

    StableTable<Cell, std::vector<TZKArch*>> occupants_;
    StableTable<TZKArch*, Cells> cells_;
    std::size_t unassociated_ = 0;  // of the objects in `cells_`
    // What Near gathers, each with its address, which keeps its room from one search to the next.
    mutable std::vector<std::pair<std::uint64_t, TZKArch*>> found_;
    // The cells that Reoccupy works out, in the room of the last.
    std::vector<Cell> wanted_;
};

}  // namespace zk
