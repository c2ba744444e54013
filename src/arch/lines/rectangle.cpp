/*
 * Works out the corners of a rectangle and stores its sides as lines or as wall objects, with a
 * marker at the centre if the drawing wants one. The anticlockwise order of the corners ties the
 * functions together, since the walls take their side from it. The functions that add sides stop
 * at the first refusal and leave the sides added before it in the drawing.
 */
#include "arch/lines/rectangle.h"

#include <algorithm>

#include "arch/lines/line_entity.h"
#include "arch/walls/wall_run.h"
#include "display/draw_entity.h"
#include "geometry/angles.h"
#include "geometry/regions/polygons.h"
#include "kernel/model/articles/articles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
std::array<Point, 4> RectangleCorners(Point first, Point opposite, double angle) {
    // Turning back by the angle gives the opposite corner in the rectangle's own axes, where
    // sorting puts the corners in order whichever way the user dragged. From (10,10) to (4,13) at
    // angle 0 this is (-6,3), so the corners become (4,10), (10,10), (10,13) and (4,13).
    const Point to = Turned(opposite - first, -angle);
    const double left = std::min(0.0, to.x), right = std::max(0.0, to.x);
    const double bottom = std::min(0.0, to.y), top = std::max(0.0, to.y);
    std::array<Point, 4> corners{Point{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    // The height comes from the first corner alone, so the rectangle is level even if the second
    // was clicked at another height.
    for (Point& corner : corners) corner = AtZ(first + Turned(corner, angle), first.z);
    return corners;
}

bool PointInRectangle(const std::array<Point, 4>& corners, Point point) {
    return pnt_in_poly(point, corners) != Containment::Outside;
}

bool AddRectangleLines(const std::array<Point, 4>& corners, const TEntityStyleRec& style) {
    for (std::size_t side = 0; side < corners.size(); ++side) {
        // The remainder closes the outline: side 3 runs from corner 3 back to corner 0.
        if (!AddLineEntity(corners[side], corners[(side + 1) % 4], LineHeight::Current, style)) return false;
    }
    return true;
}

bool AddRectangleWalls(const std::array<Point, 4>& corners, bool inside) { return AddOutlineWalls(corners, inside); }

bool AddOutlineWalls(std::span<const Point> corners, bool inside) {
    Drawing& drawing = CurrentDrawing();
    const TDrawingVars& vars = drawing.Vars();
    TZKWalls wall(ObjectOrigin{drawing, EntityKind::Wall});
    wall.SetStyleName(vars.walls.style);
    const auto justification = static_cast<WallJustification>(wall.WallStyle().GetWallSide());
    // The inside is on the left of every side. The flip follows `inside`, but is reversed for a
    // style justified to the last line: inside gives left and flipped for other styles, left and
    // not flipped for that one.
    const WallSide side{inside, inside != (justification == WallJustification::LastLine)};
    wall.Record() = {side.left, side.flip, justification, vars.z.height - vars.z.base};
    const TWallPointDataObject toggles = CurrentWallToggles(drawing);

    for (std::size_t at = 0; at < corners.size(); ++at) {
        const Point from = corners[at], to = corners[(at + 1) % corners.size()];
        // A rectangle without width has sides without length, and a wall there would have no direction.
        if (samepnt2(from, to, Fuzz)) continue;
        // One wall object serves all sides in turn, so the vertices of the side before must go
        // first.
        wall.Points().Clear();
        wall.AddVertex(AtZ(from, vars.z.base), toggles);
        wall.AddVertex(AtZ(to, vars.z.base), toggles);
        TEntityRec ent = DbInitEntity(drawing, EntityKind::Wall, wall);
        if (!AddEntityToLayer(drawing, ent, vars.style, vars.layers.current)) return false;
        ent_draw_dl(ent, DrawMode::Draw);
        if (vars.article.active) SetEntArticleFromActive(ent);
    }
    return true;
}

void AddCentreMark(const std::array<Point, 4>& corners) {
    Drawing& drawing = CurrentDrawing();
    const TDrawingVars& vars = drawing.Vars();
    if (!vars.polygons.centreMarker) return;
    TEntityRec ent = DbInitEntity(drawing, EntityKind::Marker);
    // The mean of two opposite corners is the middle at any angle.
    ent.marker.position = AtZ(pnt_mean(corners[0], corners[2]), vars.z.base);
    if (!AddEntityToLayer(drawing, ent, vars.style, vars.layers.current)) return;
    ent_draw_dl(ent, DrawMode::Draw);
    if (vars.article.active) SetEntArticleFromActive(ent);
}

}  // namespace zk
