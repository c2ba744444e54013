// What the 3D change gives to entities: the values that are switched on, and the kinds that take each. The pen's
// properties are the plan change's.
#pragma once

#include <array>
#include <cstdint>

#include "edit2d/change/change_values.h"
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

    ChangeValues pen;  // line type, weight, colour, spacing, overshoot and material, with their switches
    int divisions = DefaultDivisions;        // of a full turn
    int secondDivisions = DefaultDivisions;  // across: a dome's latitude, a torus's tube, a mesh's v
    double contourValue = 1;                 // the stiffness of a 3D curve
    bool closed = false;                     // round shapes capped; a surface of revolution capped or open

    std::array<bool, ValueCount> on{};  // of the values that are not the pen's

    bool& On(Value v);
    bool On(Value v) const { return const_cast<Change3d&>(*this).On(v); }
};

// A typed number of facets, kept between the drawing's fewest and 36.
int ClampDivisions(int typed, int minimum);

// Sets what is switched on, where the entity's kind has it. The caller writes the entity back.
void ApplyChange3d(TEntityRec& ent, const Change3d& change);

}  // namespace zk
