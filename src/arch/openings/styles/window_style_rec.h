// Everything that a window is built from. The default values are those of a new style.
#pragma once

#include "arch/openings/styles/opening_parts.h"

namespace zk {

// The numbers of both are stored.
enum class WindowType { Fixed, Casement, Awning, Hopper, DoubleHung, Sliding };
enum class MuntinEdge { Full, Half, None };

struct WindowSash {
    bool on = true;
    TEntityStyleRec look{.colour = 5};
    double thickness = 32;
    double width = 48;    // of its stiles and rails
    bool centred = true;  // overrules the offset, as in the parts below
    double offset = 0;
    bool opensIn = false;
    bool reversed = false;  // the other sash of a sliding window moves
    bool inPlan = false;

    bool operator==(const WindowSash&) const = default;
};

struct WindowMuntins {
    bool on = false;
    TEntityStyleRec look{.colour = 1};
    double thickness = 16;
    double width = 16;
    bool centred = true;
    double offset = 0;
    bool slabs = true;  // otherwise lines
    MuntinEdge edge = MuntinEdge::Half;

    bool operator==(const WindowMuntins&) const = default;
};

struct WindowGlass {
    bool on = true;
    TEntityStyleRec look{.colour = 15};
    double thickness = 0;
    bool centred = true;
    double offset = 0;
    bool inPlan = true;

    bool operator==(const WindowGlass&) const = default;
};

struct PaneCounts {
    int across = 4;
    int up = 3;

    bool operator==(const PaneCounts&) const = default;
};

struct TWindowStyleRec : OpeningStyleRec {
    TWindowStyleRec() {
        height = 1280;
        sillHeight = 1280;
        open2d = 50;
        casing.sill = casing.head;
        trim.sill = trim.head;
        sill.extensionIn = 24;
        sill.extensionOut = 32;
    }

    WindowType type = WindowType::Fixed;
    int quantity = 1;  // of units side by side
    WindowSash sash;
    WindowMuntins muntins;
    WindowGlass glass;
    PaneCounts panes;
    PaneCounts lowerPanes;  // of a double-hung window

    bool operator==(const TWindowStyleRec&) const = default;
};

}  // namespace zk
