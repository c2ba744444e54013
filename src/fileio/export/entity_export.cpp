/*
 * Sorts entities by kind and passes them to the DXF writer as a matching record, a mesh or loose
 * lines, depending on the release, the entity's matrix and the tags on it. The public class
 * forwards to one State, whose pipe, colour map and name caches are shared by all the exporters.
 * Layers should be listed first, then symbol blocks written, then entities emitted, because names
 * and blocks are referred to from later records. Objects are walked into generated entities, which
 * go out under a temporary layer override. Once the pipe is told to stop, further entities are
 * dropped without an error.
 */
#include "fileio/export/entity_export.h"

#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/dispatch/draw_ent.h"
#include "display/hooks.h"
#include "fileio/dxf/aci_colours.h"
#include "fileio/export/entity_export_state.h"
#include "fileio/export/messages.h"
#include "fileio/import/colour_map.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/ocs.h"
#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/walks/contents.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "text/objects/text_object.h"
#include "text/rich/content_codes.h"

namespace zk {
namespace {

// Of a spline that an import left as tags; more would be a damaged drawing.
constexpr int MaxSplinePoints = 100'000;

// The pattern of the built-in line types over one period, as the display dashes them.
std::vector<double> BuiltInDashes(int slot) {
    // Each built-in pattern has a period of 1. The dashed one starts and ends with half a dash:
    // 0.294, a gap of 0.412, then 0.294, so that neighbouring periods join into a full dash of
    // 0.588.
    constexpr double HalfDash = 1 / 1.7 / 2;
    switch (slot) {
    case DottedLineType: return {0, -1};
    case DashedLineType: return {HalfDash, -(1 - 2 * HalfDash), HalfDash};
    case DashDotLineType: return {0.6, -0.2, 0, -0.2};
    default: return {};
    }
}

// The pen-down moves are dashes, the pen-up moves gaps; moves across the line are left out.
std::vector<double> PatternDashes(const line_desc& type) {
    // In the result a positive number is a dash, a negative one a gap and zero a dot. An empty
    // result means a solid line.
    std::vector<double> dashes;
    for (const LineTypeSegment& move : type.segments) {
        const double along = std::abs(move.Along());
        // A pen-down move with no length along the line would read as a dot, so it is dropped when
        // it goes sideways; one that goes nowhere at all is kept as a real dot.
        if (along == 0 && !move.IsGap() && move.y != 0) continue;
        const double dash = move.IsGap() ? -along : along;
        // Neighbours of the same sign are joined: pen-down moves of 0.3 and 0.2 and then a gap of
        // 0.5 give {0.5, -0.5}. Dots are not joined, since adding zero to a dash would lose them.
        if (!dashes.empty() && (dashes.back() < 0) == (dash < 0) && dash != 0 && dashes.back() != 0)
            dashes.back() += dash;
        else
            dashes.push_back(dash);
    }
    if (std::ranges::none_of(dashes, [](double d) { return d < 0; })) return {};  // no gap: solid
    return dashes;
}

// An attribute of another kind under this name counts as missing, so callers need no check of
// their own before they compare the number.
std::optional<std::int32_t> IntegerTag(const TEntityRec& ent, std::string_view name) {
    if (!ent.drawing || ent.attributes.empty()) return std::nullopt;
    const auto attribute = AtrFindInChain(AttribChain(ent), name);
    if (!attribute || attribute->kind != AttribKind::Integer) return std::nullopt;
    return attribute->integer;
}

}  // namespace

// Names are stored trimmed and in upper case, so a lookup has to use that form. When a name occurs
// twice in the chain the first attribute wins, because try_emplace leaves an existing entry alone.
void EntityExport::State::Tags::Read(Drawing& drawing, lgl_addr first) {
    if (!first) return;
    for (const TAttribRec& attribute : Attributes(drawing, first))
        byName_.try_emplace(UpperCase(Trim(attribute.name.view())), attribute);
}

// Each byte outside A-Z, 0-9, $, - and _ becomes one underscore, so the length after trimming
// stays the same: "my line.1" gives "MY_LINE_1". A blank name stays empty, which callers have to
// handle.
std::string EntityExport::State::CleanName(std::string_view name) {
    std::string cleaned = UpperCase(Trim(name));
    for (char& c : cleaned)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '$' || c == '-' || c == '_')) c = '_';
    return cleaned;
}

// When the matrix has no inverse, the point comes back unchanged.
Point EntityExport::State::ToObjectCoordinates(Point p, Point normal) {
    const auto inverse = matinvert(OcsToWcsMatrix(normal));
    return inverse ? xform_pnt(p, *inverse) : p;
}

// This pipe breaks entities down into geometry, so the display's own effects are switched off:
// line types go out by name instead of as drawn dashes, and with clipping off the current view
// does not decide what reaches the file.
EntityExport::State::State(const ExportRun& export_) : run(export_), pipe(pipe_initplain(run.drawing)) {
    pipe.lineTypesOn = pipe.endExtendOn = pipe.lineWeightsOn = false;
    pipe.view.clip.on = false;
    pipe.pointsOn = true;
    pipe.textGreekPixels = pipe.refBoxPixels = 0;
    // The palette's colours go out as the colour table says, with the corrections that the user made in it.
    const ColourMapTable table = LoadColorMapTable(ColourDirection::ToFile, run.options.useColorTable);
    std::copy(table.begin(), table.end(), colourMap.begin());
}

// Palette colours 0 to 255 go through the table, and direct colours become the nearest index
// colour. Anything else, such as a negative number, becomes 7, so the table is never read out of
// range.
int EntityExport::State::MapColour(int colour) const {
    if (colour >= 0 && colour < 256) return colourMap[colour];
    return colour >= FirstDirectColor ? NearestAci(ZDRKRGBtoRGB(colour)) : 7;
}

// The order of the tests matters: an override set while an object is walked beats everything, then
// merged symbol contents go to "0", and only then does the address count. An unknown address has a
// side effect, as its layer is added to the file; if no such layer exists, "0" is remembered for
// it.
std::string EntityExport::State::CurrentWriterLayerName(lgl_addr address) {
    if (layerOverride) return *layerOverride;
    if (run.options.mergeSymbolLayers && nesting > 0) return "0";
    if (const auto known = layerNames.find(address); known != layerNames.end()) return known->second;
    // A layer of a symbol or an object, which the scope did not list: it comes with its settings.
    const auto layer = DbGetLayer(run.drawing, address);
    std::string name = layer ? WriterLayerName(GetFullLayerName(*layer), run.versionCode) : "0";
    if (layer) run.dxf.AddLayer({.name = name, .colour = MapColour(layer->colour), .on = true});
    layerNames[address] = name;
    return name;
}

// A slot out of range, an older release or the option against custom lines all fall back to the
// solid type before the cache is asked, so they share one entry. The type is registered with the
// writer on first use; later calls return the cached name.
std::string EntityExport::State::WriterLinetypeName(int slot) {
    if (slot < 1 || slot > LastLineTypeSlot || Release12() || run.options.noCustomLines) slot = SolidLineType;
    if (const auto known = lineTypeNames.find(slot); known != lineTypeNames.end()) return known->second;
    const line_desc& type = LineTypeOfDrawing(run.drawing, slot);
    std::vector<double> dashes = slot < FirstCustomLineType ? BuiltInDashes(slot) : PatternDashes(type);
    std::string name = "CONTINUOUS";
    // A custom type without gaps has no dashes, yet its sideways moves still draw a figure. With a
    // shape file at hand it is therefore kept as a type of its own instead of turning into
    // CONTINUOUS.
    if (!dashes.empty() || (slot >= FirstCustomLineType && run.shapes && !type.segments.empty())) {
        name = CleanName(type.name);
        // CONTINUOUS is the name used here for a plain solid line, so a patterned type may not
        // carry it. Such a type, or one without a name, is called after its slot, for example
        // LINETYPE12 for slot 12.
        if (name.empty() || name == "CONTINUOUS") name = fmt::format("LINETYPE{}", slot);
        DxfLineType out{.name = name, .description = std::string(type.name), .dashes = std::move(dashes)};
        if (slot >= FirstCustomLineType && run.shapes) out.shape = run.shapes->Add(type, run.outputName + ".shx");
        run.dxf.AddLineType(out);
    }
    lineTypeNames[slot] = name;
    return name;
}

DxfCommon EntityExport::State::Common(const TEntityRec& ent) {
    DxfCommon common{.layer = CurrentWriterLayerName(ent.layer), .colour = MapColour(ent.colour)};
    common.lineType = WriterLinetypeName(ent.lineType);
    // The entity's spacing stretches the pattern, whose lengths are relative to it. A solid line
    // has no pattern to scale, and a spacing of zero or less leaves the writer's default.
    if (common.lineType != "CONTINUOUS" && ent.spacing > 0) common.lineTypeScale = Out(ent.spacing);
    return common;
}

// A line tagged ZK_POINT with the value 1 stands for a point with thickness: its length becomes
// the thickness and its direction the extrusion. From (0,0,0) to (0,0,5) gives a point with
// thickness 5 along Z.
void EntityExport::State::ExportLine(const TEntityRec& ent) {
    DxfCommon common = Common(ent);
    if (IntegerTag(ent, "ZK_POINT") == 1) {
        const Point direction = ent.line.to - ent.line.from;
        const double length =
            std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
        // A line shorter than 1e-6 has no usable direction and would divide by almost zero, so it
        // is taken as pointing up.
        const Point normal = length > 1e-6 ? direction / length : Point{0, 0, 1};
        common.extrusion = normal;
        common.thickness = Out(length);
        run.dxf.Add(common, DxfPoint{ToObjectCoordinates(Out(ent.line.from), normal)});
        return;
    }
    // The two heights of a plan line are its base and top, not a slope. From (0,0,0) to (10,0,3)
    // it goes out flat at height 0 with thickness 3, while a 3D line keeps the heights of both
    // ends.
    if (ent.kind == EntityKind::Line) {
        common.thickness = Out(ent.line.to.z - ent.line.from.z);
        run.dxf.Add(common, DxfLine{Out(ent.line.from), Out(AtZ(ent.line.to, ent.line.from.z))});
    } else {
        run.dxf.Add(common, DxfLine{Out(ent.line.from), Out(ent.line.to)});
    }
}

// The fill goes out before the curve and does not replace it, so a filled circle gives both a
// hatch and a circle. The matrix is not looked at here; the dispatcher sends only untransformed
// entities.
void EntityExport::State::ExportArcOrCircle(const TEntityRec& ent) {
    DxfCommon common = Common(ent);
    common.thickness = Out(ent.arc.heightZ - ent.arc.baseZ);
    const Point centre = Out(AtZ(ent.arc.centre, ent.arc.baseZ));
    const double radius = Out(std::abs(ent.arc.radius));
    const bool fullTurn = ent.kind == EntityKind::Circle || IsFullTurn(ent.arc.startAngle, ent.arc.endAngle);
    if (ent.hatched || Tags(ent).Has(FillAttrib)) {
        // The area of an arc is closed by its chord.
        DxfPolyline outline{.closed = true};
        if (fullTurn) {
            outline.vertices = CircleLoop(centre, radius);
        } else {
            // In two halves, so that the outline has the three corners of an area.
            const double sweep = angnormalize(ent.arc.endAngle - ent.arc.startAngle);
            // A bulge is the tangent of a quarter of the arc's angle. Each half covers sweep / 2,
            // hence tan(sweep / 8): for a half circle that is tan(22.5°), about 0.414. The last
            // vertex has no bulge, which makes the closing side the straight chord.
            const auto at = [&](double angle) { return centre + Point{std::cos(angle), std::sin(angle), 0} * radius; };
            outline.vertices = {{.at = at(ent.arc.startAngle), .bulge = std::tan(sweep / 8)},
                                {.at = at(ent.arc.startAngle + sweep / 2), .bulge = std::tan(sweep / 8)},
                                {.at = at(ent.arc.endAngle)}};
        }
        outline.elevation = centre.z;
        ExportHatch(ent, common, outline, {});
    }
    if (fullTurn)
        run.dxf.Add(common, DxfCircle{centre, radius});
    else
        run.dxf.Add(common, DxfArc{centre, radius, ent.arc.startAngle, ent.arc.endAngle});
}

// Four quarter arcs, counterclockwise from the +X side. Each spans 90°, so its bulge is
// tan(22.5°), about 0.414; the last one relies on the closed flag of the outline to get back to
// the first vertex.
std::vector<DxfVertex> EntityExport::State::CircleLoop(Point centre, double radius) {
    const double quarterBulge = std::tan(std::numbers::pi / 8);
    std::vector<DxfVertex> loop;
    for (const Point towards : {Point{1, 0, 0}, Point{0, 1, 0}, Point{-1, 0, 0}, Point{0, -1, 0}})
        loop.push_back({.at = centre + towards * radius, .bulge = quarterBulge});
    return loop;
}

// An extruded curve can be held as a cylinder with a tag that names the curve. Tagged as arc or
// circle it goes out as that curve with thickness; with another tag or none it is a real surface
// and becomes a mesh.
void EntityExport::State::ExportTaggedCylinder(const TEntityRec& ent) {
    const std::optional<EntityKind> tag = Tags(ent).FindCurveTag();
    if (!IsOneOf(tag.value_or(EntityKind::None), EntityKind::Arc, EntityKind::Circle)) return EmitAsMesh(ent);
    DxfCommon common = Common(ent);
    const OcsPlacement placement = MatrixToOcs(ent.matrix);
    common.extrusion = placement.normal;
    common.thickness = Out(ent.cylinder.height * std::abs(placement.scales.z));
    // The X scale of the matrix sizes the radius and the Z scale the thickness: radius 2 under an
    // X scale of 3 gives 6. The absolute value keeps a mirrored matrix from producing a negative
    // radius.
    const double radius = Out(std::abs(ent.cylinder.radius * placement.scales.x));
    const Point centre = Out(placement.insertion);
    if (IsFullTurn(ent.cylinder.startAngle, ent.cylinder.endAngle))
        return run.dxf.Add(common, DxfCircle{centre, radius});
    // The angles are measured in the entity's own frame, so the rotation found in the matrix is
    // added to both. That leaves the sweep as it was, and the test for a full turn can use the
    // unrotated angles.
    run.dxf.Add(common, DxfArc{centre, radius, ent.cylinder.startAngle + placement.rotation,
                               ent.cylinder.endAngle + placement.rotation});
}

// Works like the tagged cylinder but without thickness, and reads the matrix itself, so the
// dispatcher can send it here whether or not the arc is transformed.
void EntityExport::State::Export3DArc(const TEntityRec& ent) {
    DxfCommon common = Common(ent);
    const OcsPlacement placement = MatrixToOcs(ent.matrix);
    common.extrusion = placement.normal;
    const double radius = Out(std::abs(ent.arc3d.radius * placement.scales.x));
    const Point centre = Out(placement.insertion);
    const double start = ent.arc3d.startAngle + placement.rotation;
    const double end = ent.arc3d.endAngle + placement.rotation;
    if (IsFullTurn(ent.arc3d.startAngle, ent.arc3d.endAngle))
        run.dxf.Add(common, DxfCircle{centre, radius});
    else
        run.dxf.Add(common, DxfArc{centre, radius, start, end});
}

// Approximates the curve by chords, as the boundary of a fill. A partial ellipse gets both its
// ends and is closed by the chord between them.
DxfPolyline EntityExport::State::EllipseOutline(const EllipsePart& e) const {
    constexpr int SegmentsInATurn = 64;
    const double sweep =
        IsFullTurn(e.startAngle, e.endAngle) ? 2 * std::numbers::pi : angnormalize(e.endAngle - e.startAngle);
    // A quarter turn gives 16 segments and 17 vertices, a full turn 64 of each because the
    // repeated start is skipped. At least two segments keep a very short arc from shrinking to a
    // single chord.
    const int segments = std::max(2, static_cast<int>(std::ceil(sweep / (2 * std::numbers::pi) * SegmentsInATurn)));
    DxfPolyline outline{.closed = true, .elevation = Out(e.baseZ)};
    for (int i = 0; i <= segments; ++i) {
        if (i == segments && sweep >= 2 * std::numbers::pi) break;  // back at the start
        const double t = e.startAngle + sweep * i / segments;
        const Point local{std::abs(e.radii.x) * std::cos(t), std::abs(e.radii.y) * std::sin(t), 0};
        const Point turned{local.x * std::cos(e.rotation) - local.y * std::sin(e.rotation),
                           local.x * std::sin(e.rotation) + local.y * std::cos(e.rotation), 0};
        outline.vertices.push_back({.at = Out(AtZ(e.centre + turned, e.baseZ))});
    }
    return outline;
}

// The fill is written first and for every release; only the curve itself falls back to lines for
// release 12, which has no ellipse entity.
void EntityExport::State::ExportEllipse(const TEntityRec& ent) {
    if (ent.hatched || Tags(ent).Has(FillAttrib)) ExportHatch(ent, Common(ent), EllipseOutline(ent.ellipse), {});
    if (Release12()) return DrawAsLines(ent);
    const EllipsePart& e = ent.ellipse;
    // A radius under 1e-6 counts as 1, so the ratio b / a further down never divides by zero.
    double a = std::abs(e.radii.x) < 1e-6 ? 1.0 : std::abs(e.radii.x);
    double b = std::abs(e.radii.y) < 1e-6 ? 1.0 : std::abs(e.radii.y);
    double start = e.startAngle;
    double end = e.endAngle;
    const bool full = IsFullTurn(start, end) || std::abs(end - start) < 1e-6;
    double rotation = e.rotation;
    // DXF wants the major axis as a vector and a ratio of at most 1, so the axes trade places when
    // the second is longer. With radii 1 and 2 the ratio becomes 0.5, the rotation grows by 90°,
    // and each angle loses 90° so that it still marks the same point; a start of 90° becomes 0.
    if (a < b) {  // the major axis is the second
        const auto turn = [&](double angle) {
            return std::atan2(b * std::sin(angle - std::numbers::pi / 2),
                              a * std::cos(angle - std::numbers::pi / 2) * b / a);
        };
        start = turn(start);
        end = turn(end);
        std::swap(a, b);
        rotation += std::numbers::pi / 2;
    }
    // Turning wraps both ends of a full ellipse to nearly the same angle, which would read as an
    // empty arc. The range is therefore set afresh, and this has to come after the swap.
    if (full) {
        start = 0;
        end = 2 * std::numbers::pi;
    }
    DxfCommon common = Common(ent);
    common.thickness = Out(e.heightZ - e.baseZ);
    run.dxf.Add(common, DxfEllipse{Out(AtZ(e.centre, e.baseZ)),
                                   Out(Point{std::cos(rotation) * a, std::sin(rotation) * a, 0}), b / a, start, end});
}

// A marker without a spline tag is simply a point. With one, its own position is ignored and the
// whole curve is rebuilt from numbered tags that start at 1.
void EntityExport::State::ExportMarker(const TEntityRec& ent) {
    const Tags tags(ent);
    if (tags.FindCurveTag() != EntityKind::BSpline) return run.dxf.Add(Common(ent), DxfPoint{Out(ent.marker.position)});
    if (!Release14()) return;  // the older releases have no splines
    const int count = tags.Integer("ZK_NUMPT", 0);
    // The count comes from the drawing and drives the loop below, so it is checked before anything
    // is allocated. Fewer than two points make no curve.
    if (count < 2 || count > MaxSplinePoints) return;
    std::vector<Point> points;
    for (int i = 1; i <= count; ++i)
        points.push_back(Out(tags.PointOf(fmt::format("ZK_SPNT_{}", i)).value_or(Point{})));
    // ZK_CONTROL set to 1 makes the points control points; otherwise the curve passes through them
    // as fit points. The list is moved into the spline here and is empty afterwards.
    DxfSpline spline{.degree = tags.Integer("ZK_DEGREE", 3), .flags = tags.Integer("ZK_FLAG", 8)};
    (tags.Integer("ZK_CONTROL", 0) == 1 ? spline.controlPoints : spline.fitPoints) = std::move(points);
    // A zero tangent has no direction and is treated as not given, here and at the end.
    if (const auto tangent = tags.PointOf("ZK_START_TAN"); tangent && *tangent != Point{})
        spline.startTangent = tangent;
    if (const auto tangent = tags.PointOf("ZK_END_TAN"); tangent && *tangent != Point{}) spline.endTangent = tangent;
    spline.fitTolerance = tags.Number("ZK_FIT_TOL").value_or(0);
    spline.knotTolerance = tags.Number("ZK_KNOT_TOL").value_or(0);
    spline.controlTolerance = tags.Number("ZK_CTRL_TOL").value_or(0);
    // Counts of knots and weights are clamped rather than refused, so a negative one gives an
    // empty list and an oversized one a bounded loop.
    const int knots = std::clamp(tags.Integer("ZK_NUMKNOTS", 0), 0, 2 * MaxSplinePoints);
    for (int i = 1; i <= knots; ++i) spline.knots.push_back(tags.Number(fmt::format("ZK_KNOT_{}", i)).value_or(0));
    if (tags.Has("ZK_WEIGHTS")) {
        const int weights = std::clamp(tags.Integer("ZK_WEIGHTS", 0), 0, MaxSplinePoints);
        for (int i = 1; i <= weights; ++i)
            spline.weights.push_back(tags.Number(fmt::format("ZK_WGHT_{}", i)).value_or(0));
    }
    run.dxf.Add(Common(ent), std::move(spline));
}

// Text objects leave early with a record of their own. Other objects are broken down once for the
// plan and once for 3D, each on a layer with its own suffix, and with both preferences on the file
// holds both forms. With both off nothing is written.
void EntityExport::State::ExportObjectEntity(const TEntityRec& ent) {
    const Preferences& prefs = Prefs();
    const auto layer = DbGetLayer(run.drawing, ent.layer);
    const std::string base = layer ? GetFullLayerName(*layer) : "0";
    const auto walk = [&](Representation part, std::string_view suffix) {
        const std::string name = WriterLayerName(base, run.versionCode, suffix);
        run.dxf.AddLayer({.name = name, .colour = layer ? MapColour(layer->colour) : 7});
        // While this override lives, layer lookups return the suffixed name, so generated entities
        // land there whatever layer they carry. It ends with the walk, before the next
        // representation sets its own.
        const Override named(layerOverride, std::optional<std::string>(name));
        ForEachWithTransform(ent, pipe, part, Matrix{}, [&](TEntityRec& generated, const TWalkContext& context) {
            // The points of an object are there to be snapped to, and no plot shows them.
            if (generated.kind == EntityKind::Marker) return;
            // The walk reports the placement separately from the entity, so it is folded into the
            // entity's matrix before the kind is dispatched.
            if (!mat_isident(context.matrix)) generated.matrix = generated.matrix * context.matrix;
            if (generated.kind == EntityKind::XRef && !run.options.xrefExport) return EmitShown(generated);
            EmitPlaced(generated);
        });
        // What the wall carries is no part of what it generates, and belongs to its plan.
        if (part == Representation::OnlyPlan && ent.kind == EntityKind::Wall && GetHatchDefinition(ent))
            ExportWallHatch(ent);
    };
    if (IsTextObjectKind(ent.kind)) return TextObject(ent);
    if (prefs.autoExtract2D) walk(Representation::OnlyPlan, "_2d");
    if (prefs.autoExtract3D) walk(Representation::Only3d, "_3d");
}

// A spreadsheet's cells lie in a drawing of its own, which the object shows through a reference; where references do
// not go out as files, the cells would be lost with it, so they go out as the object's own entities.
void EntityExport::State::EmitShown(const TEntityRec& xref) {
    WalkWithContents(pipe, xref, Matrix{}, [&](const TEntityRec& ent, const Matrix& matrix) {
        // A holder's contents follow it in the walk.
        if (IsOneOf(ent.kind, EntityKind::XRef, EntityKind::SymbolRef) || IsObjectEntityKind(ent.kind))
            return Visit::GoOn;
        // A text takes its place from its own matrix; the drawers of the other kinds take it as they draw.
        if (mat_isident(matrix)) {
            EmitPlaced(ent);
        } else if (IsOneOf(ent.kind, EntityKind::Text, EntityKind::AttribText)) {
            // The walked entity is read-only and belongs to the drawing, so the combined matrix
            // goes into a copy.
            TEntityRec placed = ent;
            placed.matrix = placed.matrix * matrix;
            EmitPlaced(placed);
        } else {
            DrawAsLines(ent, matrix);
        }
        return pipe.KeepGoing() ? Visit::GoOn : Visit::Stop;
    });
}

// A missing or blank text falls back to lines, so that whatever else the object draws is not lost.
void EntityExport::State::TextObject(const TEntityRec& ent) {
    const PlacedText* text = TextObjectOf(ent);
    if (!text || Trim(text->GetContent()).empty()) return DrawAsLines(ent);
    const TextPlacement placement = text->GetTextPlacement();
    std::string content = text->GetContent();
    if (ent.kind == EntityKind::PlainText) {
        content = WithParagraphCodes(content);
    } else {
        content = ConvertContentCodeValues(WithoutLastParagraphCode(content), Exchange::Outbound,
                                           {.colours = colourMap, .unitFactor = 1 / Divisor()});
    }
    // Attachment numbers run row by row from 1 at the top left to 9 at the bottom right: middle
    // row 1 and centre column 1 give 1 * 3 + 1 + 1 = 5. A vertical alignment other than top or
    // middle counts as bottom.
    const int column = std::clamp(static_cast<int>(placement.flags.horizontal), 0, 2);
    const int row = placement.flags.vertical == VerticalAlign::Top      ? 0
                    : placement.flags.vertical == VerticalAlign::Middle ? 1
                                                                        : 2;
    const auto* object = dynamic_cast<const TZKRTFText*>(text);
    // The file's text has no frame: it starts where the lines start and wraps where they wrap, a margin inside ours.
    const double margin = object ? object->Parameters().margin : 0;
    const double sides = column == 1 ? CentredSides : 1;
    // Zero width tells MTEXT not to wrap. Otherwise the margin comes off both sides: a
    // left-aligned object 100 wide with margin 2 wraps at 96.
    const double width = object && object->Parameters().wrap ? sides * object->Width() - 2 * margin : 0;
    // The step points from the attachment corner into the frame: right and down from the top left,
    // left and up from the bottom right, and nowhere from the middle centre. It is then turned
    // with the text, so it also holds for rotated text.
    const Point inward = Point{1.0 - column, row - 1.0} * margin * (object ? mat_avgscale(object->Placement()) : 1);
    const Point at = placement.position + xform_pnt(inward, setrotate(placement.angle, Axis::Z));
    DxfCommon common = Common(ent);
    DxfTextStyle style{.name = "STANDARD"};
    if (!Trim(text->GetFontName()).empty()) {
        // Release 12 does not get TrueType names, so such a font is written with the .shx ending
        // there.
        const bool trueType = object && object->Lettering().fontKind == FontKind::TrueType && !Release12();
        style = {.name = CleanName(text->GetFontName()),
                 .font = LowerCase(Trim(text->GetFontName())) + (trueType ? ".ttf" : ".shx")};
        run.dxf.AddTextStyle(style);
    }
    run.dxf.Add(common, DxfMText{.at = Out(AtZ(at, placement.baseZ)),
                                 .direction = {std::cos(placement.angle), std::sin(placement.angle), 0},
                                 .height = Out(placement.size),
                                 .width = Out(width),
                                 .attachment = row * 3 + column + 1,
                                 .style = style.name,
                                 .content = content});
}

// CR, LF and the pair CR LF each count as one break, so the pair does not give an empty paragraph.
// All other characters pass unchanged.
std::string EntityExport::State::WithParagraphCodes(std::string_view text) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            escaped += "\\P";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void EntityExport::State::EmitEntity(const TEntityRec& ent) {
    if (!pipe.KeepGoing()) return;
    using enum EntityKind;
    switch (ent.kind) {
    case Line:
    // Plan records have no place for a general matrix, so a transformed line, arc or ellipse is
    // drawn as lines. Kinds sent on without this test have to deal with their matrix themselves.
    case Line3d: return mat_isident(ent.matrix) ? this->ExportLine(ent) : DrawAsLines(ent);
    case Circle:
    case Arc: return mat_isident(ent.matrix) ? ExportArcOrCircle(ent) : DrawAsLines(ent);
    case Arc3d: return this->Export3DArc(ent);
    case Ellipse: return mat_isident(ent.matrix) ? this->ExportEllipse(ent) : DrawAsLines(ent);
    case Marker: return this->ExportMarker(ent);
    case Text: return this->ExportText(ent);
    case AttribText: return this->ExportAttributeText(ent);
    case Bezier:
    case BSpline:
    case Contour: return DrawAsLines(ent, {}, true);
    case Dimension: return this->ExportDimension(ent);
    case SymbolRef: return ExportSymbolReference(ent);
    case XRef: return ExportXRefReference(ent);
    case Polygon:
    case Slab: return this->ExportPolygonFace(ent);
    case Polyline: return this->ExportPolyline(ent);
    case Cylinder: return this->ExportTaggedCylinder(ent);
    case Cone:
    case Torus:
    case Dome:
    case MeshSurface:
    case Block:
    case TruncatedCone:
    case RevSurface: return EmitAsMesh(ent);
    case Void:
    case None: return;
    default:
        // Object kinds are recognised by a test instead of cases of their own. A kind that nothing
        // here knows still reaches the file, as lines.
        if (IsObjectEntityKind(ent.kind)) return this->ExportObjectEntity(ent);
        return DrawAsLines(ent);
    }
}

EntityExport::EntityExport(const ExportRun& run) : state_(std::make_unique<State>(run)) {}
// Defined here because the unique_ptr needs the complete State to delete it, and the header only
// declares that type.
EntityExport::~EntityExport() = default;

// Has to run before entities are emitted: a layer first met through an entity is added as on and
// unlocked, without its real state. The second pass adds the layers used inside symbols, which is
// pointless when those are merged.
void EntityExport::BuildWriterLayers(LayerScope scope) {
    for (const TLayerRec& layer : Layers(state_->run.drawing)) {
        if (scope == LayerScope::On && !layer.on) continue;
        const std::string name = WriterLayerName(GetFullLayerName(layer), state_->run.versionCode);
        state_->layerNames[layer.addr] = name;
        const std::set<std::string>* shown = state_->run.shownLayers;
        // For a referenced drawing the set of shown layers decides what is on, not the layer's own
        // switch.
        state_->run.dxf.AddLayer({.name = name,
                                  .colour = MapColour(layer.colour),
                                  .on = shown ? shown->contains(GetFullLayerNameStr(layer)) : layer.on,
                                  .locked = layer.lock == LayerLock::Locked});
    }
    if (state_->run.options.mergeSymbolLayers) return;
    State::SeenNames seen;
    for (const TLayerRec& layer : Layers(state_->run.drawing)) {
        if (scope == LayerScope::On && !layer.on) continue;
        for (const TEntityRec& ent : Entities(layer))
            if (ent.kind == EntityKind::SymbolRef) state_->AddSymbolLayers(ent, seen, false, false);
    }
}

bool EntityExport::ExportSymbolBlocks() {
    const int count = Symbols(state_->run.drawing).Count();
    // Limits progress messages to roughly one per percent: 250 symbols give a step of 3, and fewer
    // than 100 report after each one. An empty list never enters the loop, so the division by the
    // count is not reached.
    const int step = count >= 100 ? static_cast<int>(std::lround(count / 100.0)) : 1;
    int done = 0;
    for (const TSymbolRec& symbol : Symbols(state_->run.drawing)) {
        if (BreakRequested() == Break::EndKey) return false;
        // A symbol that stands for a tagged curve gets no block, but it still counts towards the
        // progress.
        if (!state_->TaggedSymbolCurve(symbol)) state_->ExportSymbolBlock(symbol);
        if (++done % step == 0)
            wrtmsg(fmt::format("{}{}{}", GetMsg(msg::ExportBlocksDone), std::lround(100.0 * done / count),
                               GetMsg(msg::PercentDone)));
    }
    return true;
}

void EntityExport::EmitEntity(const TEntityRec& ent) { state_->EmitEntity(ent); }

void EntityExport::EmitAsDisplayed(const TEntityRec& ent) {
    State::LineSink sink(*state_, {.layer = state_->CurrentWriterLayerName(ent.layer), .lineType = "CONTINUOUS"}, true);
    const Override layer(state_->currentLayer, ent.layer);
    // Uses a fresh display pipe rather than the plain one of the State, which has line types and
    // weights switched off. Clipping is still turned off, so parts outside the view are included.
    DrawPipe shown = pipe_init(state_->run.drawing);
    shown.view.clip.on = false;
    draw_ent({shown, DrawMode::Unlisted, Matrix{}, sink}, ent);
}

int EntityExport::MapColour(int colour) const { return state_->MapColour(colour); }

// The settings are read from a freshly built dimension record, so the style follows the same path
// as a dimension that the user adds.
DxfDimStyle EntityExport::DrawingDimStyle() const {
    return state_->DimStyleOf(BuildDimensionRecord(state_->run.drawing, {}, {1, 0, 0}, {0, 1, 0}));
}

std::string EntityExport::CurrentWriterLayerName(lgl_addr layer) { return state_->CurrentWriterLayerName(layer); }

}  // namespace zk
