/*
 * Makes blank entity records from the drawing's current variables and passes styles between
 * records. DbInitEntity sets the kind before InitPart runs, since the kind decides which part of
 * the record is filled. Texts and dimensions then take their font, and dimensions their units,
 * from the drawing. SetEntityStyle and GetEntityStyle copy the same nine fields in opposite
 * directions, except that the overshoot read back may be the drawing's.
 */
#include "kernel/model/storage/new_entity.h"

#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

void InitText(TextPart& text, const TDrawingVars& vars) {
    text = {};
    text.fontName = vars.text.font;
}

void InitDimension(DimensionPart& dim, const TDrawingVars& vars) {
    const DimensionUnitVars& units = vars.dims.ownUnits;
    // Clearing comes first, so that a setting not assigned below starts from its default.
    dim = {};
    dim.dimfont = vars.text.font;
    dim.dmttfprops = vars.text.trueType;
    dim.dmunits = units.unitSystem;
    dim.dmunitmark = units.hideUnitMarks;
    dim.dmstack = units.stackedFractions;
    dim.dmaccur = units.accuracy;
    dim.dmshowdec = units.fixedDecimals;
    dim.dmdecimals = units.decimalPlaces;
}

// The parts that are not named start as zeros.
void InitPart(TEntityRec& ent, const TDrawingVars& vars) {
    using enum EntityKind;
    switch (ent.kind) {
    case Circle:
    case Arc: ent.arc = {}; break;
    case Bezier:
    case BSpline: ent.curve = {}; break;
    case Marker: ent.marker = {}; break;
    case Ellipse: ent.ellipse = {}; break;
    case Polyline: ent.polyline = {}; break;
    case Text: InitText(ent.text, vars); break;
    case AttribText:
        InitText(ent.text, vars);
        ent.text.field = {};
        break;
    case Dimension: InitDimension(ent.dim, vars); break;
    case SymbolRef: ent.symbolRef = {}; break;
    case XRef: ent.xref = {}; break;
    case Arc3d: ent.arc3d = {}; break;
    case Cylinder: ent.cylinder = {}; break;
    case Cone: ent.cone = {}; break;
    case TruncatedCone: ent.truncatedCone = {}; break;
    case Torus: ent.torus = {}; break;
    case Dome: ent.dome = {}; break;
    case RevSurface: ent.revSurface = {}; break;
    case Polygon:
    case Slab:
    // Three kinds share the polygon part. The flag is true for a Slab and false for a Polygon or
    // Void.
    case Void: ent.polygon = {.slab = ent.kind == Slab}; break;
    case Contour: ent.contour = {}; break;
    case MeshSurface: ent.mesh = {}; break;
    // Kinds not listed, such as lines, keep the part as the new TEntityRec holds it.
    default: break;
    }
}

}  // namespace

TEntityRec DbInitEntity(Drawing& drawing, EntityKind kind, Handle<TZKEntityObj> object) {
    TEntityRec ent;
    ent.kind = kind;
    ent.drawing = drawing;
    SetEntityStyle(drawing.Vars().style, ent);
    InitPart(ent, drawing.Vars());
    if (IsObjectEntityKind(kind)) ent.object = {.instance = object};
    return ent;
}

void SetEntityStyle(const TEntityStyleRec& style, TEntityRec& ent) {
    ent.colour = style.colour;
    ent.lineType = style.lineType;
    // Weight and tag keep their low 8 bits, so a style value of 300 would be stored as 44.
    ent.weight = static_cast<std::uint8_t>(style.weight);
    ent.tag = static_cast<std::uint8_t>(style.tag);
    ent.spacing = style.spacing;
    ent.overshoot = style.overshoot;
    ent.penStyle = style.penStyle;
    ent.penFactor = style.penFactor;
    ent.material = style.material;
}

TEntityStyleRec GetEntityStyle(const TEntityRec& ent) {
    TEntityStyleRec style{.colour = ent.colour,
                          .lineType = ent.lineType,
                          .weight = ent.weight,
                          .tag = ent.tag,
                          .spacing = ent.spacing,
                          .overshoot = ent.overshoot,
                          .penStyle = ent.penStyle,
                          .penFactor = ent.penFactor,
                          .material = ent.material};
    // The entity keeps its own overshoot and the returned style alone gets the global one, but
    // CopyEntityStyle then writes that into its target. An entity without a drawing gives its own
    // value.
    if (const Drawing* drawing = ent.drawing.get(); drawing && drawing->Vars().display.useGlobalOvershoot) {
        style.overshoot = drawing->Vars().display.globalOvershoot;
    }
    return style;
}

}  // namespace zk
