// What the 3D change gives to entities: the values that are switched on, and the kinds that take each.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/records/entity.h"

namespace zk {

inline constexpr int MaxDivisions3d = 36;

struct Change3d {
    enum class Value {
        LineType,
        Weight,
        Colour,
        Spacing,
        Overshoot,
        Divisions,
        SecondDivisions,
        ContourValue,
        Closed,
        Material
    };
    static constexpr int ValueCount = 10;

    std::int32_t lineType = 1;
    std::uint8_t weight = 1;
    std::int32_t colour = 1;
    double spacing = DefaultLineSpacing;
    double overshoot = 0;
    int divisions = DefaultDivisions;        // of a full turn
    int secondDivisions = DefaultDivisions;  // across: a dome's latitude, a torus's tube, a mesh's v
    double contourValue = 1;                 // the stiffness of a 3D curve
    bool closed = false;                     // round shapes capped; a surface of revolution capped or open
    std::uint16_t material = 0;

    std::array<bool, ValueCount> on{};

    bool& On(Value v) { return on[static_cast<int>(v)]; }
    bool On(Value v) const { return on[static_cast<int>(v)]; }
};

// A typed number of facets, kept between the drawing's fewest and 36.
int ClampDivisions(int typed, int minimum);

// Sets what is switched on, where the entity's kind has it. The caller writes the entity back.
void ApplyChange3d(TEntityRec& ent, const Change3d& change);

}  // namespace zk
