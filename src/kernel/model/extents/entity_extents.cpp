#include "kernel/model/extents/entity_extents.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "base/settings/preferences.h"
#include "base/units/distance_text.h"
#include "geometry/plan/bounds.h"
#include "geometry/plan/distance.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/objects/private_layer.h"
#include "kernel/model/outlines/annotation_outline.h"
#include "kernel/model/outlines/edges.h"
#include "kernel/model/storage/entity_layout.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/model/walks/point_walk.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/store/entity_fields.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr Point MarkerReach{1, 1, 0};

Box WalkedExtents(const TEntityRec& ent) {
    DrawPipe pipe = pipe_initview(*ent.drawing);
    pipe.arcExtremes = true;
    Box box;
    GrowByWalkedPoints(box, pipe, ent, {});
    return box;
}

// A walk of a text yields the corners of its frame, through the matrix that it starts from, and nothing else that a
// box could hold; this finds them without setting up the walk, whose pipe counts for no more than that it does not
// plot. A measure of many texts, as an import's, pays for that set-up many times.
Box TextExtents(const TEntityRec& ent) {
    static const DrawPipe measuring;
    constexpr Matrix walkedFrom;
    Box box;
    for (const Point corner : TextFrame(*ent.drawing, measuring, ent)) box.Grow(xform_pnt(corner, walkedFrom));
    return box;
}

Box ArcExtents(const ArcPart& arc, Sweep sweep) {
    return BetweenZ(arc_box({{arc.centre, arc.radius}, sweep}), arc.baseZ, arc.heightZ);
}

Box CircleExtents(const ArcPart& arc) {
    const Point reach{std::abs(arc.radius), std::abs(arc.radius), 0};
    return BetweenZ({arc.centre - reach, arc.centre + reach}, arc.baseZ, arc.heightZ);
}

// The curve swings out beyond the points that it passes through.
Box ContourExtents(const TEntityRec& ent) {
    Box box = WalkedExtents(ent);
    for (const Point p : ContourPath(ent.contour)) box.Grow(xform_pnt(p, ent.matrix));
    return box;
}

double DimensionTextWidth(const TEntityRec& ent, double distance, double size) {
    const DimensionPart& dim = ent.dim;
    const TDrawingVars& vars = ent.drawing->Vars();
    const int units = dim.dmunits < DimensionPart::OwnUnits ? static_cast<int>(vars.units.distance.unitSystem)
                                                            : dim.dmunits - DimensionPart::OwnUnits;
    const DimensionText text = cvdisst_dim(distance, units, vars.units.distance, vars.dims.rounding);
    const int font = FontIndexByName(dim.dimfont, dim.dmwinfont ? FontKind::TrueType : FontKind::Shx);
    return txt_strwidth(text.main, font, 1, dim.dmaspt, size);
}

Box PointsBox(const DimensionPart& dim, const DimensionPoints& at) {
    return Box::Around({at.first, at.second, at.firstFoot, at.secondFoot, dim.txtpt});
}

// An object keeps the box of what it generated until that changes.
Box ObjectExtents(const TEntityRec& ent) {
    TZKEntityObj* object = ObjectOf(ent);
    if (!object || (IsOneOf(ent.kind, EntityKind::Door, EntityKind::Window) && !object->HasExtents())) return {};
    // The scale may have changed since its text was laid out.
    const bool laidOutAfresh = IsTextObjectKind(ent.kind) && ent.plotSized;
    if (laidOutAfresh) ObjectIndex(*ent.drawing).InvalidateEntity(ent.addr);
    PrivateLayer& geometry = object->Geometry();
    // A build measures what it adds.
    GenerateGeometry(ent);
    if (const auto& kept = geometry.extents; kept && geometry.IsValid() && kept->Under(object->Placement()))
        return kept->box;
    // A build that generated nothing, in plan or in 3D, has no box.
    if (!geometry.IsValid()) return {};

    // A door's swing is drawn in plan only and its leaf in 3D only, so the walk takes both.
    DrawPipe pipe = pipe_initview(*ent.drawing);
    pipe.arcExtremes = true;
    Box box;
    ForEachWithTransform(ent, pipe, Representation::Both, {}, [&](TEntityRec& part, const TWalkContext& at) {
        GrowByWalkedPoints(box, pipe, part, at.matrix);
    });
    if (geometry.IsValid() && !laidOutAfresh) geometry.extents = {object->Placement(), box};
    return box;
}

// The box of a line, a circle or a marker, which its record holds; nothing for the kinds that are measured. Inlined
// where an import widens a layer by each of its entities, most of which are lines.
[[gnu::always_inline]] inline std::optional<Box> HeldExtents(const TEntityRec& ent) {
    using enum EntityKind;
    if (ent.kind == Line || ent.kind == Line3d) {
        // Grown as Box::Around grows it, point by point, but in registers: a list of the points goes through memory.
        Box box;
        box.Grow(ent.line.from);
        box.Grow(ent.line.to);
        return box;
    }
    if (ent.kind == Circle) return CircleExtents(ent.arc);
    if (ent.kind == Marker) return Box{ent.marker.position - MarkerReach, ent.marker.position + MarkerReach};
    return std::nullopt;
}

// Of every kind but the references.
Box kind_extents(const TEntityRec& ent) {
    if (const std::optional<Box> held = HeldExtents(ent)) return *held;
    using enum EntityKind;
    switch (ent.kind) {
    case Arc: return ArcExtents(ent.arc, {ent.arc.startAngle, ent.arc.endAngle});
    case Bezier:
    case BSpline: return BetweenZ(Box::Around(ent.curve.Points()), ent.curve.baseZ, ent.curve.heightZ);
    case Dimension: return DimensionExtents(ent, dimlin_points(ent.dim));
    case Contour: return ContourExtents(ent);
    case Text:
    case AttribText: return TextExtents(ent);
    default: return IsObjectEntityKind(ent.kind) ? ObjectExtents(ent) : WalkedExtents(ent);
    }
}

Box InsertionPoint(const TEntityRec& reference) { return Box::Around({mat_origin(reference.matrix)}); }

Box xref_extents(TEntityRec xref, ExtentsMode mode) {
    if (mode == ExtentsMode::Display || mode == ExtentsMode::Plot) UpdateXRefExtents(xref);
    const std::optional<Box> stored = AtrFindInChain(xref, XRefLayerAttrib) ? StoredXRefExtents(xref) : std::nullopt;
    return stored ? box_xform(*stored, xref.matrix) : InsertionPoint(xref);
}

// A reference's own clip box, which stands in for the view's cube.
std::optional<ClipCube> OwnClip(const TEntityRec& reference) {
    const std::optional<Box> box = GetXClipBox(reference);
    if (!box) return std::nullopt;
    return ClipCube{true, AtrFindInChain(reference, XClipNoZAttrib).has_value(), Box::Around({box->min, box->max})};
}

// Measures one entity, and each symbol within it only once.
class Measurer {
public:
    Box Measure(const TEntityRec& ent, ExtentsMode mode) {
        const CurrentViewVars& view = ent.drawing->Vars().view;
        const ClipCube cube{view.clipOn && mode != ExtentsMode::Plain, view.clipIgnoresZ, {view.clipMin, view.clipMax}};
        const bool replace = (mode == ExtentsMode::Display && ClipSwitch(ClipSetting::Display)) ||
                             (mode == ExtentsMode::Plot && (ClipSwitch(ClipSetting::Extents) || cube.ignoresZ));
        const auto clipped = [&](const Box& box, const ClipCube& by) {
            if (!by.on) return box;
            if (!replace) return Intersection(box, by.Opened().box);
            if (!by.ignoresZ) return by.box;
            return box.IsEmpty() ? BetweenZ(by.box, 0, 0) : BetweenZ(by.box, box.min.z, box.max.z);
        };

        if (ent.kind == EntityKind::SymbolRef) {
            const Box box = sym_extents(ent);
            return box.IsEmpty() ? box : clipped(box, OwnClip(ent).value_or(cube));
        }
        if (ent.kind == EntityKind::XRef) {
            if (!IsEntityDrawingLoaded(ent)) return clipped(InsertionPoint(ent), cube);
            if (mode == ExtentsMode::WithoutXRefs) return {};
            return clipped(xref_extents(ent, mode), OwnClip(ent).value_or(cube));
        }
        return ent.clipExempt ? kind_extents(ent) : clipped(kind_extents(ent), cube);
    }

private:
    Box sym_extents(const TEntityRec& reference) {
        const std::optional<TSymbolRec> symbol = SymbolOf(reference);
        if (!symbol || std::ssize(open_) >= MaxNesting || std::ranges::count(open_, symbol->addr) > 0) return {};

        const std::pair key(symbol->addr, reference.symbolRef.valueBlock);
        if (!measured_.contains(key)) measured_[key] = MeasureContents(*symbol, reference);
        return box_xform(measured_[key], SymbolPlacement(*reference.drawing, reference, InSymbol{!open_.empty()}));
    }

    Box MeasureContents(const TSymbolRec& symbol, const TEntityRec& reference) {
        Drawing& drawing = *symbol.drawing;
        const Seen seen = SeenThrough(drawing.Vars().view.projection);
        Box box;
        open_.push_back(symbol.addr);
        for (TEntityRec ent : SymbolEntities(symbol)) {
            BindToReference(ent, reference);
            if (EntLayerShown(drawing, ent, seen)) box.Grow(Measure(ent, ExtentsMode::Plain));
        }
        open_.pop_back();
        return box;
    }

    std::vector<lgl_addr> open_;                             // the symbols being measured, outermost first
    std::map<std::pair<lgl_addr, lgl_addr>, Box> measured_;  // by symbol and attribute values
};

}  // namespace

std::optional<Box> KeptObjectExtents(const TEntityRec& ent) {
    if (!IsObjectEntityKind(ent.kind) || (IsTextObjectKind(ent.kind) && ent.plotSized)) return std::nullopt;
    TZKEntityObj* object = ObjectOf(ent);
    return object ? KeptExtentsOf(*object) : std::nullopt;
}

std::optional<Box> KeptExtentsOf(TZKEntityObj& object) {
    const PrivateLayer& geometry = object.Geometry();
    const auto& kept = geometry.extents;
    if (!kept || !geometry.IsValid() || !kept->Under(object.Placement()) || kept->box.IsEmpty()) return std::nullopt;
    return kept->box;
}

// As ObjectExtents finds it for an object that GenerateGeometry would not build; a text object may be laid out afresh
// by its record, and a door or window without extents has none.
std::optional<Box> BuiltObjectExtents(Drawing& drawing, lgl_addr entity) {
    const EntityKind kind = stored::Kind.Get(drawing.Store(), entity);
    if (!IsObjectEntityKind(kind) || IsTextObjectKind(kind)) return std::nullopt;
    TZKEntityObj* object = ObjectIndex(drawing).ObjectOf(entity);
    if (!object || object->IsWithdrawn()) return std::nullopt;
    if (IsOneOf(kind, EntityKind::Door, EntityKind::Window) && !object->HasExtents()) return std::nullopt;
    const std::optional<Box> kept = KeptExtentsOf(*object);
    const bool built = kind == EntityKind::CutOut || object->HasCurrentGeometry(BuiltParts::PlanAnd3d) ||
                       (kept && object->HasCurrentGeometry(BuiltParts::Plan));
    return built ? kept : std::nullopt;
}

std::optional<Box> FollowedObjectExtents(Drawing& drawing, lgl_addr entity) {
    TDrawingStore& store = drawing.Store();
    const EntityKind kind = stored::Kind.Get(store, entity);
    if (!IsObjectEntityKind(kind) || IsTextObjectKind(kind) || kind == EntityKind::CutOut) return std::nullopt;
    TZKEntityObj* object = ObjectIndex(drawing).ObjectOf(entity);
    if (!object || object->IsWithdrawn()) return std::nullopt;
    TEntityRec head;
    if (!ReadEntityHeadBlocks(store, entity, head)) return std::nullopt;
    head.addr = entity;
    head.drawing = drawing;
    return FollowMeasured(*object, head) ? BuiltObjectExtents(drawing, entity) : std::nullopt;
}

Box DimensionPointsBox(const TEntityRec& dimension, const DimensionPoints& at) { return PointsBox(dimension.dim, at); }

// The box of its points, widened by its text: by its width along the dimension line and its height across it, and by
// the whole frame of the text at the angle at which it was laid out, which a text turned by hand, or read along a
// sloping line, reaches beyond.
Box DimensionExtents(const TEntityRec& ent, const DimensionPoints& at) {
    const DimensionPart& dim = ent.dim;
    const double direction = DimensionLineAngle(dim.dmangmode, at.secondFoot, at.firstFoot, dim.dmang);
    const double size = ShownSize(*ent.drawing, {}, ent, dim.dmtxtsz);
    const double width = DimensionTextWidth(ent, distance2(at.firstFoot, at.secondFoot), size);
    Box box = PointsBox(dim, at);
    box.Grow(pnt_polar(dim.txtpt, direction, width));
    box.Grow(pnt_polar(dim.txtpt, direction + HalfPi, size));
    const Point along = sincos(width, dim.dmtang);
    const Point up = sincos(size, dim.dmtang + HalfPi);
    for (const Point corner : {dim.txtpt + along, dim.txtpt + up, dim.txtpt + along + up}) box.Grow(corner);
    return BetweenZ(box, dim.disbase, dim.dishite);
}

namespace {

// As Box::Grow by the stored box and SetStoredCorners make them, on the six numbers one by one: a box held whole is
// kept in memory, written in one width and read back in another, and each such read waits until the writes have landed.
[[gnu::always_inline]] inline void PutInCorners(const Box& box, Point& minPnt, Point& maxPnt, Extents how) {
    double minX = box.min.x, minY = box.min.y, minZ = box.min.z;
    double maxX = box.max.x, maxY = box.max.y, maxZ = box.max.z;
    const bool storedEmpty = minPnt.x > maxPnt.x || minPnt.y > maxPnt.y || minPnt.z > maxPnt.z;
    if (how == Extents::Widen && !storedEmpty) {
        minX = std::min(std::min(minX, minPnt.x), maxPnt.x);
        minY = std::min(std::min(minY, minPnt.y), maxPnt.y);
        minZ = std::min(std::min(minZ, minPnt.z), maxPnt.z);
        maxX = std::max(std::max(maxX, minPnt.x), maxPnt.x);
        maxY = std::max(std::max(maxY, minPnt.y), maxPnt.y);
        maxZ = std::max(std::max(maxZ, minPnt.z), maxPnt.z);
    }
    if (minX > maxX || minY > maxY || minZ > maxZ) return SetStoredCorners(minPnt, maxPnt, Box{});
    minPnt.x = minX;
    minPnt.y = minY;
    minPnt.z = minZ;
    maxPnt.x = maxX;
    maxPnt.y = maxY;
    maxPnt.z = maxZ;
}

}  // namespace

void AddEntityToCorners(const TEntityRec& ent, Point& minPnt, Point& maxPnt, Extents how) {
    // As ent_extent gives it: an empty box is none.
    if (const std::optional<Box> held = HeldExtents(ent)) {
        if (held->IsEmpty()) return PutInCorners(Box{}, minPnt, maxPnt, how);
        return PutInCorners(*held, minPnt, maxPnt, how);
    }
    PutInCorners(ent_extent(ent).value_or(Box{}), minPnt, maxPnt, how);
}

std::optional<Box> ent_extent(const TEntityRec& ent, ExtentsMode mode) {
    // Without the view's clip cube and without references, nothing but the entity itself is measured.
    const bool itself = mode == ExtentsMode::Plain && ent.kind != EntityKind::SymbolRef && ent.kind != EntityKind::XRef;
    const Box box = itself ? kind_extents(ent) : Measurer().Measure(ent, mode);
    return box.IsEmpty() ? std::nullopt : std::optional(box);
}

}  // namespace zk
