// The cursor: the mouse after grid snap, ratio lock and angle snap. Its points are in the coordinates of the view.
#pragma once

#include <optional>

#include "geometry/point.h"
#include "kernel/records/drawing.h"

namespace zk {

// What a snapped point is to be used for; chosen from the snap pop-up menu.
enum class PointLock { None, X, Y, Direction, XDistance, YDistance, AngleOffset };

enum class PointSource { Typed, Pointer, Snap };

// A drawing's slot.
struct CursorState {
    std::optional<Point> mouse;  // nothing until it has been seen
    Point raw;                   // after grid snap alone
    Point point;                 // what a click enters
    bool shown = false;          // the mouse is over the drawing, and not panning it
    bool insideWindow = false;
    bool inSecondPane = false;
    double direction = 0;  // from the last point, as of the last move of a rubber band

    Point lastPoint;  // the last that was entered, from which relative coordinates count
    Point previousPoint;
    bool pointGiven = false;
    bool lastPointSnapped = false;
    PointSource source = PointSource::Pointer;
    bool input3d = false;  // the last point is in the drawing's coordinates, not the view's

    PointLock lock = PointLock::None;
    std::optional<double> ratio;  // keeps the rubber box at this width for each unit of height
    bool coordDisplayOn = true;   // off while a command has its own use for the coordinate bar
};

inline CursorState& Cursor(Drawing& drawing = CurrentDrawing()) { return drawing.Get<CursorState>(); }

// A drawing's slot. While it is on, it stands in for the layer's grid angle.
struct WorkingPlane {
    bool on = false;
    double angle = 0;
    int angleDivisions = 4;
};

// The mouse has moved to a point, which need not be snapped to anything. Updates the cursor and the coordinate bar.
// False when the cursor has stayed where it was, so that nothing needs painting.
bool MoveCursor(Drawing& drawing, Point mouse);

// The mouse has left the drawing, or has begun to pan it.
void HideScreenCursor(Drawing& drawing);

// Works the cursor out anew from the mouse.
void SnapCursor(Drawing& drawing);

// Reloads what the cursor snaps to from the current layer and the rubber band. Happens at every wait for input.
void RefreshSnapSettings(Drawing& drawing);

// The direction of the cursor's first arm, and the one by which typed and displayed coordinates are turned.
double CursorAngle(Drawing& drawing);
double InputAngle(Drawing& drawing);

// Makes a point the one that relative coordinates count from.
void SetLastPoint(Drawing& drawing, Point point);

}  // namespace zk
