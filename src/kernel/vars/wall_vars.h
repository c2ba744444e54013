// The settings of walls, doors and windows that are drawn as lines, and the current styles of those that are objects.
#pragma once

#include <numbers>
#include <string>

#include "kernel/records/address.h"
#include "kernel/records/style.h"

namespace zk {

enum class DrawingMode { Lines, Walls };
enum class WallKind { TwoLine = 1, ThreeLine, FourLine };

// What the entered line stands for.
enum class WallJustify { Outside, Centre, CavityCentre, Inside };

enum class WallEnds { Open, Join, Cap };

// One face of a wall may be drawn in a style of its own.
struct WallSideVars {
    bool on = false;
    bool outside = true;
    int colour = 15;
    int weight = 2;
    int lineType = 1;

    bool operator==(const WallSideVars&) const = default;
};

struct WallLineVars {
    int colour = 2;
    int weight = 1;
    int lineType = 1;
    double spacing = DefaultLineSpacing;

    bool operator==(const WallLineVars&) const = default;
};

struct WallVars {
    DrawingMode mode = DrawingMode::Lines;
    bool objects = true;  // walls, doors, windows and cut-outs are objects, not lines
    WallKind kind = WallKind::TwoLine;
    WallJustify justify = WallJustify::Centre;
    WallEnds ends = WallEnds::Open;
    double width = 144;      // of two- and three-line walls
    double outerLeaf = 256;  // the three layers of a four-line wall
    double innerLeaf = 128;
    double cavity = 32;
    WallSideVars side;
    WallLineVars centreLine;  // of three-line walls
    WallLineVars innerLines;  // of four-line walls
    bool linkLines = false;   // the lines of one wall form a numbered group
    bool hideVertexNumbers = false;
    bool plainVertexMarks = false;
    std::string style;

    bool operator==(const WallVars&) const = default;
};

// What doors, windows and cut-outs share.
struct OpeningVars {
    bool byEdges = true;  // placed by both jambs, not by the centre and one
    bool centreMarker = false;
    bool cutWall = true;
    bool inWall = true;
    bool onWallLayer = false;  // walls are looked for on `wallLayer` alone
    lgl_addr wallLayer;
    bool allLayers = true;
    bool markPoints = true;  // stands in for `input.markPoints` in these commands
    bool jambs = true;
    bool jambsInside = false;
    double jambWidth = 64;

    bool operator==(const OpeningVars&) const = default;
};

enum class DoorSwingType { Single, Double, Bifold, Sliding, Pocket, Overhead };
enum class SwingMark { None, Line, Arc };

struct DoorVars {
    DoorSwingType type = DoorSwingType::Single;
    double swingAngle = std::numbers::pi / 2;
    double leafThickness = 56;
    double height = 2560;
    SwingMark swingMark = SwingMark::Arc;
    bool swingInCurrentColour = true;
    int swingColour = 1;
    bool hingeFlippedByEdges = false;  // while `openings.byEdges` is on
    bool hingeFlippedByCentre = false;
    std::string style;

    bool operator==(const DoorVars&) const = default;
};

struct WindowVars {
    bool frameFullDepth = true;
    double frameDepth = 112;
    double nearSill = 32;  // how far the sill stands out from the face
    double farSill = 64;
    double glassSpacing = 16;  // 0 draws one line
    double sillHeight = 1152;
    double headHeight = 2560;
    std::string style;

    bool operator==(const WindowVars&) const = default;
};

}  // namespace zk
