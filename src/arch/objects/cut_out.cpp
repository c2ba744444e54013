/*
 * Draws a wall opening as six straight lines. When a host wall gives its cut lines, three corners
 * are taken from them and stored among the object's points, so that a later build without those
 * lines can still draw the same frame.
 */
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

std::array<Point, 3> TZKCutOut::FrameCorners(const WallLines& lines) const {
    return {lines[FirstFace].from, lines[FirstFace].to, lines[SecondFace].from};
}

void TZKCutOut::BuildGeometry() {
    if (Points().Count() < 2) return;
    const double bottom = Points().GetPoint(0).z, top = bottom + GetHeight();
    // Each line starts at the bottom and ends at the top: with a bottom of 0 and a height of 2100,
    // even the sides of the plan rectangle climb from 0 to 2100.
    const auto add = [&](Point from, Point to) {
        TEntityRec line = DbInitEntity(Geometry().Store(), EntityKind::Line);
        line.line = {AtZ(from, bottom), AtZ(to, top)};
        AddGeometryEntity(line, GetStyle());
    };

    std::array<Point, 3> corners;
    if (const std::optional<WallLines> lines = HostCutLines()) {
        corners = FrameCorners(*lines);
        SetPoints(FrameStart, corners);
    } else if (Points().Count() == PointsInWall) {
        corners = {Points().GetPoint(FrameStart), Points().GetPoint(FrameEnd), Points().GetPoint(FrameDepth)};
    } else {
        // With neither wall lines nor a stored frame, one line between the first two points stands
        // for the opening.
        return add(Points().GetPoint(0), Points().GetPoint(1));
    }
    const auto [a, b, c] = corners;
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
