// The drags that need nothing but the rubber band's anchor: arrows and boxes.
#pragma once

#include "engine/cursor/drag.h"

namespace zk {

// That of the grid's axis which is nearest to the screen's x.
double GridAngle();
inline bool GridIsTurned() { return std::abs(GridAngle()) > Fuzz; }

// By the drawing's switch or, if the preference says so, for being dragged leftwards. Its sides are turned by the
// angle.
bool BoxSelectsByCrossing(Point from, Point to, double angle);

// One arrow along each axis.
class AxisArrowsDrag final : public Drag {
public:
    AxisArrowsDrag() : Drag(DragMode::AxisArrows) {}
    void Draw(Point cursor) const override;
};

class ArrowDrag : public Drag {
public:
    explicit ArrowDrag(Ortho ortho) : Drag(DragMode::Arrow, ortho) {}
    void Draw(Point cursor) const final;

protected:
    ArrowDrag(DragMode mode, Ortho ortho) : Drag(mode, ortho) {}
};

// An arrow that points along a direction or against it, for choosing a side.
class SideArrowDrag final : public ArrowDrag {
public:
    explicit SideArrowDrag(double direction) : ArrowDrag(DragMode::SideArrow, Ortho::Yes), direction_(direction) {}
    std::optional<double> Rail() const override { return direction_; }

private:
    double direction_;
};

// A rectangle whose sides follow the grid.
class GridBoxDrag final : public Drag {
public:
    GridBoxDrag() : Drag(DragMode::GridBox) {}
    void Draw(Point cursor) const override;
};

// The area of a selection. It is dashed while it selects by crossing.
class SelectionBoxDrag final : public Drag {
public:
    enum class Sides : bool { AlongScreen, AlongGrid };

    explicit SelectionBoxDrag(Sides sides);
    void Draw(Point cursor) const override;
    void Follow(Point cursor) override;

private:
    bool IsCrossing(Point cursor) const;
    double Angle() const;

    std::optional<bool> announced_;
};

}  // namespace zk
