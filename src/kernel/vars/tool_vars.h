// What the drawing and editing commands remember between uses.
#pragma once

#include <array>
#include <cstdint>

#include "geometry/point.h"
#include "kernel/records/style.h"

namespace zk {

struct PolygonVars {
    int sides = 6;
    bool rectangle = false;
    bool dynamic = true;
    bool centreMarker = false;
    bool byVertex = true;     // the second point gives the direction of a corner, not of the middle of a side
    bool byDiameter = false;  // the two points span the polygon
    bool inscribed = true;    // the radius reaches the corners, not the sides

    bool operator==(const PolygonVars&) const = default;
};

enum class FreehandOutput { Lines, Lines3d, Polyline };

struct CurveVars {
    bool dynamic = true;  // arcs and circles follow the cursor
    bool previewSplines = true;
    FreehandOutput freehand = FreehandOutput::Polyline;
    std::uint8_t polylineInput = 0;  // 0 by vertices, 1 as a rectangle, 2 by a boundary; above that, the step of an arc
    bool polylineCovered = false;
    int polylineEditKey = 0;  // the key that chose the last option of the polyline editor; 0 is none

    bool operator==(const CurveVars&) const = default;
};

struct CleanupVars {
    double filletRadius = 384;
    double firstChamfer = 384;
    double secondChamfer = 384;
    bool trimCorners = true;   // fillets and chamfers shorten what they join
    bool trimByEntity = true;  // the line to trim to is picked, not given by two points
    bool menuActive = false;   // set while the clean-up menu runs, and stored with the drawing

    bool operator==(const CleanupVars&) const = default;
};

struct GeometryVars {
    int divisions = 2;
    bool goldenSection = false;
    double offset = 384;
    bool offsetThroughPoint = false;
    bool offsetTyped = true;  // the distance is typed, not given by two points

    bool operator==(const GeometryVars&) const = default;
};

enum class StretchRegion { Point, Box, Fence };

struct EditVars {
    Point lastMove;  // shared by move, copy and stretch, in 2D and 3D
    bool copyKeepsGroups = true;
    bool multi = false;   // selections are gathered until the user begins
    int dragLimit = 500;  // more entities are dragged as their box; 0 is no limit, below 0 always
    bool keepTextReadable = true;
    bool takeLayerColour = false;  // entities that move to another layer
    double rotateAngle = 0;
    Point rotateCentre;
    Point enlargeCentre;
    Point enlargeFactors{1, 1, 1};
    double enlargeSpacingFactor = 1;  // for the spacing of line types
    bool enlargeByLength = false;
    bool showArrayProgress = false;
    StretchRegion stretchRegion = StretchRegion::Box;  // in 2D and 3D

    bool operator==(const EditVars&) const = default;
};

struct LineTypeVars {
    // What the current style's spacing becomes with each of the four built-in line types.
    std::array<double, 4> builtInSpacings{DefaultLineSpacing, DefaultLineSpacing, DefaultLineSpacing,
                                          DefaultLineSpacing};

    bool operator==(const LineTypeVars&) const = default;
};

struct ClipboardVars {
    bool baseAtCentre = false;  // the reference point of a copy is the middle of the selection
    bool autoRotate = false;
    bool layersByName = true;
    bool keepGroups = true;
    bool atOrigin = false;

    bool operator==(const ClipboardVars&) const = default;
};

}  // namespace zk
