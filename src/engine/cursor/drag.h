// A drag shows at the cursor what the command would make of a point there.
#pragma once

#include <optional>

#include "geometry/point.h"

namespace zk {

// Macros see these numbers. The engine's own drags, and those that it treats specially, have names; the features name
// their own.
enum class DragMode : int {
    None = 0,
    CentreArc = 7,
    AxisArrows = 9,
    PlotDetail = 12,
    OffsetArc = 13,
    OffsetCircle = 14,
    OffsetLine = 15,
    ArcSide = 19,
    ModelBox = 34,
    Arrow = 51,
    TurnedAxes = 54,
    OffsetEllipse = 55,
    TwoLines = 104,
    Diameter = 105,
    Radius = 106,
    ThreePointCircle = 107,
    MovePolygon = 108,
    RotatePolygon = 109,
    Bar = 110,
    GridBox = 111,
    PlacePolygon = 112,
    TurnPlacedPolygon = 113,
    GridSelectionBox = 114,
    Fence = 115,
    SideArrow = 151,
    SelectionBox = 1000,
    MoveSelection = 1001,
    RotateSelection = 1002,
    PlaceSymbol = 1003,
    ObjectLastPoint = 1004,
    RotateEach = 1005,
    ObjectSecondPoint = 1006,
    MoveClipped = 1008,
};

// Whether the cursor snaps to the angle divisions around the rubber band's anchor, as long as ortho is on.
enum class Ortho : bool { No, Yes };

class Drag {
public:
    explicit Drag(DragMode mode, Ortho ortho = Ortho::No) : mode_(mode), ortho_(ortho) {}
    virtual ~Drag() = default;

    DragMode Mode() const { return mode_; }
    bool SnapsAngle() const { return ortho_ == Ortho::Yes || mode_ == DragMode::CentreArc; }

    // Called at every repaint with the drawing current, and its output going to the feedback image. Nothing is ever
    // erased: the image starts afresh each time.
    virtual void Draw(Point cursor) const = 0;

    // The cursor has moved. For what a drag says in words.
    virtual void Follow(Point /*cursor*/) {}

    // A direction along which the cursor must stay, ortho or not.
    virtual std::optional<double> Rail() const { return std::nullopt; }

private:
    DragMode mode_;
    Ortho ortho_;
};

}  // namespace zk
