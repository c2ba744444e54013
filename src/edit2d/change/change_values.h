// What the change command gives to entities: the properties that are switched on, and the values that they take.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/records/entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

// The properties of the entity page, by their place among the switches.
enum class Property {
    LineType,
    Weight,
    Colour,
    Spacing,
    Overshoot,
    BaseZ,
    TopZ,
    PenStyle,
    PenSpacing,
    Material,
    KeepReadable,  // taken only from a sample, as are the scale, the rotation, the fixed angle and the paper sizes
    Scale,
    Rotation,
    WallStyle,  // a wall, door or window takes the sample's style name
    FixedText,
    PlotSized,
};
inline constexpr int PropertyCount = 16;

// x, y and z scale, then x, y and z rotation.
inline constexpr int MatrixSwitchCount = 6;

struct ChangeValues {
    std::int32_t lineType = 1;
    std::uint8_t weight = 1;
    std::int32_t colour = 1;
    double spacing = DefaultLineSpacing;
    double overshoot = 0;
    double baseZ = 0;
    double topZ = 0;
    double penSpacing = DefaultPenFactor;
    std::uint8_t penStyle = 1;
    std::uint16_t material = 0;
    bool keepReadable = true;  // it and the fixed angle exclude each other
    bool fixedText = false;
    bool plotSized = false;
    Point scale{1, 1, 1};
    Point rotation;

    std::array<bool, PropertyCount> on{};
    std::array<bool, MatrixSwitchCount> matrixOn{};

    bool& On(Property p) { return on[static_cast<int>(p)]; }
    bool On(Property p) const { return on[static_cast<int>(p)]; }
    bool AnySwitchOn() const;
    // One of the switches that only a sample gives, or one of the second page's.
    bool AnyMoreSwitch() const;
};

// The current style and elevations of the drawing, and every switch off.
ChangeValues EntryChangeValues(const TDrawingVars& vars);

// Sets the pen's properties that are switched on: line type, weight, colour, spacing, overshoot, pen style, pen
// spacing and material. The caller writes the entity back.
void ApplyPenChanges(TEntityRec& ent, const ChangeValues& values);

// Sets what is switched on, and writes the entity back. Only the plain properties; the matrix and the style name are
// the caller's.
void ApplyEntityChanges(TEntityRec& ent, const ChangeValues& values);

// The switched scales and rotations of the sample, in a matrix rebuilt as scale, turns about x, y and z, and the old
// translation.
bool KindHasMatrix(EntityKind kind);
void ApplyMatrixChanges(TEntityRec& ent, const ChangeValues& values);

// The sample's properties and elevations; its scale and rotation when it has a matrix.
void TakeSampleValues(const TEntityRec& sample, ChangeValues& values);

}  // namespace zk
