/*
 * Finds which end segment of a wall was picked, moves an end point, and builds a two-point wall
 * modelled on another. The picked segment's index goes through WallPointToMove to become the point
 * index that MoveWallEnd takes.
 */
#include "arch/walls/wall_ends.h"

#include "arch/walls/wall.h"
#include "engine/selection/editing.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

std::optional<WallEndSegment> PickedWallEnd(const TEntityRec& wall, Point pick) {
    TZKWalls* object = WallOf(wall);
    if (!object) return std::nullopt;
    const int count = object->Points().Count();
    const std::optional<int> segment = object->NearestEdge(pick, EdgeSearch::Anywhere);
    // A wall of n points has n - 1 segments, the last numbered n - 2: with 4 points, segments 0
    // and 2 pass and 1 is refused.
    if (count < 2 || !segment || (*segment != 0 && *segment != count - 2)) return std::nullopt;
    const TZDRKPointList& points = object->Points();
    return WallEndSegment{*segment, {points.GetPoint(*segment), points.GetPoint(*segment + 1)}};
}

int WallPointToMove(int pointCount, int segment, bool keepsStart) {
    if (pointCount <= 2) return keepsStart ? 1 : 0;
    // With 4 points, segment 2 moves point 3; keepsStart matters only to a wall of one segment.
    return segment == 0 ? 0 : pointCount - 1;
}

bool MoveWallEnd(lgl_addr wall, int index, Point to) {
    const auto ent = ent_get(wall);
    if (!ent || !WallOf(*ent)) return false;
    const TimeStampUpdate update;
    return Modify(wall, [&](TEntityRec& changed) {
        TZDRKPointList& points = WallOf(changed)->Points();
        if (index < 0 || index >= points.Count()) return;
        points.SetPoint(index, AtZ(to, points.GetPoint(index).z));
    });
}

bool AddWallLike(const TEntityRec& model, Point from, Point to, double bulge, bool turnOver,
                 const TEntityStyleRec& style) {
    const TZKWalls* source = WallOf(model);
    if (!source) return false;
    Drawing& drawing = *model.drawing;
    TZKWalls wall(ObjectOrigin{drawing, EntityKind::Wall});
    wall.Assign(*source);
    TZDRKPointList& points = wall.Points();
    // Height and point data are read before Clear empties the list; a source without points gives
    // height 0 and default data.
    const double baseZ = points.Count() > 0 ? points.GetPoint(0).z : 0;
    TWallPointDataObject data = points.Count() > 0 ? points.GetPointData(0) : TWallPointDataObject{};
    points.Clear();
    data.bulge = bulge;
    wall.AddVertex(AtZ(from, baseZ), data);
    // A bulge bends the segment that starts at its point, and none starts at the last.
    data.bulge = 0;
    wall.AddVertex(AtZ(to, baseZ), data);
    if (turnOver) wall.ToggleFlip();
    TEntityRec ent = DbInitEntity(drawing, EntityKind::Wall, wall);
    if (!AddEntityToLayer(drawing, ent, style, drawing.Vars().layers.current)) return false;
    ShowEntity(ent);
    return true;
}

}  // namespace zk
