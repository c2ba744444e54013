// What door and window styles have in common. A part's `look` is the drawing style of the entities made for it.
#pragma once

#include <string>

#include "arch/styles/style_fields.h"
#include "kernel/records/style.h"

namespace zk {

// One board of a casing or trim.
struct Board {
    bool on = false;
    double thickness = 0;
    double width = 0;
    double extension = 0;  // beyond the jamb boards

    bool operator==(const Board&) const = default;
};

// The boards around an opening: the casing on the outside face, the trim on the inside. A door has none at the sill.
struct Surround {
    TEntityStyleRec look;
    Board head;
    Board jamb;
    Board sill;

    bool operator==(const Surround&) const = default;
};

// Where a part lies in the depth of the wall. Each switch overrules what follows it.
struct WallZone {
    bool flush = true;  // the whole depth
    bool centred = true;
    double depth = 0;
    double offset = 0;
    bool fromInside = false;  // the face that the offset is measured from

    bool operator==(const WallZone&) const = default;
};

struct OpeningHeader {
    bool on = true;
    TEntityStyleRec look{.colour = 14};
    double thickness = 32;
    WallZone zone;

    bool operator==(const OpeningHeader&) const = default;
};

struct OpeningJambs {
    bool on = true;
    TEntityStyleRec look{.colour = 6};
    double thickness = 32;
    bool inside = false;  // they stand within the opening's width, not beside it
    WallZone zone;
    bool inPlan = true;  // only a window can switch this off

    // How far they narrow the opening at each end, and how far they widen the cut through the wall.
    double Intrusion() const { return on && inside ? thickness : 0; }
    double Protrusion() const { return on && !inside ? thickness : 0; }

    bool operator==(const OpeningJambs&) const = default;
};

struct OpeningSill {
    bool on = true;
    TEntityStyleRec look{.colour = 12};
    double thickness = 32;
    double extensionIn = 0;
    double extensionOut = 0;
    double extensionSide = 0;
    bool inPlan = true;  // only a window can switch this off

    bool operator==(const OpeningSill&) const = default;
};

// A symbol that takes the place of a built-in part.
using PartSymbol = StyleSymbol;

struct OpeningStyleRec {
    double height = 0;
    double headHeight = 2560;  // these two say how far above the wall's base a new opening is placed
    double sillHeight = 0;
    bool hasFixedWidth = true;
    double fixedWidth = 1152;
    int open2d = 0;  // how far a new opening stands open: degrees for a door, per cent for a window
    int open3d = 0;

    Surround casing{.look = {.colour = 2}, .head = {true, 32, 112}, .jamb = {true, 32, 112}};
    Surround trim{.look = {.colour = 10}, .head = {true, 24, 72}, .jamb = {true, 24, 72}};
    OpeningHeader header;
    OpeningJambs jambs;
    OpeningSill sill;

    PartSymbol symbol3d;  // for each leaf or sash
    PartSymbol symbol2d;  // for the plan

    // What these two take from the height that is left for leaves and sashes.
    double HeaderDrop() const { return header.on ? header.thickness : 0; }
    double SillRise() const { return sill.on ? sill.thickness : 0; }

    bool operator==(const OpeningStyleRec&) const = default;
};

}  // namespace zk
