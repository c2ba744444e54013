#include "arch/walls/new_wall.h"

#include "kernel/entities/entities.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

std::unique_ptr<TZKWalls> NewWall(Drawing& drawing, const WallSpec& spec) {
    auto wall = std::make_unique<TZKWalls>(ObjectOrigin{drawing, EntityKind::Wall});
    if (!spec.style.empty()) wall->SetStyleName(spec.style);

    const ElevationVars& z = drawing.Vars().z;
    const auto ofStyle = static_cast<WallJustification>(wall->WallStyle().GetWallSide());
    wall->Record() = {spec.flip, spec.flip, spec.justification.value_or(ofStyle),
                      spec.height.value_or(z.height - z.base)};

    for (const Point point : spec.points) {
        const int index = wall->AddPoint(AtZ(point, spec.points.front().z));
        TWallPointDataObject data = wall->Points().GetPointData(index);
        if (index < std::ssize(spec.bulges)) data.bulge = spec.bulges[index];
        wall->Points().SetPointData(index, data);
    }
    return wall;
}

std::optional<TEntityRec> AddWall(Drawing& drawing, const WallSpec& spec) {
    const auto wall = NewWall(drawing, spec);
    TEntityRec ent = DbInitEntity(drawing, EntityKind::Wall, *wall);
    return ent_add(ent) ? std::optional(ent) : std::nullopt;
}

}  // namespace zk
