#include "kernel/model/objects/kind_names.h"

#include "kernel/model/objects/class_registry.h"
#include "kernel/model/objects/kind_messages.h"
#include "kernel/model/polylines/arrow.h"

namespace zk {
namespace {

constexpr std::pair<EntityKind, Msg> PlainKindNames[] = {
    {EntityKind::Line, msg::KindLine},
    {EntityKind::Circle, msg::KindCircle},
    {EntityKind::Bezier, msg::KindBezier},
    {EntityKind::Arc, msg::KindArc},
    {EntityKind::Marker, msg::KindMarker},
    {EntityKind::Ellipse, msg::KindEllipse},
    {EntityKind::Text, msg::KindText},
    {EntityKind::Line3d, msg::KindLine3d},
    {EntityKind::BSpline, msg::KindBSpline},
    {EntityKind::Dimension, msg::KindDimension},
    {EntityKind::SymbolRef, msg::KindSymbolRef},
    {EntityKind::XRef, msg::KindXRef},
    {EntityKind::Arc3d, msg::KindArc3d},
    {EntityKind::Polygon, msg::KindPolygon},
    {EntityKind::AttribText, msg::KindAttribText},
    {EntityKind::Cylinder, msg::KindCylinder},
    {EntityKind::Cone, msg::KindCone},
    {EntityKind::Contour, msg::KindContour},
    {EntityKind::Torus, msg::KindTorus},
    {EntityKind::Dome, msg::KindDome},
    {EntityKind::MeshSurface, msg::KindMeshSurface},
    {EntityKind::Block, msg::KindBlock},
    {EntityKind::Slab, msg::KindSlab},
    {EntityKind::TruncatedCone, msg::KindTruncatedCone},
    {EntityKind::Polyline, msg::KindPolyline},
    {EntityKind::RevSurface, msg::KindRevSurface},
    {EntityKind::Void, msg::KindVoid},
};

std::string KindName(EntityKind kind) {
    if (IsObjectEntityKind(kind)) return GetEntClassCaption(LookupEntClass(kind));
    for (const auto& [plainKind, name] : PlainKindNames) {
        if (plainKind == kind) return GetMsg(name);
    }
    return GetMsg(msg::KindUnknown);
}

std::string TypeName(const TEntityRec& ent, NameLength length) {
    if (IsObjectEntityKind(ent.kind) && length == NameLength::Long) return GetEntClassHint(LookupEntClass(ent.kind));
    return FindArrowAttrib(ent) ? GetMsg(msg::KindArrow) : KindName(ent.kind);
}

}  // namespace

std::string GetEntKindName(EntityKind kind, CaseRule rule) { return StrApplyCase(KindName(kind), rule); }

std::string GetEntTypeName(const TEntityRec& ent, NameLength length, CaseRule rule) {
    return StrApplyCase(TypeName(ent, length), rule);
}

}  // namespace zk
