// Finds the walls and openings near a place, at a cost that does not grow with the drawing.
#pragma once

#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

#include "geometry/box.h"

namespace zk {

class TZKArch;

class PlanGrid {
public:
    // Adds to the places where the object is found.
    void Occupy(TZKArch& arch, const Box& box);
    void Vacate(TZKArch& arch);

    // All that occupy part of the box and perhaps some more, in the order of their addresses.
    std::vector<TZKArch*> Near(const Box& box) const;

private:
    using Cell = std::uint64_t;

    std::unordered_map<Cell, std::vector<TZKArch*>> occupants_;
    std::unordered_map<TZKArch*, std::set<Cell>> cells_;
};

}  // namespace zk
