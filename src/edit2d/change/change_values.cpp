/*
 * Holds the rules for putting chosen property values into one entity and for reading them from a
 * sample. A ChangeValues starts with the drawing's current settings or takes those of a sample,
 * and its switches decide which values are used. Matrix changes go first, then ApplyEntityChanges
 * sets pen properties, flags and elevations and stores the record. Elevations depend on the kind:
 * some sit in the record, while walls, openings and text objects keep them in the object behind
 * the entity.
 */
#include "edit2d/change/change_values.h"

#include <algorithm>
#include <cmath>

#include "arch/objects/arch_object.h"
#include "arch/openings/opening.h"
#include "arch/walls/wall.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

using enum EntityKind;

// Every vertex of the outline and of its voids goes to the elevation.
void SetPolylineZ(const TEntityRec& polyline, double z) {
    // Used for the outline and for each void alike, since both own a list of vertices.
    const auto level = [z](const TEntityRec& owner) {
        // The vertex is a copy, so it has to be written back with polyvert_update to count.
        for (TPolyvertRec vertex : Vertices(owner)) {
            vertex.point.z = z;
            polyvert_update(vertex);
        }
    };
    level(polyline);
    for (const TEntityRec& hole : Voids(polyline)) level(hole);
}

// A door or window stands on its base when its points are at its sill, and hangs from it otherwise.
TZKArchOpening* OpeningOf(const TEntityRec& ent) { return dynamic_cast<TZKArchOpening*>(ObjectOf(ent)); }

void SetBaseZ(TEntityRec& ent, const ChangeValues& values) {
    const double z = values.baseZ;
    switch (ent.kind) {
    case Line:
    case Line3d: ent.line.from.z = z; return;
    case Marker: ent.marker.position.z = z; return;
    case Circle:
    case Arc: ent.arc.baseZ = z; return;
    case Bezier:
    case BSpline: ent.curve.baseZ = z; return;
    case Ellipse: ent.ellipse.baseZ = z; return;
    case Text:
    case AttribText: ent.text.baseZ = z; return;
    case Dimension: ent.dim.disbase = z; return;
    case SymbolRef: ent.matrix *= settran({0, 0, z}); return;
    case Polyline:
        ent.polyline.baseZ = z;
        // The vertices carry a z of their own, so the elevation in the record is not enough.
        SetPolylineZ(ent, z);
        return;
    case PlainText:
    case RichText:
    case Spreadsheet:
        if (TZKEntityObj* object = ObjectOf(ent)) object->SetBaseZ(z);
        return;
    case Wall:
        if (TZKEntityObj* object = ObjectOf(ent)) {
            // True when the new base lies above the new top. The lower of the two then becomes the
            // base, and SetTopZ takes the distance as height: base 10 and top 4 give a wall from 4
            // to 10.
            const bool belowTop = values.On(Property::TopZ) && z > values.topZ;
            object->SetBaseZ(belowTop ? values.topZ : z);
        }
        return;
    case Door:
    case Window:
        // An opening measured from its head ignores the base value; SetTopZ is the one that moves
        // it.
        if (TZKArchOpening* opening = OpeningOf(ent); opening && opening->Record().bySill) opening->SetBaseZ(z);
        return;
    default: return;  // kinds without a base elevation
    }
}

// Expects SetBaseZ to have run before if both switches are on, because the height of a wall is
// worked out from the two values together.
void SetTopZ(TEntityRec& ent, const ChangeValues& values) {
    const double z = values.topZ;
    switch (ent.kind) {
    case Line:
    case Line3d: ent.line.to.z = z; return;
    case Circle:
    case Arc: ent.arc.heightZ = z; return;
    case Bezier:
    case BSpline: ent.curve.heightZ = z; return;
    case Ellipse: ent.ellipse.heightZ = z; return;
    case Text:
    case AttribText: ent.text.heightZ = z; return;
    case Dimension: ent.dim.dishite = z; return;
    case Polyline: ent.polyline.heightZ = z; return;
    case Wall:
        if (TZKWalls* wall = WallOf(ent)) {
            if (values.On(Property::BaseZ)) {
                // With base 2 and top 10 the height becomes 8. The absolute value keeps it from
                // being negative when the two were given the other way round.
                wall->Record().height = std::abs(z - values.baseZ);
            } else {
                // With the top alone, the wall keeps its height and moves: a height of 3 and a top
                // of 10 put the base at 7.
                wall->SetBaseZ(z - wall->Height());
            }
        }
        return;
    case Door:
    case Window:
        if (TZKArchOpening* opening = OpeningOf(ent); opening && !opening->Record().bySill) opening->SetBaseZ(z);
        return;
    default: return;  // kinds without a top elevation
    }
}

// The flag is for kinds that carry text or symbols, and for a polyline only if it is an arrow. For
// other kinds the switch has no effect.
bool TakesPlotSized(const TEntityRec& ent) {
    if (IsOneOf(ent.kind, Text, Dimension, SymbolRef, AttribText, PlainText, RichText)) return true;
    return ent.kind == Polyline && FindArrowAttrib(ent).has_value();
}

}  // namespace

bool ChangeValues::AnySwitchOn() const {
    return std::ranges::any_of(on, [](bool b) { return b; });
}

// Lights the key that leads to the further properties. It also counts properties without a key on
// that page, which are switched on together with all others.
bool ChangeValues::AnyMoreSwitch() const {
    return std::ranges::any_of(
        std::initializer_list<Property>{Property::PenStyle, Property::PenSpacing, Property::Material,
                                        Property::KeepReadable, Property::Scale, Property::Rotation,
                                        Property::PlotSized},
        [this](Property p) { return On(p); });
}

// Only values are filled in here. Material, scale and rotation have no counterpart in these
// settings and keep the defaults of ChangeValues.
ChangeValues EntryChangeValues(const TDrawingVars& vars) {
    ChangeValues values;
    values.lineType = vars.style.lineType;
    values.weight = static_cast<std::uint8_t>(vars.style.weight);
    values.colour = vars.style.colour;
    values.spacing = vars.style.spacing;
    values.overshoot = vars.style.overshoot;
    values.penStyle = vars.style.penStyle;
    values.penSpacing = vars.style.penFactor;
    values.baseZ = vars.z.base;
    values.topZ = vars.z.height;
    return values;
}

// Changes the record in memory only, so the caller has to store it with ent_update.
void ApplyPenChanges(TEntityRec& ent, const ChangeValues& v) {
    using enum Property;
    if (v.On(LineType)) ent.lineType = v.lineType;
    if (v.On(Weight)) ent.weight = v.weight;
    if (v.On(Colour)) ent.colour = v.colour;
    if (v.On(Spacing)) ent.spacing = v.spacing;
    if (v.On(Overshoot)) ent.overshoot = v.overshoot;
    if (v.On(PenStyle)) ent.penStyle = v.penStyle;
    if (v.On(PenSpacing)) ent.penFactor = v.penSpacing;
    if (v.On(Material)) ent.material = v.material;
}

void ApplyEntityChanges(TEntityRec& ent, const ChangeValues& v) {
    using enum Property;
    ApplyPenChanges(ent, v);
    if (v.On(KeepReadable)) {
        ent.keepReadable = v.keepReadable;
        // Readable and fixed text exclude each other, so setting one clears the other. Clearing
        // one leaves the other alone. If both are switched on and true, the fixed text below wins,
        // as it comes second.
        if (v.keepReadable) ent.fixedText = false;
    }
    if (v.On(FixedText)) {
        ent.fixedText = v.fixedText;
        if (v.fixedText) ent.keepReadable = false;
    }
    if (v.On(PlotSized) && TakesPlotSized(ent)) ent.plotSized = v.plotSized;
    // The base goes before the top: SetTopZ relies on the base of a wall being in place.
    if (v.On(BaseZ)) SetBaseZ(ent, v);
    if (v.On(TopZ)) SetTopZ(ent, v);
    ent_update(ent);
}

bool KindHasMatrix(EntityKind kind) { return IsOneOf(kind, SymbolRef, XRef); }

// Takes the matrix apart into scales, angles and origin, replaces the numbers whose flags are on,
// and builds it again. The record is not stored here; ApplyEntityChanges does that afterwards.
void ApplyMatrixChanges(TEntityRec& ent, const ChangeValues& v) {
    if (!KindHasMatrix(ent.kind)) return;
    Point scale = mat_scales(ent.matrix), turn = mat_angles(ent.matrix);
    const Point origin = mat_origin(ent.matrix);
    const auto take = [&v](double& mine, double sample, int at) {
        // Flags 0 to 2 are the scales and 3 to 5 the angles, in the order x, y, z. With only flag
        // 1 on, scales of 2, 2, 2 and a sample of 3, 3, 3 give 2, 3, 2.
        if (v.matrixOn[at]) mine = sample;
    };
    take(scale.x, v.scale.x, 0);
    take(scale.y, v.scale.y, 1);
    take(scale.z, v.scale.z, 2);
    take(turn.x, v.rotation.x, 3);
    take(turn.y, v.rotation.y, 4);
    take(turn.z, v.rotation.z, 5);
    // Scaling and turning come before the move, so they work about the symbol's own origin and it
    // stays where it was inserted.
    ent.matrix = setscale(scale) * setrotate(turn.x, Axis::X) * setrotate(turn.y, Axis::Y) *
                 setrotate(turn.z, Axis::Z) * settran(origin);
}

// Copies the values whether or not their switches are on, and leaves the switches alone. What a
// kind of sample does not have keeps its earlier value.
void TakeSampleValues(const TEntityRec& s, ChangeValues& v) {
    v.lineType = s.lineType;
    v.weight = s.weight;
    v.colour = s.colour;
    v.spacing = s.spacing;
    v.overshoot = s.overshoot;
    v.penStyle = s.penStyle;
    v.penSpacing = s.penFactor;
    v.material = s.material;
    v.keepReadable = s.keepReadable;
    v.plotSized = s.plotSized;
    switch (s.kind) {
    case Line:
    case Line3d:
        v.baseZ = s.line.from.z;
        v.topZ = s.line.to.z;
        break;
    case EntityKind::Circle:
    case EntityKind::Arc:
        v.baseZ = s.arc.baseZ;
        v.topZ = s.arc.heightZ;
        break;
    case Bezier:
    case BSpline:
        v.baseZ = s.curve.baseZ;
        v.topZ = s.curve.heightZ;
        break;
    case Ellipse:
        v.baseZ = s.ellipse.baseZ;
        v.topZ = s.ellipse.heightZ;
        break;
    case Text:
    case AttribText:
        v.baseZ = s.text.baseZ;
        v.topZ = s.text.heightZ;
        break;
    case Dimension:
        v.baseZ = s.dim.disbase;
        v.topZ = s.dim.dishite;
        break;
    case Polyline:
        v.baseZ = s.polyline.baseZ;
        v.topZ = s.polyline.heightZ;
        break;
    case Wall:
        if (TZKWalls* wall = WallOf(s)) {
            v.baseZ = wall->GetBaseZ();
            // A wall stores a height, so the top is worked out: base 2 and height 8 give 10.
            // SetTopZ turns that back into a height of 8.
            v.topZ = v.baseZ + wall->Height();
        }
        break;
    case Door:
    case Window:
        if (TZKArchOpening* opening = OpeningOf(s)) {
            // Both levels are read, whether the opening stands on its sill or hangs from its head.
            // The target's own setting decides which one it uses.
            v.baseZ = opening->BottomZ();
            v.topZ = opening->TopZ();
        }
        break;
    case PlainText:
    case RichText:
    case Spreadsheet:
        // These objects have one elevation, which serves as base and top alike.
        if (const TZKEntityObj* object = ObjectOf(s)) v.baseZ = v.topZ = object->GetBaseZ();
        break;
    default: break;  // kinds without elevations leave them as they were
    }
    if (KindHasMatrix(s.kind)) {
        v.scale = mat_scales(s.matrix);
        v.rotation = mat_angles(s.matrix);
    }
}

}  // namespace zk
