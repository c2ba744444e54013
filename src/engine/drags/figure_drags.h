// Drags of lines, circles, arcs and bars that the cursor helps to define.
#pragma once

#include "engine/drags/preview.h"

namespace zk {

// A line from the cursor to each of two points.
class TwoLinesDrag final : public FigureDrag {
public:
    TwoLinesDrag(Point first, Point second, DragOptions options = {})
        : FigureDrag(DragMode::TwoLines, options), first_(first), second_(second) {}
    void Draw(Point cursor) const override;

private:
    Point first_, second_;
};

// A circle whose diameter runs from a point to the cursor. That is also the guide line.
class DiameterDrag final : public FigureDrag {
public:
    explicit DiameterDrag(Point start, DragOptions options = {})
        : FigureDrag(DragMode::Diameter, options), start_(start) {}
    void Draw(Point cursor) const override;

private:
    Point start_;
};

// Likewise for a radius.
class RadiusDrag final : public FigureDrag {
public:
    explicit RadiusDrag(Point centre, DragOptions options = {})
        : FigureDrag(DragMode::Radius, options), centre_(centre) {}
    void Draw(Point cursor) const override;

private:
    Point centre_;
};

// The circle through the cursor and two points, which the guide line joins.
class ThreePointCircleDrag final : public FigureDrag {
public:
    ThreePointCircleDrag(Point first, Point second, DragOptions options = {})
        : FigureDrag(DragMode::ThreePointCircle, options), first_(first), second_(second) {}
    void Draw(Point cursor) const override;

private:
    Point first_, second_;
};

// Of the two arcs between two directions from a centre, the one that passes through the cursor.
class ArcSideDrag final : public FigureDrag {
public:
    ArcSideDrag(Point centre, Sweep directions)
        : FigureDrag(DragMode::ArcSide, {}), centre_(centre), directions_(directions) {}
    void Draw(Point cursor) const override;

private:
    Point centre_;
    Sweep directions_;
};

// How far a bar reaches beyond its line, as seen along that.
struct BarMargins {
    double left = 0;
    double right = 0;
    double back = 0;
    double front = 0;
};

// A rectangle around the line from a point to the cursor.
class BarDrag final : public FigureDrag {
public:
    BarDrag(Point start, BarMargins margins, DragOptions options = {})
        : FigureDrag(DragMode::Bar, options), start_(start), margins_(margins) {}
    void Draw(Point cursor) const override;

private:
    Point start_;
    BarMargins margins_;
};

// The cursor's distances in x and y from a point, as arrows along the axes of a turned frame.
class TurnedAxesDrag final : public Drag {
public:
    TurnedAxesDrag(Point origin, double frameAngle)
        : Drag(DragMode::TurnedAxes), origin_(AtZ(origin, 0)), frameAngle_(frameAngle) {}
    void Draw(Point cursor) const override;

private:
    Point origin_;
    double frameAngle_;
};

}  // namespace zk
