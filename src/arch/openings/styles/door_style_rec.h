// Everything that a door is built from. The default values are those of a new style.
#pragma once

#include "arch/openings/styles/opening_parts.h"

namespace zk {

// The numbers of both are stored.
enum class DoorType { Hinged, DoubleHinged, Folding, DoubleFolding, Bypass, Pocket, Overhead };
enum class SwingShape { Arc, Line };

struct DoorStop {
    bool on = true;
    TEntityStyleRec look{.colour = 5};
    double thickness = 16;  // in the plane of the opening
    double width = 24;      // across the wall

    bool operator==(const DoorStop&) const = default;
};

struct DoorLeaf {
    bool on = true;
    TEntityStyleRec look{.colour = 1};
    double thickness = 48;
    bool flush = true;  // overrules the offset
    double offset = 0;
    bool besideSymbol = false;  // it is drawn in plan even when there is a plan symbol

    bool operator==(const DoorLeaf&) const = default;
};

struct DoorSwing {
    bool on = true;
    SwingShape shape = SwingShape::Arc;
    bool matchesLeaf = true;  // overrules the colour
    int colour = 1;

    bool operator==(const DoorSwing&) const = default;
};

struct DoorKnob {
    bool on = true;
    TEntityStyleRec look{.colour = 15};
    double extension = 64;
    double diameter = 40;
    double offset = 80;  // from the edge of the leaf
    double height = 1248;
    bool inside = true;
    bool outside = true;
    PartSymbol symbol;

    bool operator==(const DoorKnob&) const = default;
};

// Of an overhead door.
struct DoorPanels {
    int count = 4;
    double spacing = 4;

    bool operator==(const DoorPanels&) const = default;
};

struct TDoorStyleRec : OpeningStyleRec {
    TDoorStyleRec() {
        height = 2560;
        open2d = 90;
        sill.extensionIn = 32;
        sill.extensionOut = 48;
    }

    DoorType type = DoorType::Hinged;
    DoorStop stop;
    DoorLeaf leaf;
    DoorSwing swing;
    DoorKnob knob;
    DoorPanels panels;

    bool operator==(const TDoorStyleRec&) const = default;
};

// In degrees.
inline constexpr int SquareOpen = 90;

// Only these open further than square.
constexpr bool IsHinged(DoorType type) { return type == DoorType::Hinged || type == DoorType::DoubleHinged; }

}  // namespace zk
