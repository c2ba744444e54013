/*
 * Builds a throwaway wall on each draw, moving both ends by one offset so that it stays parallel
 * to the line, and adds nothing to a layer.
 */
#include "arch/walls/offset_wall_drag.h"

#include "engine/drags/object_drags.h"
#include "engine/drags/offset_drags.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

void OffsetWallDrag::Draw(Point cursor) const {
    Drawing& drawing = CurrentDrawing();
    const Point by = OffsetThrough(line_, cursor);
    TZKWalls wall(ObjectOrigin{drawing, EntityKind::Wall});
    wall.Assign(source_);
    // Assign may bring the source's points along, and the two new ones must stand alone.
    wall.Points().Clear();
    wall.AddPoint(line_.from + by);
    wall.AddPoint(line_.to + by);
    TEntityRec ent = DbInitEntity(drawing, EntityKind::Wall, wall);
    SetEntityStyle(drawing.Vars().style, ent);
    DrawObjectPreview(Mode(), ent);
}

}  // namespace zk
