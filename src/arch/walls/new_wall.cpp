/*
 * Builds a wall entity from a specification, filling what it leaves open from the style and the
 * drawing's heights, and on request adds it to the drawing.
 */
#include "arch/walls/new_wall.h"

#include "kernel/model/entities/entities.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

std::unique_ptr<TZKWalls> NewWall(Drawing& drawing, const WallSpec& wanted) {
    auto wall = std::make_unique<TZKWalls>(ObjectOrigin{drawing, EntityKind::Wall});
    if (!wanted.style.empty()) wall->SetStyleName(wanted.style);

    const ElevationVars& z = drawing.Vars().z;
    // Read after the style is set, so that a wall without a wanted justification takes that of its
    // own style.
    const auto ofStyle = static_cast<WallJustification>(wall->WallStyle().GetWallSide());
    // Without a wanted height the wall spans the drawing's heights: from base 12 to height 108 it
    // gets 96.
    wall->Record() = {wanted.flip, wanted.flip, wanted.justification.value_or(ofStyle),
                      wanted.height.value_or(z.height - z.base)};

    for (const Point point : wanted.points) {
        // The first point's z serves for all, which keeps the wall level. There may be fewer
        // bulges than points; the remaining points keep the bulge they were added with.
        const int index = wall->AddPoint(AtZ(point, wanted.points.front().z));
        TWallPointDataObject data = wall->Points().GetPointData(index);
        if (index < std::ssize(wanted.bulges)) data.bulge = wanted.bulges[index];
        wall->Points().SetPointData(index, data);
    }
    return wall;
}

std::optional<TEntityRec> AddWall(Drawing& drawing, const WallSpec& wanted) {
    const auto wall = NewWall(drawing, wanted);
    TEntityRec ent = DbInitEntity(drawing, EntityKind::Wall, *wall);
    // A failed add gives an empty result, so callers must test it before use.
    return ent_add(ent) ? std::optional(ent) : std::nullopt;
}

}  // namespace zk
