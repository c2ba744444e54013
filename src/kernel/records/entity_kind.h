// The kinds of entity, and the families they form.
#pragma once

#include <cstdint>

namespace zk {

// The numbers are stored in drawings and seen by macros.
enum class EntityKind : std::uint8_t {
    None = 0,
    Line = 1,
    Circle = 2,
    Bezier = 3,
    Arc = 4,
    Marker = 5,
    Ellipse = 6,
    Text = 7,
    Line3d = 8,
    BSpline = 9,
    Dimension = 10,
    SymbolRef = 11,
    XRef = 12,
    Arc3d = 13,
    Polygon = 14,
    AttribText = 15,
    Cylinder = 16,
    Cone = 17,
    Contour = 18,
    Torus = 19,
    Dome = 20,
    MeshSurface = 21,
    Block = 22,
    Slab = 23,
    TruncatedCone = 24,
    Polyline = 25,
    RevSurface = 26,
    Void = 28,  // a hole in a polygon or slab; the holes of a polyline are polylines

    // Object entities, which generate their geometry from parameters. The numbers after CutOut are free.
    Object = 30,
    PlainText = 31,
    RichText = 32,
    Spreadsheet = 33,
    Wall = 34,
    Door = 35,
    Window = 36,
    CutOut = 37,
    LastObject = 45,
};

template <class... Kinds>
constexpr bool IsOneOf(EntityKind kind, Kinds... kinds) {
    return ((kind == kinds) || ...);
}

constexpr bool IsObjectEntityKind(EntityKind kind) {
    return kind >= EntityKind::Object && kind <= EntityKind::LastObject;
}

// Whether a drawing can hold an entity of this kind.
constexpr bool IsValidKind(EntityKind kind) {
    using enum EntityKind;
    return (kind >= Line && kind <= RevSurface) || kind == Void || IsObjectEntityKind(kind);
}

// The kinds that share one part of the entity record.
constexpr bool IsLineKind(EntityKind kind) { return IsOneOf(kind, EntityKind::Line, EntityKind::Line3d); }
constexpr bool IsArcKind(EntityKind kind) { return IsOneOf(kind, EntityKind::Circle, EntityKind::Arc); }
constexpr bool IsCurveKind(EntityKind kind) { return IsOneOf(kind, EntityKind::Bezier, EntityKind::BSpline); }
constexpr bool IsTextKind(EntityKind kind) { return IsOneOf(kind, EntityKind::Text, EntityKind::AttribText); }
constexpr bool IsPolygonKind(EntityKind kind) {
    return IsOneOf(kind, EntityKind::Polygon, EntityKind::Slab, EntityKind::Void);
}

constexpr bool IsTextObjectKind(EntityKind kind) { return IsOneOf(kind, EntityKind::PlainText, EntityKind::RichText); }

}  // namespace zk
