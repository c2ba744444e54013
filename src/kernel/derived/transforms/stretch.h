// Moving the points of entities that lie in an area, and leaving their other points where they are.
#pragma once

#include <optional>
#include <vector>

#include "base/function_ref.h"
#include "geometry/box.h"
#include "kernel/records/entity.h"

namespace zk {

// A box of ordered corners, or a polygon; in plan.
class StretchArea {
public:
    static StretchArea InBox(Point corner, Point opposite);
    static StretchArea InPolygon(std::vector<Point> vertices);

    // The border counts as inside.
    bool PointInStretchArea(Point p) const;
    // Only what lies within the border.
    bool PointInStretchAreaStrict(Point p) const;
    // All of it, as the view shows it.
    bool EntityInStretchArea(const TEntityRec& ent) const;

    const Box& Bounds() const { return bounds_; }

private:
    Box bounds_;
    std::vector<Point> polygon_;  // empty for a box
};

// Whether StretchEntity would move any point of the entity's own geometry.
bool EntityHasPointInArea(const TEntityRec& ent, const StretchArea& area);

// Moves by `by`, in plan, what the entity's kind lets move, its hatch origin and the visible attributes that lie in the
// area. `beforeChange` hears of the entity as it was, once, before anything of it changes, so that it can be taken off
// the screen. The record is then written back, and the caller draws it. False when nothing moved.
bool StretchEntity(
    TEntityRec& ent, const StretchArea& area, Point by,
    FunctionRef<void(const TEntityRec&)> beforeChange = [](const TEntityRec&) {});

}  // namespace zk
