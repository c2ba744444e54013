// The drawing as a piece of work: its layers, its plot, who spent how long on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/clock.h"
#include "geometry/point.h"
#include "kernel/records/address.h"

namespace zk {

struct LayerVars {
    lgl_addr current;
    lgl_addr erased;             // the hidden layer that holds the last erasure for recall
    bool redrawOnSwitch = true;  // a layer is drawn or erased as soon as it is switched
    std::string menuMask = "????????";
    bool menuMaskOn = false;
    int menuPosition = 0;  // how many layers come before the page shown

    bool operator==(const LayerVars&) const = default;
};

struct PlotVars {
    int scaleIndex = 10;  // the entry of the scale list that sizes on paper refer to
    bool colour = true;   // otherwise every pen is black
    int penWidth = 1;
    int sheetKind = -1;       // a standard size; 0 is the custom size, below 0 the printer's own
    double customWidth = 24;  // inches
    double customLength = 36;
    double centreX = 0;  // where the sheet lies in the drawing
    double centreY = 0;
    bool rotated = false;
    double rotation = 0;
    Point rotationCentre;
    int zoomPercent = 80;  // of the window, while the sheet is placed
    int columns = 1;
    int rows = 1;
    bool extentsOnly = false;  // layouts show outlines in place of the drawing
    bool frameFromExtents = false;
    bool hideEmptyFrameEdges = false;
    bool showOtherDetails = true;
    bool dragEntities = false;
    bool layoutMode = false;  // sheets of details are plotted, not the current view
    int currentSheet = 0;     // from 0
    int detailCount = 0;

    bool operator==(const PlotVars&) const = default;
};

struct ProjectVars {
    std::string name = "---";
    std::string employee;
    int department = 0;
    int phase = 0;
    int billing = 0;
    int service = 0;
    std::string password;   // empty is none
    int totalMinutes = 0;   // of editing, before this session
    int periodMinutes = 0;  // the same, since the user last reset it
    int plotSeconds = 0;
    PackedTime created = 0;
    PackedTime lastUsed = 0;
    int autosaveMinutes = 15;  // 0 is never
    std::string lastMacro;

    bool operator==(const ProjectVars&) const = default;
};

inline constexpr int PlotColourCount = 255;
using ColourPenMap = std::array<std::int32_t, PlotColourCount>;  // the pen of colour n is at n - 1

constexpr ColourPenMap AllOnFirstPen() {
    ColourPenMap pens{};
    pens.fill(1);
    return pens;
}

// What belongs to an open drawing and is never stored.
struct SessionVars {
    PackedTime totalSince = 0;  // the minutes from here add to `project.totalMinutes`
    PackedTime periodSince = 0;
    PackedTime pausedSince = 0;
    int pausedMinutes = 0;  // spent in other drawings
    bool paused = false;
    bool typingText = false;  // keys are text, not shortcuts
    bool entering3dPoint = false;
    bool linkHighlighted = false;  // the entity menu has highlighted an entity
    bool displayOnly = false;      // opened for viewing: the next two decide, whatever `display.layerViewLimits` says
    bool show2dLayers = true;      // of the layers that are limited to one kind of view
    bool show3dLayers = true;
    ColourPenMap pens = AllOnFirstPen();

    bool operator==(const SessionVars&) const = default;
};

}  // namespace zk
