/*
 * Draws the arc for the present cursor position with the geometry functions that also build the
 * final one, so preview and result agree.
 */
#include "tools2d/curves/arc_drags.h"

#include "geometry/angles.h"
#include "tools2d/curves/arc_geometry.h"

namespace zk {

void CentreArcDrag::Draw(Point cursor) const {
    const auto [circle, sweep] = ArcTowards(centre_, start_, cursor, clockwise_);
    const Point hub = AtZ(centre_, 0);
    DrawLine(hub, pnt_polar(hub, angle(hub, cursor), circle.radius));
    DrawDragArc({circle, fixangs(sweep)});
}

void ThreePointArcDrag::Draw(Point cursor) const {
    // While the three points make no arc, nothing is drawn.
    if (const auto arc = ArcFrom3Points(first_, second_, cursor)) DrawDragArc({arc->circle, fixangs(arc->sweep)});
}

}  // namespace zk
