/*
 * Judges whether an entity record describes something that can be drawn or stored. ent_valid first
 * asks whether the object has length, then, unless only objects are tested, whether the geometry
 * makes a shape. IsStorable puts a check of the record's counts in front of the object test and
 * leaves the geometry out.
 */
#include "kernel/model/storage/validity.h"

#include "base/settings/preferences.h"
#include "geometry/plan/distance.h"
#include "kernel/model/storage/entity_hooks.h"

namespace zk {
namespace {

// A value of exactly Fuzz passes; a NaN fails, because any comparison with it is false.
constexpr bool HasLength(double value) { return value >= Fuzz; }

bool MakesShape(const TEntityRec& ent) {
    using enum EntityKind;
    switch (ent.kind) {
    case Circle:
    case Arc: return HasLength(ent.arc.radius);
    case Bezier:
    // Both ends of the range matter: a count of 0 fails, and so does MaxCurvePoints + 1.
    case BSpline: return ent.curve.count >= 1 && ent.curve.count <= MaxCurvePoints;
    case Ellipse: return HasLength(ent.ellipse.radii.x) && HasLength(ent.ellipse.radii.y);
    case Text:
    case AttribText: return ent.text.size > Fuzz;
    case Dimension: return !samepnt2(ent.dim.pt1, ent.dim.pt2, Fuzz);
    case Arc3d: return HasLength(ent.arc3d.radius);
    case Cylinder: return HasLength(ent.cylinder.radius);
    case Cone: return HasLength(ent.cone.radius);
    case TruncatedCone: return HasLength(ent.truncatedCone.bottomRadius) && HasLength(ent.truncatedCone.topRadius);
    case Torus: return HasLength(ent.torus.radius) && HasLength(ent.torus.tubeRadius);
    case Dome: return HasLength(ent.dome.radius);
    case Polygon:
    case Slab:
    case Void: return ent.polygon.count >= 1 && ent.polygon.count <= MaxPolygonVertices;
    // A lone vertex is both first and last, so comparing the two addresses asks for at least two
    // vertices without walking the chain.
    case Polyline: return ent.polyline.vertices.first && ent.polyline.vertices.first != ent.polyline.vertices.last;
    default: return true;
    }
}

bool ObjectHasLength(const TEntityRec& ent) {
    // The range test relies on the order of EntityKind: whatever lies from Wall to CutOut is put
    // to the hook. With the preference off every kind passes, which loosens IsStorable as well as
    // ent_valid.
    if (ent.kind < EntityKind::Wall || ent.kind > EntityKind::CutOut || !Prefs().validEntityCheck) return true;
    return EntityFloorHooks().objectHasLength(ent);
}

bool CountFits(const TEntityRec& ent) {
    // The counts must match exactly: 5 in the record with 4 points in the array is refused.
    // std::ssize is signed, so a negative count is compared as it stands.
    if (IsCurveKind(ent.kind)) return ent.curve.count == std::ssize(ent.curve.Points());
    if (IsPolygonKind(ent.kind)) return ent.polygon.count == std::ssize(ent.polygon.Vertices());
    if (ent.kind == EntityKind::Contour) return ent.contour.count == std::ssize(ent.contour.Points());
    if (ent.kind == EntityKind::Dimension) return ent.dim.dmldrcnt == std::ssize(ent.dim.LeaderPoints());
    return true;
}

}  // namespace

bool ent_valid(const TEntityRec& ent, ValidityTest test) {
    return ObjectHasLength(ent) && (test == ValidityTest::ObjectsOnly || MakesShape(ent));
}

bool IsStorable(const TEntityRec& ent) { return CountFits(ent) && ent_valid(ent, ValidityTest::ObjectsOnly); }

}  // namespace zk
