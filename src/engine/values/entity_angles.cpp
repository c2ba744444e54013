/*
 * Reads an angle in radians from one entity, or from two lines that were picked. AngleSourceSearch
 * sets up the search for the kinds that AngleFromEntity can handle, so a kind added to one belongs
 * in the other as well. Where no angle can be had, the result is empty.
 */
#include "engine/values/entity_angles.h"

#include "geometry/angles.h"
#include "geometry/plan/lines.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/vectors.h"
#include "kernel/derived/transforms/text_transforms.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/objects/object_index.h"

namespace zk {
namespace {

// The direction or its opposite, whichever is above -pi/2 and at most pi/2.
double Rightwards(double direction) {
    // remainder gives -pi/2 to pi/2, so 3pi/4 becomes -pi/4. The lower end is moved to pi/2, with
    // Fuzz for rounding, so that a vertical line gives one result whichever end it starts from.
    const double folded = std::remainder(direction, Pi);
    return folded < -HalfPi + Fuzz ? folded + Pi : folded;
}

std::optional<double> WallAngle(const TEntityRec& ent) {
    const TZKEntityObj* wall = ObjectIndex(*ent.drawing).ObjectOf(ent.addr);
    // The first two points set the direction, so a wall with fewer has none.
    if (!wall || wall->Points().Count() < 2) return std::nullopt;
    return Rightwards(angle(wall->ToWorld(wall->Points().GetPoint(0)), wall->ToWorld(wall->Points().GetPoint(1))));
}

// A point of the line, on the side of the crossing where it was picked.
Point PickedSide(const PickedLine& leg, Point crossing) {
    // With z at 0 the dot product compares sides in plan only, whatever the heights of the line
    // and the pick.
    const Point along = AtZ(leg.line.to - leg.line.from, 0);
    return vec_dot(leg.picked - crossing, along) >= 0 ? crossing + along : crossing - along;
}

}  // namespace

TModeRec AngleSourceSearch() {
    using enum EntityKind;
    TModeRec search = mode_init();
    mode_enttype(search, Line, Circle, Arc, Text, Line3d, Dimension, SymbolRef, XRef, PlainText, Wall);
    return search;
}

std::optional<double> AngleFromEntity(const TEntityRec& ent, Point picked) {
    using enum EntityKind;
    switch (ent.kind) {
    case Line:
    case Line3d: return Rightwards(angle(ent.line.from, ent.line.to));
    case Circle:
    // The radius turned by a quarter is the tangent. Picked directly to the right of the centre,
    // it gives pi + pi/2, which is not folded.
    case Arc: return angle(picked, ent.arc.centre) + HalfPi;
    case Text: return double{ent.text.angle};
    case SymbolRef:
    case XRef: return mat_rotangle(ent.matrix);
    case Dimension: return DimensionLineAngle(ent.dim);
    case Wall: return WallAngle(ent);
    case PlainText:
        if (const auto text = GetTextPlacement(ent)) return Rightwards(text->angle);
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<double> AngleBetweenLines(const PickedLine& first, const PickedLine& second) {
    const auto crossing = intr_lines(first.line.from, first.line.to, second.line.from, second.line.to);
    if (!crossing) return std::nullopt;
    // The picks decide which angle is measured: where lines cross at 60 degrees, picking the other
    // half of one of them gives 120.
    return vertex_angle(PickedSide(first, *crossing), *crossing, PickedSide(second, *crossing));
}

}  // namespace zk
