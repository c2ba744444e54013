// Drags of an outline, which mostly stands for something that would take too long to draw.
#pragma once

#include <vector>

#include "engine/drags/preview.h"
#include "engine/drags/turning.h"

namespace zk {

struct DraggedPolygon {
    std::vector<Point> vertices;
    bool closed = true;
};

DraggedPolygon BoxPolygon(Point corner, Point opposite);

// The base point follows the cursor.
class MovePolygonDrag final : public FigureDrag {
public:
    MovePolygonDrag(DraggedPolygon polygon, Point base, Ortho ortho = Ortho::No)
        : FigureDrag(DragMode::MovePolygon, {ortho}), polygon_(std::move(polygon)), base_(base) {}
    void Draw(Point cursor) const override;

private:
    DraggedPolygon polygon_;
    Point base_;
};

// The guide line starts at the pivot.
class RotatePolygonDrag final : public FigureDrag {
public:
    RotatePolygonDrag(DraggedPolygon polygon, const Turning& turning, DragOptions options = {})
        : FigureDrag(DragMode::RotatePolygon, options), polygon_(std::move(polygon)), turning_(turning) {}
    void Draw(Point cursor) const override;

private:
    DraggedPolygon polygon_;
    Turning turning_;
};

// The base point follows the cursor, and the outline is scaled, mirrored and turned as a symbol would be.
class PlacePolygonDrag final : public FigureDrag {
public:
    PlacePolygonDrag(DraggedPolygon polygon, Point base, Ortho ortho = Ortho::No)
        : FigureDrag(DragMode::PlacePolygon, {ortho}), polygon_(std::move(polygon)), base_(base) {}
    void Draw(Point cursor) const override;

private:
    DraggedPolygon polygon_;
    Point base_;
};

// The base point stays at a place, and the outline turns like a symbol to follow the rubber band.
class TurnPlacedPolygonDrag final : public FigureDrag {
public:
    TurnPlacedPolygonDrag(DraggedPolygon polygon, Point base, Point place, DragOptions options = {})
        : FigureDrag(DragMode::TurnPlacedPolygon, options), polygon_(std::move(polygon)), base_(base), place_(place) {}
    void Draw(Point cursor) const override;

private:
    DraggedPolygon polygon_;
    Point base_, place_;
};

}  // namespace zk
