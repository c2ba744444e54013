#include "arch/objects/cut_out.h"

#include "kernel/model/storage/new_entity.h"

namespace zk {

TZKCutOut::TZKCutOut(const ObjectOrigin& origin) : TZKArchOpening(origin) {
    AddStreamObject(height_);
    Record().inWall = 1;
    Record().centred = 0;
    Record().placed = 1;
    Record().bySill = 1;
}

void TZKCutOut::BuildGeometry() {
    if (Points().Count() < 2) return;
    const double bottom = Points().GetPoint(0).z, top = bottom + GetHeight();
    const auto add = [&](Point from, Point to) {
        TEntityRec line = DbInitEntity(Geometry().Store(), EntityKind::Line);
        line.line = {AtZ(from, bottom), AtZ(to, top)};
        AddGeometryEntity(line, GetStyle());
    };

    Point a, b, c;
    if (const std::optional<WallLines> lines = HostCutLines()) {
        a = (*lines)[FirstFace].from;
        b = (*lines)[FirstFace].to;
        c = (*lines)[SecondFace].from;
        const std::array corners{a, b, c};
        SetPoints(FrameStart, corners);
    } else if (Points().Count() == PointsInWall) {
        a = Points().GetPoint(FrameStart);
        b = Points().GetPoint(FrameEnd);
        c = Points().GetPoint(FrameDepth);
    } else {
        return add(Points().GetPoint(0), Points().GetPoint(1));
    }
    const Point across = c - a;
    for (const auto& [from, to] : {std::pair{a, a + across},
                                   {b, b + across},
                                   {a, b},
                                   {a + across, b + across},
                                   {a + across, b},
                                   {a, b + across}}) {
        add(from, to);
    }
}

}  // namespace zk
