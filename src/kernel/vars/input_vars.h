// How points are entered, snapped and picked, and what is selected with them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "geometry/point.h"

namespace zk {

// The elevations that new entities receive.
struct ElevationVars {
    double base = 0;
    double height = 3072;  // the elevation of the top, not its distance from the base
    bool byLayer = false;  // every layer keeps its own pair

    bool operator==(const ElevationVars&) const = default;
};

enum class InputStyle { RelativePolar, AbsolutePolar, RelativeCartesian, AbsoluteCartesian, DirectionDistance };
enum class InputStyle3d {
    RelativeCartesian,
    AbsoluteCartesian,
    RelativeCylindrical,
    AbsoluteCylindrical,
    RelativeSpherical,
    AbsoluteSpherical
};

struct InputVars {
    InputStyle style = InputStyle::RelativePolar;
    InputStyle3d style3d = InputStyle3d::RelativeCartesian;
    bool ortho = true;                  // the cursor snaps to the layer's angle divisions
    bool orthoAfterFirstPoint = false;  // the first segment of a polyline is always ortho
    int angleDivisions = 8;             // around an angle taken from the drawing; 0 counts as 4
    bool followGridAngle = true;        // typed and displayed coordinates turn with the grid
    bool fixedOrigin = false;           // coordinates are shown from `origin`, not from the last point
    Point origin;
    bool markPoints = false;          // every entered point leaves a small cross
    bool markReferencePoints = true;  // stands in for `markPoints` while a reference point is asked for
    int coordinateMode = 1;           // 0 while a command has its own text in the coordinate bar
    bool dynamicDrag = true;          // rubber bands and outlines follow the cursor in the 3D commands

    bool operator==(const InputVars&) const = default;
};

inline void ResetReferencePoint(InputVars& input) {
    if (!input.fixedOrigin) input.origin = {0, 0, input.origin.z};
}

struct CursorVars {
    bool fullScreen = false;
    int size = 15;  // of an arm, in pixels
    bool axisLetters = false;
    bool northArrow = false;  // points along `units.angle.baseAngle`
    bool hideOnSymbolDrag = false;
    bool hideTextPreview = false;

    bool operator==(const CursorVars&) const = default;
};

// Object snaps. The grid snap belongs to each layer.
struct SnapVars {
    bool nearest = false;
    bool endPoint = true;
    bool midPoint = false;
    bool centre = false;
    bool quadrant = false;
    bool intersection = false;
    bool bisector = false;
    bool perpendicular = false;
    bool tangent = false;
    bool quick = false;
    bool divisionPoints = false;
    bool extension = false;  // feet and crossings may lie beyond the ends of a line
    int divisions = 4;
    bool offsetPoints = false;  // points at `offset` from ends, middles and crossings
    double offset = 384;
    bool allLayers = true;
    bool insideView = true;          // only points that are on the screen
    bool construction = false;       // hatch lines that are entities take part
    bool constructionDrawn = false;  // those lines have been drawn into the display list for it
    bool hatch = false;              // the pattern of an associative hatch takes part
    bool controlPoints = false;      // of 3D curves and meshes, in place of their surface
    bool insertionOnly = false;      // a symbol offers nothing but its insertion point

    bool operator==(const SnapVars&) const = default;
};

// What all grids share. Spacing, angle and origin belong to each layer.
struct GridVars {
    int dotColour = 1;
    int crossColour = 2;
    int crossSize = 3;    // pixels
    int minSpacing = 20;  // pixels; a denser grid is not drawn
    bool originOnAllLayers = false;
    std::array<bool, 2> spareSwitches{};  // in the grid menu and in the file, but without any effect

    bool operator==(const GridVars&) const = default;
};

enum class SelectionMode { Group, Entity, Area, Fence };

struct SelectionVars {
    SelectionMode mode = SelectionMode::Entity;
    bool allLayers = true;       // every layer that is on is searched, not only the current one
    int aperture = 20;           // pixels, for picking and snapping; 0 is no limit
    bool crossing = false;       // areas and fences also take what crosses their border
    bool alignToAngle = true;    // boxes and rectangles follow the turned axes
    bool controlPoints = false;  // of 3D curves and meshes, in place of their surface

    bool operator==(const SelectionVars&) const = default;
};

inline constexpr int NamedSetCount = 8;
inline constexpr int SetNameLength = 8;

struct SetVars {
    std::array<std::string, NamedSetCount> names;
    std::uint8_t active = 0;  // bit n for set n
    bool append = false;      // new and changed entities join the active set

    // The set that new entities join, if any.
    std::optional<int> AppendTarget() const {
        if (!append || active == 0) return std::nullopt;
        return std::countr_zero(active);
    }

    bool operator==(const SetVars&) const = default;
};

// What the selection mask asks of texts.
struct TextSearchVars {
    bool byContents = false;
    bool matchCase = false;
    bool byFont = false;
    bool bySize = false;
    std::string contents;
    std::string font;
    double size = 0;

    bool operator==(const TextSearchVars&) const = default;
};

}  // namespace zk
