// Arcs that follow the cursor while their last point is asked for.
#pragma once

#include "engine/drags/preview.h"

namespace zk {

// Round a centre as far as the cursor's direction, with a radius to the end that moves.
class CentreArcDrag final : public FigureDrag {
public:
    CentreArcDrag(Point centre, Point start, bool clockwise)
        : FigureDrag(DragMode::CentreArc, {}), centre_(centre), start_(start), clockwise_(clockwise) {}
    void Draw(Point cursor) const override;

private:
    Point centre_, start_;
    bool clockwise_;
};

// Between two ends, through the cursor.
class ThreePointArcDrag final : public FigureDrag {
public:
    static constexpr DragMode ThreePointArc{6};

    ThreePointArcDrag(Point first, Point second) : FigureDrag(ThreePointArc, {}), first_(first), second_(second) {}
    void Draw(Point cursor) const override;

private:
    Point first_, second_;
};

}  // namespace zk
