// Drags of a figure that is offset to pass through the cursor.
#pragma once

#include "engine/drags/preview.h"
#include "geometry/plan/circles.h"

namespace zk {

// What moves a line at right angles until it passes through a point. Its z is 0.
Point OffsetThrough(const Segment& line, Point through);

class OffsetLineDrag final : public Drag {
public:
    explicit OffsetLineDrag(const Segment& line) : Drag(DragMode::OffsetLine), line_(line) {}
    void Draw(Point cursor) const override;

private:
    Segment line_;
};

// Without a sweep, a circle.
class OffsetArcDrag final : public FigureDrag {
public:
    explicit OffsetArcDrag(Point centre, std::optional<Sweep> sweep = {})
        : FigureDrag(sweep ? DragMode::OffsetArc : DragMode::OffsetCircle, {}), centre_(centre), sweep_(sweep) {}
    void Draw(Point cursor) const override;

private:
    Point centre_;
    std::optional<Sweep> sweep_;
};

// An ellipse is offset by enlarging it about its centre, measured along the line from there through a pick.
class EllipseOffset {
public:
    EllipseOffset(const EllipticArc& ellipse, Point pick);

    const EllipticArc& Ellipse() const { return ellipse_; }
    // Where that line meets the ellipse.
    Point Reference() const { return reference_; }
    // The point of the line that is nearest to another, and the enlargement that takes the ellipse through it.
    Point Foot(Point through) const;
    double Factor(Point through) const;

private:
    EllipticArc ellipse_;
    Point reference_;
};

class OffsetEllipseDrag final : public Drag {
public:
    explicit OffsetEllipseDrag(const EllipseOffset& offset) : Drag(DragMode::OffsetEllipse), offset_(offset) {}
    void Draw(Point cursor) const override;

private:
    EllipseOffset offset_;
};

}  // namespace zk
