// The settings that a new dimension copies, and those of the dimension commands.
#pragma once

#include <string>

#include "base/units/formats.h"
#include "kernel/records/dimension_format.h"
#include "kernel/records/text_format.h"

namespace zk {

// Where the lines, texts and terminators go that the dimension drawer generates.
enum class GeneratedTarget { Nowhere = -2, Display = 0, Drawing, Export, DrawingWithoutTexts, Model3d };

struct DimensionTextVars {
    std::string font = "RomanS";
    FontKind fontKind = FontKind::Shx;
    double size = 192;
    int weight = 1;
    double slant = 0;
    double aspect = 1;
    int colour = 15;
    double gap = 96;  // from the dimension line
    bool horizontalInside = false;
    bool horizontalOutside = false;
    bool aboveLine = true;
    bool placeAutomatically = true;  // where it fits between the extension lines

    bool operator==(const DimensionTextVars&) const = default;
};

struct DimensionLineVars {
    bool suppressFirst = false;  // extension line
    bool suppressSecond = false;
    double firstOffset = 96;  // between a measured point and its extension line
    double secondOffset = 96;
    double extension = 192;     // of the extension lines past the dimension line
    double overshoot = 0;       // of the dimension line past the extension lines
    double increment = 768;     // between stacked dimension lines
    bool fixedDistance = true;  // dimension lines lie at multiples of `increment`
    bool din = false;
    double centreMark = 96;  // 0 is none; a negative size adds centre lines

    bool operator==(const DimensionLineVars&) const = default;
};

struct DimensionTerminatorVars {
    Terminator kind = Terminator::Tick;
    double size = 0.5;      // times the text size
    double arrowRatio = 3;  // length to width
    bool filled = false;
    int tickWeight = 1;
    int colour = 3;

    bool operator==(const DimensionTerminatorVars&) const = default;
};

struct DimensionToleranceVars {
    bool show = false;
    bool showLimits = false;
    double plus = 0;
    double minus = 0;
    double anglePlus = 0;
    double angleMinus = 0;

    bool operator==(const DimensionToleranceVars&) const = default;
};

// Units for new dimensions in place of the drawing's.
struct DimensionUnitVars {
    int unitSystem = 0;  // 100 + a UnitSystem; below 100 the drawing's units apply
    bool hideUnitMarks = false;
    bool stackedFractions = false;
    double accuracy = 1;
    bool fixedDecimals = true;
    int decimalPlaces = 3;

    bool operator==(const DimensionUnitVars&) const = default;
};

enum class DimensionRun { Baseline, Chain };

struct AutoDimensionVars {
    DimensionRun run = DimensionRun::Chain;
    bool markersOnly = false;  // only the ends of the run and the markers on it
    bool ignoreMarkers = false;
    bool openingEdges = false;  // both jambs of doors and windows
    double minDistance = 0;
    double missDistance = 0;  // how far from the fence a point may lie
    bool allLayers = false;
    bool startAtOnce = false;  // the linear command begins with it
    bool running = false;

    bool operator==(const AutoDimensionVars&) const = default;
};

struct DimensionVars {
    DimensionTextVars text;
    DimensionLineVars lines;
    DimensionTerminatorVars terminators;
    DimensionToleranceVars tolerance;
    DimensionUnitVars ownUnits;
    DimensionRounding rounding;
    AutoDimensionVars automatic;

    DimensionDirection direction = DimensionDirection::Aligned;
    double angle = 0;               // of rotated dimensions
    bool associative = true;        // a dimension is one entity, not loose lines and texts
    bool keepCurrentStyle = false;  // set while a dimension command runs
    bool recordFlag = true;         // copied into every new dimension, for other readers of the file
    GeneratedTarget target = GeneratedTarget::Display;
    std::string styleDescription = "---";  // of the style last taken from the library

    bool operator==(const DimensionVars&) const = default;
};

}  // namespace zk
