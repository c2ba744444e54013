// Curves that take the cursor as one more point.
#pragma once

#include "engine/cursor/drag.h"
#include "kernel/records/entity.h"

namespace zk {

// A Bezier curve or a B-spline.
class CurveDrag final : public Drag {
public:
    static constexpr DragMode Curve{53};

    CurveDrag(EntityKind kind, const CurvePart& soFar) : Drag(Curve), kind_(kind), soFar_(soFar) {}
    void Draw(Point cursor) const override;

private:
    EntityKind kind_;
    CurvePart soFar_;
};

// Its points are in the coordinates of the drawing.
class ContourDrag final : public Drag {
public:
    enum class CursorIs : bool { NextPoint, EndTangent };

    ContourDrag(DragMode mode, const ContourPart& soFar, CursorIs role) : Drag(mode), soFar_(soFar), role_(role) {}
    void Draw(Point cursor) const override;

private:
    ContourPart soFar_;
    CursorIs role_;
};

}  // namespace zk
