#include "fileio/export/entity_export.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include <fmt/format.h>

#include "base/settings/preferences.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/dispatch/draw_ent.h"
#include "display/fills/entity_hatch.h"
#include "display/hooks.h"
#include "fileio/dxf/aci_colours.h"
#include "fileio/export/mesh_vertices.h"
#include "fileio/export/messages.h"
#include "fileio/import/special_chars.h"
#include "fileio/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/ocs.h"
#include "kernel/attributes/attributes.h"
#include "kernel/colors/palette.h"
#include "kernel/dimensions/dimension_parts.h"
#include "kernel/faces/entity_tessellation.h"
#include "kernel/faces/polygon_walk.h"
#include "kernel/fills/fill.h"
#include "kernel/hatches/definition.h"
#include "kernel/hatches/patterns.h"
#include "kernel/layers/layers.h"
#include "kernel/layers/names.h"
#include "kernel/layers/visibility.h"
#include "kernel/linetypes/line_types.h"
#include "kernel/measures/orientation.h"
#include "kernel/objects/object_walk.h"
#include "kernel/polylines/arrow.h"
#include "kernel/polylines/vertices.h"
#include "kernel/polylines/voids.h"
#include "kernel/search/search.h"
#include "kernel/symbols/instance_values.h"
#include "kernel/symbols/symbols.h"
#include "kernel/transforms/text_transforms.h"
#include "kernel/walks/contents.h"
#include "kernel/xrefs/xref.h"
#include "platform/break_poll.h"
#include "text/objects/text_object.h"
#include "text/rich/content_codes.h"

namespace zk {
namespace {

constexpr double TwoPiTolerance = 1e-6;
// Corners of a mesh that are closer than this, in drawing units, are one vertex.
const double MeshMergeDistance = std::sqrt(0.001);
// A polyface mesh counts its vertices in 16 bits.
constexpr std::size_t MaxMeshVertices = 32000;
// Of a spline that an import left as tags; more would be a damaged drawing.
constexpr int MaxSplinePoints = 100'000;

bool IsFullTurn(double start, double end) { return std::abs(end - start - 2 * std::numbers::pi) <= TwoPiTolerance; }

// The pattern of the built-in line types over one period, as the display dashes them.
std::vector<double> BuiltInDashes(int slot) {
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
    std::vector<double> dashes;
    for (const LineTypeSegment& move : type.segments) {
        const double along = std::abs(move.Along());
        if (along == 0 && !move.IsGap() && move.y != 0) continue;
        const double dash = move.IsGap() ? -along : along;
        if (!dashes.empty() && (dashes.back() < 0) == (dash < 0) && dash != 0 && dashes.back() != 0)
            dashes.back() += dash;
        else
            dashes.push_back(dash);
    }
    if (std::ranges::none_of(dashes, [](double d) { return d < 0; })) return {};  // no gap: solid
    return dashes;
}

// A text of the file holds only what a name may.
std::string CleanName(std::string_view name) {
    std::string cleaned = UpperCase(Trim(name));
    for (char& c : cleaned)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '$' || c == '-' || c == '_')) c = '_';
    return cleaned;
}

std::optional<std::int32_t> IntegerTag(const TEntityRec& ent, std::string_view name) {
    if (!ent.drawing || ent.attributes.empty()) return std::nullopt;
    const auto attribute = AtrFindInChain(AttribChain(ent), name);
    if (!attribute || attribute->kind != AttribKind::Integer) return std::nullopt;
    return attribute->integer;
}

// The attributes that an import left on an entity, by their names in upper case.
class Tags {
public:
    explicit Tags(const TEntityRec& ent) {
        if (ent.drawing && !ent.attributes.empty()) Read(*ent.drawing, ent.attributes.first);
    }
    Tags(Drawing& drawing, lgl_addr first) { Read(drawing, first); }

    bool Has(std::string_view name) const { return byName_.contains(UpperCase(name)); }
    std::optional<double> Number(std::string_view name) const {
        const auto found = byName_.find(UpperCase(name));
        if (found == byName_.end()) return std::nullopt;
        const TAttribRec& a = found->second;
        if (a.kind == AttribKind::Integer) return a.integer;
        if (a.kind == AttribKind::Real || a.kind == AttribKind::Distance || a.kind == AttribKind::Angle) return a.real;
        return std::nullopt;
    }
    int Integer(std::string_view name, int fallback) const {
        const auto number = Number(name);
        return number && std::abs(*number) < 1e9 ? static_cast<int>(*number) : fallback;
    }
    std::optional<Point> PointOf(std::string_view name) const {
        const auto found = byName_.find(UpperCase(name));
        if (found == byName_.end() || found->second.kind != AttribKind::Point) return std::nullopt;
        return found->second.point;
    }

    // The kind of curve that an entity stands for: ZK_ARC, ZK_CIRCLE, ZK_POLYLINE or ZK_SPLINE set to 1.
    std::optional<EntityKind> FindCurveTag() const {
        for (const auto& [name, kind] : {std::pair{"ZK_ARC", EntityKind::Arc},
                                         {"ZK_CIRCLE", EntityKind::Circle},
                                         {"ZK_POLYLINE", EntityKind::Polyline},
                                         {"ZK_SPLINE", EntityKind::BSpline}})
            if (Integer(name, 0) == 1) return kind;
        return std::nullopt;
    }

private:
    void Read(Drawing& drawing, lgl_addr first) {
        if (!first) return;
        for (const TAttribRec& attribute : Attributes(drawing, first))
            byName_.try_emplace(UpperCase(Trim(attribute.name.view())), attribute);
    }

    std::map<std::string, TAttribRec, std::less<>> byName_;
};

// A text that is to stay readable, and that its matrix mirrors or turns upside down, is laid out anew where the matrix
// puts it, reading from the left; its matrix is then the identity.
TEntityRec NormaliseTextMatrix(TEntityRec ent) {
    if (!ent.keepReadable || mat_isident(ent.matrix)) return ent;
    const Matrix matrix = ent.matrix;
    const double oneDegree = std::numbers::pi / 180;
    const double turn = angnormalize(mat_rotangle(matrix) + ent.text.angle);
    const bool upsideDown = turn > std::numbers::pi / 2 + oneDegree && turn <= 3 * std::numbers::pi / 2;
    if (!mat_mirrors(matrix) && !upsideDown) return ent;
    ent.matrix = {};
    if (mat_mirrors(matrix))
        TransformTextEntity(ent, matrix);
    else
        TransformTextKeepReadable(ent, matrix);
    ent.matrix = {};
    return ent;
}

// From world coordinates into those of the plane with this normal.
Point ToObjectCoordinates(Point p, Point normal) {
    const auto inverse = matinvert(OcsToWcsMatrix(normal));
    return inverse ? xform_pnt(p, *inverse) : p;
}

}  // namespace

struct EntityExport::State {
    explicit State(const ExportRun& export_) : run(export_), pipe(pipe_initplain(run.drawing)) {
        pipe.lineTypesOn = pipe.endExtendOn = pipe.lineWeightsOn = false;
        pipe.view.clip.on = false;
        pipe.pointsOn = true;
        pipe.textGreekPixels = pipe.refBoxPixels = 0;
        for (int colour = 0; colour < 256; ++colour) colourMap[colour] = ComputeColour(colour);
    }

    ExportRun run;
    DrawPipe pipe;
    std::array<int, 256> colourMap{};
    std::unordered_map<lgl_addr, std::string> layerNames;
    std::unordered_map<int, std::string> lineTypeNames;
    std::unordered_map<lgl_addr, std::string> blockOfSymbol;
    std::unordered_set<lgl_addr> symbolsInProgress;
    lgl_addr currentLayer;  // of the entity being converted, for what the pipe draws of it
    int nesting = 0;

    double Divisor() const { return run.units.divisor; }
    Point Out(Point p) const { return p / Divisor(); }
    double Out(double length) const { return length / Divisor(); }
    bool Release14() const { return run.versionCode >= 14; }
    bool Release12() const { return run.versionCode == 12; }

    int ComputeColour(int colour) const {
        if (colour >= FirstDirectColor) return NearestAci(ZDRKRGBtoRGB(colour));
        if (colour <= 0 || colour > 255) return 7;
        return run.options.useColorTable ? NearestAci(ZDRKRGBtoRGB(colour)) : colour;
    }
    int MapColour(int colour) const {
        if (colour >= 0 && colour < 256) return colourMap[colour];
        return ComputeColour(colour);
    }

    std::string CurrentWriterLayerName(lgl_addr address) {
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

    std::string WriterLinetypeName(int slot) {
        if (slot < 1 || slot > LastLineTypeSlot || Release12() || run.options.noCustomLines) slot = SolidLineType;
        if (const auto known = lineTypeNames.find(slot); known != lineTypeNames.end()) return known->second;
        const line_desc& type = LineTypeOfDrawing(run.drawing, slot);
        std::vector<double> dashes = slot < FirstCustomLineType ? BuiltInDashes(slot) : PatternDashes(type);
        std::string name = "CONTINUOUS";
        if (!dashes.empty()) {
            name = CleanName(type.name);
            if (name.empty() || name == "CONTINUOUS") name = fmt::format("LINETYPE{}", slot);
            run.dxf.AddLineType({.name = name, .description = std::string(type.name), .dashes = std::move(dashes)});
        }
        lineTypeNames[slot] = name;
        return name;
    }

    DxfCommon Common(const TEntityRec& ent) {
        DxfCommon common{.layer = CurrentWriterLayerName(ent.layer), .colour = MapColour(ent.colour)};
        common.lineType = WriterLinetypeName(ent.lineType);
        if (common.lineType != "CONTINUOUS" && ent.spacing > 0) common.lineTypeScale = Out(ent.spacing);
        return common;
    }

    // ---- What the pipe draws

    // Each segment becomes a line, or the next vertex of an open polyline.
    class LineSink final : public PipeSink {
    public:
        LineSink(State& state, const DxfCommon& common, bool penColours)
            : state_(state), common_(common), penColours_(penColours) {}

        void AddSegment(DrawPipe&, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode,
                        Drawing&) override {
            const Point a = state_.Out(xform_pnt(from, xform));
            const Point b = state_.Out(xform_pnt(to, xform));
            DxfCommon common = common_;
            if (penColours_) common.colour = state_.MapColour(pen.colour);
            if (collecting_) {
                if (path_.vertices.empty() || path_.vertices.back().at != a) path_.vertices.push_back({.at = a});
                path_.vertices.push_back({.at = b});
                return;
            }
            state_.run.dxf.Add(common, DxfLine{a, b});
        }

        void AddMark(DrawPipe&, Point at, MarkStyle, const Matrix& xform, const PenStyle&, DrawMode) override {
            state_.run.dxf.Add(common_, DxfPoint{state_.Out(xform_pnt(at, xform))});
        }

        void CollectPath() { collecting_ = true; }
        void FlushPath() {
            if (path_.vertices.size() >= 2) state_.run.dxf.Add(common_, path_);
            path_.vertices.clear();
        }

    private:
        State& state_;
        DxfCommon common_;
        bool penColours_;
        bool collecting_ = false;
        DxfPolyline path_{.threeD = true};
    };

    void DrawAsLines(const TEntityRec& ent, const Matrix& matrix = {}, bool asPath = false) {
        LineSink sink(*this, Common(ent), false);
        if (asPath) sink.CollectPath();
        const Override layer(currentLayer, ent.layer);
        draw_ent({pipe, DrawMode::Unlisted, matrix, sink}, ent);
        sink.FlushPath();
    }

    // ---- 3D entities, as one mesh of shared vertices or as single faces

    class MeshCollector final : public PolygonConsumer {
    public:
        MeshCollector(State& state, const DxfCommon& common) : state_(state), common_(common) {}

        void AddPolygon(DrawPipe& pipe, const GeneratedPolygon& generated) override {
            const TEntityRec& polygon = generated.polygon;
            std::vector<Point> corners;
            for (Point p : polygon.polygon.Vertices()) corners.push_back(xform_pnt(p, generated.matrix));
            if (corners.size() < 3) return;
            if (corners.size() > 4 || !polygon.polygon.voids.empty()) {
                TEntityRec placed = polygon;
                placed.polygon.voids = {};
                for (std::size_t i = 0; i < corners.size(); ++i) placed.polygon.vertices[i] = corners[i];
                TessellatePolyEntity(pipe, placed, [&](const TEntityRec& triangle) {
                    const auto vertices = triangle.polygon.Vertices();
                    AddFace({vertices.begin(), vertices.end()}, {});
                });
                return;
            }
            std::array<bool, 4> visible{};
            for (std::size_t i = 0; i < corners.size(); ++i)
                visible[i] = polygon.polygon.edgeVisible[i] || !state_.pipe.hideInvisibleEdges;
            AddFace(corners, visible);
        }

        void Flush() {
            if (mesh_.Points().size() >= 3 && !faces_.empty()) {
                DxfPolyfaceMesh mesh;
                for (Point p : mesh_.Points()) mesh.vertices.push_back(state_.Out(p));
                mesh.faces = std::move(faces_);
                state_.run.dxf.Add(common_, std::move(mesh));
            }
            mesh_ = MeshVertices(MeshMergeDistance);
            faces_.clear();
        }

    private:
        void AddFace(const std::vector<Point>& corners, std::optional<std::array<bool, 4>> visible) {
            if (state_.run.options.explode3D) {
                DxfFace face;
                for (std::size_t i = 0; i < 4; ++i)
                    face.corners[i] = state_.Out(corners[std::min(i, corners.size() - 1)]);
                state_.run.dxf.Add(common_, face);
                return;
            }
            if (mesh_.Points().size() + 4 > MaxMeshVertices) Flush();
            std::array<int, 4> face{};
            for (std::size_t i = 0; i < corners.size() && i < 4; ++i) {
                const int number = mesh_.Add(corners[i]) + 1;
                face[i] = visible && !(*visible)[i] ? -number : number;
            }
            faces_.push_back(face);
        }

        State& state_;
        DxfCommon common_;
        MeshVertices mesh_{MeshMergeDistance};
        std::vector<std::array<int, 4>> faces_;
    };

    void EmitAsMesh(const TEntityRec& ent, const Matrix& matrix = {}) {
        MeshCollector collector(*this, Common(ent));
        const Override layer(currentLayer, ent.layer);
        poly3_ent(pipe, ent, matrix, collector);
        collector.Flush();
    }

    // ---- Plain kinds

    void ExportLine(const TEntityRec& ent) {
        DxfCommon common = Common(ent);
        if (IntegerTag(ent, "ZK_POINT") == 1) {
            const Point direction = ent.line.to - ent.line.from;
            const double length =
                std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
            const Point normal = length > 1e-6 ? direction / length : Point{0, 0, 1};
            common.extrusion = normal;
            common.thickness = Out(length);
            run.dxf.Add(common, DxfPoint{ToObjectCoordinates(Out(ent.line.from), normal)});
            return;
        }
        if (ent.kind == EntityKind::Line) {
            common.thickness = Out(ent.line.to.z - ent.line.from.z);
            run.dxf.Add(common, DxfLine{Out(ent.line.from), Out(AtZ(ent.line.to, ent.line.from.z))});
        } else {
            run.dxf.Add(common, DxfLine{Out(ent.line.from), Out(ent.line.to)});
        }
    }

    void ExportArcOrCircle(const TEntityRec& ent) {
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
                const auto at = [&](double angle) {
                    return centre + Point{std::cos(angle), std::sin(angle), 0} * radius;
                };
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

    // A circle as a closed outline of four quarters, each of which bulges by the tangent of a quarter of its angle.
    static std::vector<DxfVertex> CircleLoop(Point centre, double radius) {
        const double quarterBulge = std::tan(std::numbers::pi / 8);
        std::vector<DxfVertex> loop;
        for (const Point towards : {Point{1, 0, 0}, Point{0, 1, 0}, Point{-1, 0, 0}, Point{0, -1, 0}})
            loop.push_back({.at = centre + towards * radius, .bulge = quarterBulge});
        return loop;
    }

    // An imported arc or circle with a height, whose plane is tilted.
    void ExportTaggedCylinder(const TEntityRec& ent) {
        const std::optional<EntityKind> tag = Tags(ent).FindCurveTag();
        if (!IsOneOf(tag.value_or(EntityKind::None), EntityKind::Arc, EntityKind::Circle)) return EmitAsMesh(ent);
        DxfCommon common = Common(ent);
        const OcsPlacement placement = MatrixToOcs(ent.matrix);
        common.extrusion = placement.normal;
        common.thickness = Out(ent.cylinder.height * std::abs(placement.scales.z));
        const double radius = Out(std::abs(ent.cylinder.radius * placement.scales.x));
        const Point centre = Out(placement.insertion);
        if (IsFullTurn(ent.cylinder.startAngle, ent.cylinder.endAngle))
            return run.dxf.Add(common, DxfCircle{centre, radius});
        run.dxf.Add(common, DxfArc{centre, radius, ent.cylinder.startAngle + placement.rotation,
                                   ent.cylinder.endAngle + placement.rotation});
    }

    void Export3DArc(const TEntityRec& ent) {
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

    // The outline of an ellipse's area, closed by the chord of an arc: a circle's arc stretched to its radii.
    DxfPolyline EllipseOutline(const EllipsePart& e) const {
        constexpr int SegmentsInATurn = 64;
        const double sweep =
            IsFullTurn(e.startAngle, e.endAngle) ? 2 * std::numbers::pi : angnormalize(e.endAngle - e.startAngle);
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

    void ExportEllipse(const TEntityRec& ent) {
        if (ent.hatched || Tags(ent).Has(FillAttrib)) ExportHatch(ent, Common(ent), EllipseOutline(ent.ellipse), {});
        if (Release12()) return DrawAsLines(ent);
        const EllipsePart& e = ent.ellipse;
        double a = std::abs(e.radii.x) < 1e-6 ? 1.0 : std::abs(e.radii.x);
        double b = std::abs(e.radii.y) < 1e-6 ? 1.0 : std::abs(e.radii.y);
        double start = e.startAngle;
        double end = e.endAngle;
        const bool full = IsFullTurn(start, end) || std::abs(end - start) < 1e-6;
        double rotation = e.rotation;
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
        if (full) {
            start = 0;
            end = 2 * std::numbers::pi;
        }
        DxfCommon common = Common(ent);
        common.thickness = Out(e.heightZ - e.baseZ);
        run.dxf.Add(common,
                    DxfEllipse{Out(AtZ(e.centre, e.baseZ)),
                               Out(Point{std::cos(rotation) * a, std::sin(rotation) * a, 0}), b / a, start, end});
    }

    void ExportMarker(const TEntityRec& ent) {
        const Tags tags(ent);
        if (tags.FindCurveTag() != EntityKind::BSpline)
            return run.dxf.Add(Common(ent), DxfPoint{Out(ent.marker.position)});
        if (!Release14()) return;  // the older releases have no splines
        const int count = tags.Integer("ZK_NUMPT", 0);
        if (count < 2 || count > MaxSplinePoints) return;
        std::vector<Point> points;
        for (int i = 1; i <= count; ++i)
            points.push_back(Out(tags.PointOf(fmt::format("ZK_SPNT_{}", i)).value_or(Point{})));
        DxfSpline spline{.degree = tags.Integer("ZK_DEGREE", 3), .flags = tags.Integer("ZK_FLAG", 8)};
        (tags.Integer("ZK_CONTROL", 0) == 1 ? spline.controlPoints : spline.fitPoints) = std::move(points);
        if (const auto tangent = tags.PointOf("ZK_START_TAN"); tangent && *tangent != Point{})
            spline.startTangent = tangent;
        if (const auto tangent = tags.PointOf("ZK_END_TAN"); tangent && *tangent != Point{})
            spline.endTangent = tangent;
        spline.fitTolerance = tags.Number("ZK_FIT_TOL").value_or(0);
        spline.knotTolerance = tags.Number("ZK_KNOT_TOL").value_or(0);
        spline.controlTolerance = tags.Number("ZK_CTRL_TOL").value_or(0);
        const int knots = std::clamp(tags.Integer("ZK_NUMKNOTS", 0), 0, 2 * MaxSplinePoints);
        for (int i = 1; i <= knots; ++i) spline.knots.push_back(tags.Number(fmt::format("ZK_KNOT_{}", i)).value_or(0));
        if (tags.Has("ZK_WEIGHTS")) {
            const int weights = std::clamp(tags.Integer("ZK_WEIGHTS", 0), 0, MaxSplinePoints);
            for (int i = 1; i <= weights; ++i)
                spline.weights.push_back(tags.Number(fmt::format("ZK_WGHT_{}", i)).value_or(0));
        }
        run.dxf.Add(Common(ent), std::move(spline));
    }

    // ---- Texts

    std::string TextStyleFor(const TEntityRec& ent) {
        const std::string font(Trim(ent.text.fontName.view()));
        if (font.empty()) return "STANDARD";
        const bool trueType = ent.text.trueType && !Release12();
        const std::string name = CleanName(font);
        run.dxf.AddTextStyle({.name = name, .font = LowerCase(font) + (trueType ? ".ttf" : ".shx")});
        return name;
    }

    DxfText FillWriterTextStyle(const TEntityRec& ent, std::string_view content, Point& normal) {
        const TextPart& t = ent.text;
        DxfText text{.height = Out(t.size),
                     .rotation = t.angle,
                     .widthFactor = t.aspect > 0 ? 1 / t.aspect : 1,
                     .oblique = t.slant,
                     .style = TextStyleFor(ent),
                     .horizontal = static_cast<int>(t.flags.horizontal),
                     .vertical = static_cast<int>(t.flags.vertical),
                     .content = std::string(TrimRight(content))};
        if (ent.text.trueType && t.aspect > 0) text.widthFactor = t.aspect;
        if (!ent.text.trueType) {
            // A stroke font of the file draws its letters at its own height: the font folder's height file says how.
            const FontHeight fitted = ConvertTextHeight(t.fontName.view(), HeightDirection::Export, t.aspect, t.size);
            text.height = Out(fitted.height);
            text.widthFactor = fitted.aspect > 0 ? fitted.aspect : 1;
        }
        Point first = AtZ(t.position, t.baseZ);
        Point second = AtZ(
            (t.flags.horizontal == HorizontalAlign::Aligned || t.flags.horizontal == HorizontalAlign::Fit) ? t.second
                                                                                                           : t.position,
            t.baseZ);
        normal = {0, 0, 1};
        if (!mat_isident(ent.matrix)) {
            const OcsPlacement placement = MatrixToOcs(ent.matrix);
            normal = placement.normal;
            first = ToObjectCoordinates(xform_pnt(first, ent.matrix), normal);
            second = ToObjectCoordinates(xform_pnt(second, ent.matrix), normal);
            text.rotation += placement.rotation;
            text.height *= std::abs(placement.scales.y);
            if (placement.scales.y != 0) text.widthFactor *= std::abs(placement.scales.x / placement.scales.y);
        }
        text.first = Out(first);
        if (text.horizontal != 0 || text.vertical != 0) text.second = Out(second);
        return text;
    }

    void ExportText(const TEntityRec& source) {
        const TEntityRec ent = NormaliseTextMatrix(source);
        const std::string content(ent.text.content.string.view());
        if (ent.text.size == 0 || Trim(content).empty()) return;
        DxfCommon common = Common(ent);
        Point normal;
        DxfText text = FillWriterTextStyle(ent, content, normal);
        if (normal != Point{0, 0, 1}) common.extrusion = normal;
        const auto attDef = AtrFindInChain(AttribChain(ent), "ZK_ATTDEF");
        if (!attDef) return run.dxf.Add(common, text);
        const auto tagAttribute = AtrFindInChain(AttribChain(ent), "ZK_TAG");
        const std::string tag = tagAttribute && tagAttribute->kind == AttribKind::Text
                                    ? std::string(tagAttribute->text.view())
                                    : std::string(Trim(content));
        DxfAttributeDefinition definition{.text = text, .flags = 2};
        if (attDef->kind == AttribKind::Integer && attDef->integer == 1) {
            definition.tag = tag;
        } else {
            definition.tag = std::string(Trim(content));
            definition.text.content = tag;
        }
        run.dxf.Add(common, definition);
    }

    void ExportAttributeText(const TEntityRec& ent) {
        if (ent.text.size == 0) return;
        const AttribField& field = ent.text.field;
        DxfCommon common = Common(ent);
        Point normal;
        const std::string value = ReadTextBlock(*ent.drawing, field.defaultValue);
        DxfAttributeDefinition definition{.text = FillWriterTextStyle(ent, value, normal),
                                          .tag = ReadTextBlock(*ent.drawing, field.tag),
                                          .prompt = ReadTextBlock(*ent.drawing, field.prompt),
                                          .flags = static_cast<int>(field.flags & 3)};
        if (normal != Point{0, 0, 1}) common.extrusion = normal;
        run.dxf.Add(common, definition);
    }

    // ---- Polylines and polygons

    // A constant width, or one at each vertex, as an import left them.
    void Widths(const Tags& tags, DxfPolyline& outline) const {
        const int type = tags.Integer("ZK_Widthtype", 0);
        if (type == 1) outline.constantWidth = Out(tags.Number("ZK_Cwidth").value_or(0));
        if (type != 2) return;
        for (std::size_t i = 0; i < outline.vertices.size(); ++i) {
            const Point widths = tags.PointOf(fmt::format("ZK_Vert_{}", i + 1)).value_or(Point{});
            outline.vertices[i].startWidth = Out(widths.x);
            outline.vertices[i].endWidth = Out(widths.y);
        }
    }

    DxfPolyline Outline(const TEntityRec& polyline, bool closed, const Matrix& matrix) {
        DxfPolyline out{.closed = closed, .elevation = Out(polyline.polyline.baseZ + mat_origin(matrix).z)};
        const bool mirrors = mat_mirrors(matrix);
        for (const TPolyvertRec& vertex : Vertices(polyline)) {
            const Point at = Out(xform_pnt(AtZ(vertex.point, polyline.polyline.baseZ), matrix));
            const double bulge = vertex.segment == SegmentKind::Arc ? vertex.bulge : 0;
            out.vertices.push_back({.at = at, .bulge = mirrors ? -bulge : bulge});
        }
        return out;
    }

    // An arrow with a filled head goes out as the parts that its drawer hands over: the segments, and the head in its
    // own colour, filled where the release has hatches.
    void ExportArrowPolyline(const TEntityRec& arrow) {
        const Override toExport(pipe.arrowsToExport, true);
        const Override hook(
            TheDisplayHooks().exportEntity,
            [&](const TEntityRec& part, const std::optional<TAttribRec>& fill) { ExportArrowPart(arrow, part, fill); });
        DrawAsLines(arrow);
    }

    void ExportArrowPart(const TEntityRec& arrow, TEntityRec part, const std::optional<TAttribRec>& fill) {
        part.layer = arrow.layer;
        if (fill && Release14() && mat_isident(part.matrix)) {
            DxfHatchLoop loop;
            if (part.kind == EntityKind::Polygon) {
                for (Point p : part.polygon.Vertices()) loop.vertices.push_back({.at = Out(p)});
            } else if (part.kind == EntityKind::Circle) {
                loop.vertices = CircleLoop(Out(AtZ(part.arc.centre, part.arc.baseZ)), Out(std::abs(part.arc.radius)));
            }
            if (loop.vertices.size() >= 2) {
                DxfCommon common = Common(part);
                common.colour = FillColour(*fill, common.colour);
                const double elevation = loop.vertices.front().at.z;
                run.dxf.Add(common, DxfHatch{.elevation = elevation, .loops = {std::move(loop)}});
            }
        }
        EmitPlaced(part);
    }

    void ExportPolyline(const TEntityRec& ent) {
        if (EntHasArrows(ent)) return ExportArrowPolyline(ent);
        if (!ent_zvertical(ent)) return TiltedPolyline(ent);
        DxfCommon common = Common(ent);
        common.thickness = Out(ent.polyline.heightZ - ent.polyline.baseZ);
        DxfPolyline outline = Outline(ent, ent.polyline.closed, ent.matrix);
        const Tags tags(ent);
        if (Release14() && tags.Has("ZK_LEADER") && !ent.polyline.closed && ent.polyline.voids.empty() &&
            std::ranges::none_of(outline.vertices, [](const DxfVertex& v) { return v.bulge != 0; })) {
            DxfLeader leader{.arrowHead = tags.Integer("ZK_AROHON", 1) != 0,
                             .pathType = tags.Integer("ZK_LEADER", 0),
                             .hookline = tags.Integer("ZK_HHLINE", 0) != 0,
                             .hookAlongText = tags.Integer("ZK_HXDIR", 0) != 0,
                             .blockOffset = Out(tags.PointOf("ZK_BLKOFF").value_or(Point{})),
                             .annotationOffset = Out(tags.PointOf("ZK_TXTOFF").value_or(Point{}))};
            // A direction, so it keeps its length whatever the unit.
            if (const auto horizontal = tags.PointOf("ZK_XDIR"); horizontal && vec_len(*horizontal) > 0)
                leader.horizontal = *horizontal / vec_len(*horizontal);
            for (const DxfVertex& vertex : outline.vertices)
                leader.vertices.push_back(AtZ(vertex.at, outline.elevation));
            return run.dxf.Add(common, std::move(leader));
        }
        Widths(tags, outline);
        std::vector<DxfPolyline> voids;
        for (const TEntityRec& hole : Voids(ent)) voids.push_back(Outline(hole, true, ent.matrix));
        if (ent.hatched || tags.Has(FillAttrib)) ExportHatch(ent, common, outline, voids);
        run.dxf.Add(common, outline);
        for (DxfPolyline& hole : voids) run.dxf.Add(common, std::move(hole));
    }

    // Keeps the shape of a polyline that does not lie flat: its vertices keep their own heights.
    void TiltedPolyline(const TEntityRec& ent) {
        if (ent.polyline.surface || ent.polyline.heightZ != ent.polyline.baseZ) return EmitAsMesh(ent);
        DxfCommon common = Common(ent);
        for (const TEntityRec* outline : {&ent}) {
            DxfPolyline path{.closed = outline->polyline.closed, .threeD = true};
            for (const TPolyvertRec& vertex : Vertices(*outline)) {
                if (vertex.segment == SegmentKind::Arc) return DrawAsLines(ent, {}, true);
                path.vertices.push_back({.at = Out(xform_pnt(AtZ(vertex.point, ent.polyline.baseZ), ent.matrix))});
            }
            run.dxf.Add(common, std::move(path));
        }
    }

    // The writer's colour of a fill of a colour of its own; one that follows the entity keeps the entity's.
    int FillColour(const TAttribRec& fill, int entityColour) const {
        const std::int32_t colour = TZKFillData::CreateFromText(fill.text).fillColour;
        return colour >= 1 && colour <= 999 ? MapColour(colour) : entityColour;
    }

    // The hatch lines of an area, where the release has no hatches of its own, or the hatch over its outline.
    void ExportHatch(const TEntityRec& ent, const DxfCommon& common, const DxfPolyline& outline,
                     const std::vector<DxfPolyline>& voids) {
        if (!Release14()) return HatchLines(ent);
        DxfHatch hatch{.elevation = outline.elevation};
        hatch.loops.push_back({.vertices = outline.vertices, .outer = true});
        for (const DxfPolyline& hole : voids) hatch.loops.push_back({.vertices = hole.vertices, .outer = false});
        const auto definition = GetHatchDefinition(ent);
        const std::optional<TAttribRec> fill =
            ent.hatched || !ent.drawing ? std::nullopt : AtrFindInChain(ent, FillAttrib);
        const bool solid = fill || (definition && EqualNoCase(Trim(definition->pattern.view()), "SOLID"));
        DxfCommon filled = common;
        if (fill) filled.colour = FillColour(*fill, common.colour);
        if (!solid) {
            const auto pattern =
                definition ? FindHatchPattern(run.drawing, Trim(definition->pattern.view())) : std::nullopt;
            if (!pattern) return HatchLines(ent);
            hatch.solid = false;
            hatch.pattern = CleanName(definition->pattern.view());
            hatch.angle = definition->angle;
            hatch.scale = definition->scale != 0 ? Out(definition->scale) : 0.01;
            for (const THatchLineRec& line : HatchPatternLines(*pattern)) {
                const PlacedHatchLine placed = TransformPatternLine(line, definition->Placement());
                DxfPatternLine family{.angle = placed.angle, .base = Out(placed.origin), .offset = Out(placed.offset)};
                for (const PlacedHatchLine::Dash& dash : placed.dashes)
                    family.dashes.push_back(dash.drawn ? Out(dash.length) : -Out(dash.length));
                hatch.lines.push_back(std::move(family));
            }
            if (hatch.lines.empty()) return HatchLines(ent);
        }
        run.dxf.Add(filled, hatch);
    }

    void HatchLines(const TEntityRec& ent) {
        LineSink sink(*this, Common(ent), false);
        const Override layer(currentLayer, ent.layer);
        const Override fills(pipe.fillsOn, true);
        DrawEntityHatch({pipe, DrawMode::Unlisted, Matrix{}, sink}, ent);
    }

    void ExportPolygonFace(const TEntityRec& ent) {
        if (ent.kind == EntityKind::Slab) return EmitAsMesh(ent);
        const auto corners = ent.polygon.Vertices();
        DxfCommon common = Common(ent);
        if (corners.size() < 3) return;
        if ((ent.hatched || Tags(ent).Has("ZK_FILL")) && mat_isident(ent.matrix) && ent_polyflat(ent)) {
            const auto loop = [&](const TEntityRec& area) {
                DxfPolyline outline{.closed = true};
                for (Point p : area.polygon.Vertices()) outline.vertices.push_back({.at = Out(p)});
                outline.elevation = outline.vertices.empty() ? 0 : outline.vertices.front().at.z;
                return outline;
            };
            std::vector<DxfPolyline> voids;
            for (const TEntityRec& hole : Voids(ent)) voids.push_back(loop(hole));
            ExportHatch(ent, common, loop(ent), voids);
        }
        if (IsImportedLine(ent)) {
            // A line with a height that does not stand upright: the height runs along its extrusion.
            const Point rise = corners[3] - corners[0];
            const double height = std::sqrt(rise.x * rise.x + rise.y * rise.y + rise.z * rise.z);
            common.extrusion = rise / height;
            common.thickness = Out(height);
            return run.dxf.Add(common, DxfLine{Out(corners[0]), Out(corners[1])});
        }
        if (corners.size() <= 4 && ent.polygon.voids.empty() && mat_isident(ent.matrix)) {
            DxfFace face;
            for (std::size_t i = 0; i < 4; ++i) face.corners[i] = Out(corners[std::min(i, corners.size() - 1)]);
            for (std::size_t i = 0; i < corners.size(); ++i)
                if (!ent.polygon.edgeVisible[i]) face.invisibleEdges |= 1 << i;
            if (corners.size() == 3 && !ent.polygon.edgeVisible[2]) face.invisibleEdges |= 8;
            run.dxf.Add(common, face);
            return;
        }
        TessellatePolyEntity(pipe, ent, [&](const TEntityRec& triangle) {
            const auto vertices = triangle.polygon.Vertices();
            if (vertices.size() < 3) return;
            DxfFace face;
            for (std::size_t i = 0; i < 4; ++i)
                face.corners[i] = Out(xform_pnt(vertices[std::min<std::size_t>(i, vertices.size() - 1)], ent.matrix));
            run.dxf.Add(common, face);
        });
    }

    static bool IsImportedLine(const TEntityRec& ent) {
        const auto c = ent.polygon.Vertices();
        if (c.size() != 4 || !ent.polygon.voids.empty() || !mat_isident(ent.matrix) ||
            Tags(ent).Integer("ZK_LINE", 0) != 1)
            return false;
        const auto same = [](Point a, Point b) {
            return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6 && std::abs(a.z - b.z) < 1e-6;
        };
        const Point rise = c[3] - c[0];
        return same(c[1] - c[0], c[2] - c[3]) && same(c[2] - c[1], rise) && !same(rise, {});
    }

    // ---- Symbols

    std::string MakeBlockName(std::string_view symbolName) {
        std::string base = UpperCase(Trim(symbolName));
        if (const auto cut = base.find_last_of(":\\/"); cut != std::string::npos) base.erase(0, cut + 1);
        base = CleanName(base);
        if (base.empty()) base = "SYMBOL";
        std::string name = base;
        for (int number = 0; run.dxf.BlockExists(name); ++number) name = fmt::format("{}{}", base, number);
        return name;
    }

    // The block of a symbol, written now if it was not yet. Nothing for a symbol that is being written, which
    // would contain itself.
    std::optional<std::string> ExportSymbolBlock(const TSymbolRec& symbol) {
        if (const auto known = blockOfSymbol.find(symbol.addr); known != blockOfSymbol.end()) return known->second;
        if (symbolsInProgress.contains(symbol.addr) || nesting >= MaxNesting) return std::nullopt;
        const std::string wanted = MakeBlockName(symbol.name.view());
        const std::optional<std::string> name = run.dxf.OpenBlock(wanted);
        if (!name) return std::nullopt;
        symbolsInProgress.insert(symbol.addr);
        const Override deeper(nesting, nesting + 1);
        int flags = 0;
        for (const TEntityRec& ent : SymbolEntities(symbol)) {
            if (!ShownInBlock(ent)) continue;
            if (ent.kind == EntityKind::AttribText && !(ent.text.field.flags & AttribField::Constant))
                flags = DxfBlockWithAttributes;
            EmitEntity(ent);
        }
        run.dxf.CloseBlock(flags);
        symbolsInProgress.erase(symbol.addr);
        blockOfSymbol[symbol.addr] = *name;
        return name;
    }

    // ---- The layers of symbols

    struct SeenNames {
        std::unordered_set<std::string> symbols;  // upper case, as names compare
        std::unordered_set<std::string> layers;
    };

    // The layers that the entities of a referenced symbol lie on, each once. A layer limited to the plan or the model
    // gets a name that says so when that part is extracted, and so do the layers of the symbols placed on it. The
    // first name given to a layer is the one its entities take.
    void AddSymbolLayers(const TEntityRec& reference, SeenNames& seen, bool force2D, bool force3D, int depth = 0) {
        const auto symbol = SymbolOf(reference);
        if (!symbol || depth >= MaxNesting || !seen.symbols.insert(UpperCase(symbol->name.view())).second) return;
        const Preferences& prefs = Prefs();
        for (const TEntityRec& ent : SymbolEntities(*symbol)) {
            const auto layer = DbGetLayer(run.drawing, ent.layer);
            if (!layer) continue;
            const std::string fullName = GetFullLayerName(*layer);
            if (!seen.layers.insert(UpperCase(fullName)).second) continue;
            const LayerViews views = GetLayerShow2D3DOnly(*layer);
            const bool split =
                (views.only2d || views.only3d) && (prefs.autoExtract2DSymbol || prefs.autoExtract3DSymbol);
            const auto add = [&](std::string_view suffix, bool nested2D, bool nested3D) {
                const std::string name = WriterLayerName(fullName, run.versionCode, suffix);
                run.dxf.AddLayer({.name = name,
                                  .colour = MapColour(layer->colour),
                                  .on = true,
                                  .locked = layer->lock == LayerLock::Locked});
                layerNames.try_emplace(layer->addr, name);
                if (ent.kind == EntityKind::SymbolRef) AddSymbolLayers(ent, seen, nested2D, nested3D, depth + 1);
            };
            if ((views.only2d && prefs.autoExtract2DSymbol) || force2D) add("_2D", true, false);
            if ((views.only3d && prefs.autoExtract3DSymbol) || force3D) add("_3D", false, true);
            if (!split && !force2D && !force3D) add("", false, false);
        }
    }

    // Entities on a layer meant for 2D or 3D only go into the block when that part is extracted.
    bool ShownInBlock(const TEntityRec& ent) {
        const auto layer = DbGetLayer(run.drawing, ent.layer);
        if (!layer) return true;
        const bool only2D = AtrFindInChain(AttribChain(*layer), "*Show2DOnly").has_value();
        const bool only3D = AtrFindInChain(AttribChain(*layer), "*Show3DOnly").has_value();
        const Preferences& prefs = Prefs();
        if (!prefs.autoExtract2DSymbol && !prefs.autoExtract3DSymbol) return true;
        return (only2D && prefs.autoExtract2DSymbol) || (only3D && prefs.autoExtract3DSymbol) || (!only2D && !only3D);
    }

    // An imported curve that lies in a plane of its own, kept as a symbol of one entity and a tag: no block, but the
    // curve in that plane wherever a reference puts it.
    std::optional<TEntityRec> TaggedSymbolCurve(const TSymbolRec& symbol) {
        const Tags tags(*symbol.drawing, symbol.attributes.first);
        const std::optional<EntityKind> tag = tags.FindCurveTag();
        if (!tag || symbol.entCount != 1) return std::nullopt;
        for (const TEntityRec& ent : SymbolEntities(symbol))
            if (ent.kind == *tag) return ent;
        return std::nullopt;
    }

    void ExportTaggedSymbolCurve(TEntityRec curve, const TEntityRec& reference, const Matrix& matrix) {
        curve.layer = reference.layer;
        const OcsPlacement placement = MatrixToOcs(matrix);
        DxfCommon common = Common(curve);
        common.extrusion = placement.normal;
        const auto inPlane = [&](Point p) { return Out(ToObjectCoordinates(xform_pnt(p, matrix), placement.normal)); };
        const double scale = std::abs(placement.scales.x);
        if (IsArcKind(curve.kind)) {
            const Point centre = inPlane(AtZ(curve.arc.centre, curve.arc.baseZ));
            const double radius = Out(std::abs(curve.arc.radius) * scale);
            if (curve.kind == EntityKind::Circle || IsFullTurn(curve.arc.startAngle, curve.arc.endAngle))
                return run.dxf.Add(common, DxfCircle{centre, radius});
            return run.dxf.Add(common, DxfArc{centre, radius, curve.arc.startAngle + placement.rotation,
                                              curve.arc.endAngle + placement.rotation});
        }
        if (curve.kind == EntityKind::Polyline && curve.polyline.voids.empty()) {
            DxfPolyline outline{.closed = curve.polyline.closed};
            const bool mirrors = mat_mirrors(matrix);
            for (const TPolyvertRec& vertex : Vertices(curve)) {
                const double bulge = vertex.segment == SegmentKind::Arc ? vertex.bulge : 0;
                outline.vertices.push_back(
                    {.at = inPlane(AtZ(vertex.point, curve.polyline.baseZ)), .bulge = mirrors ? -bulge : bulge});
            }
            if (!outline.vertices.empty()) outline.elevation = outline.vertices.front().at.z;
            return run.dxf.Add(common, std::move(outline));
        }
        DrawAsLines(curve, matrix);
    }

    void ExportSymbolReference(const TEntityRec& ent) {
        const auto symbol = SymbolOf(ent);
        if (!symbol) return;
        if (const std::optional<TEntityRec> curve = TaggedSymbolCurve(*symbol))
            return ExportTaggedSymbolCurve(
                *curve, ent, SymbolPlacement(run.drawing, ent, nesting > 0 ? InSymbol::Yes : InSymbol::No));
        const auto block = ExportSymbolBlock(*symbol);
        if (!block) return;
        const Matrix matrix = SymbolPlacement(run.drawing, ent, nesting > 0 ? InSymbol::Yes : InSymbol::No);
        const OcsPlacement placement = MatrixToOcs(matrix);
        DxfCommon common = Common(ent);
        if (placement.normal != Point{0, 0, 1}) common.extrusion = placement.normal;
        DxfInsert insert{
            .block = *block, .at = Out(placement.insertion), .scale = placement.scales, .rotation = placement.rotation};
        for (const TEntityRec& field : SymbolEntities(*symbol)) {
            if (field.kind != EntityKind::AttribText || (field.text.field.flags & AttribField::Constant)) continue;
            TEntityRec bound = field;
            BindToReference(bound, ent);
            bound.matrix = bound.matrix * matrix;
            Point normal;
            DxfAttribute attribute{
                .common = Common(bound),
                .text = FillWriterTextStyle(bound, GetAttTextValue(bound, HiddenValues::Show), normal),
                .tag = ReadTextBlock(*field.drawing, field.text.field.tag),
                .flags = static_cast<int>(field.text.field.flags & 1)};
            if (normal != Point{0, 0, 1}) attribute.common.extrusion = normal;
            insert.attributes.push_back(std::move(attribute));
        }
        run.dxf.Add(common, std::move(insert));
    }

    // ---- Dimensions

    void ExportDimension(const TEntityRec& ent) {
        const DimensionPart& d = ent.dim;
        const double arrowSize = DimArrowSize(d);
        // To the standard, the extension lines start at a fixed distance short of the dimension line.
        const double extensionOffset = d.dinstd ? distance3(d.pt1, d.pt3) - d.dmexe : d.dmexo1;
        const std::string style =
            run.dxf.AddDimStyle({.name = "ZK_DIM",
                                 .arrowSize = arrowSize,
                                 .extensionOffset = Out(extensionOffset),
                                 .extensionBeyond = Out(d.dmexe),
                                 .lineExtension = Out(d.dmovr),
                                 .textHeight = Out(d.dmtxtsz),
                                 .textGap = Out(d.txtoff),
                                 .tickSize = d.dimtic == Terminator::Tick ? arrowSize : 0,
                                 .plusTolerance = d.dimtol || d.dimlim ? Out(d.dmtolp) : 0,
                                 .minusTolerance = d.dimtol || d.dimlim ? Out(d.dmtolm) : 0,
                                 .tolerances = d.dimtol,
                                 .limits = d.dimlim,
                                 .suppressFirst = d.dimse1,
                                 .suppressSecond = d.dimse2,
                                 .textInsideHorizontal = d.dimtih,
                                 .textOutsideHorizontal = d.dimtoh,
                                 .textAbove = d.dimtad,
                                 .lineColour = MapColour(ent.colour),
                                 .textColour = MapColour(d.dimtxtclr > 0 ? d.dimtxtclr : ent.colour)});

        run.dxf.AddLayer({.name = "DEFPOINTS", .colour = 7});
        const std::optional<std::string> block = run.dxf.OpenBlock("*D");
        if (!block) return;
        {
            const Override deeper(nesting, nesting + 1);
            const Override merge(run.options.mergeSymbolLayers, false);
            for (GeneratedPart& part : GenerateDimensionParts(run.drawing, ent)) {
                part.ent.layer = ent.layer;
                if (part.role != DimensionRole::Terminator || !DwgEmitDimArrows(part.ent, style, d.dimtic))
                    EmitPlaced(part.ent);
            }
            DxfCommon defpoints{.layer = "DEFPOINTS", .colour = MapColour(ent.colour)};
            for (Point p : {d.pt1, d.pt2, d.pt3})
                run.dxf.Add(defpoints, DxfPoint{Out(xform_pnt(AtZ(p, d.disbase), ent.matrix))});
        }
        run.dxf.CloseBlock();

        const bool aligned = d.dmangmode == DimensionDirection::Aligned;
        const double rotation = d.dmangmode == DimensionDirection::Vertical  ? std::numbers::pi / 2
                                : d.dmangmode == DimensionDirection::Rotated ? d.dmangl
                                                                             : 0;
        const auto place = [&](Point p) { return Out(xform_pnt(AtZ(p, d.disbase), ent.matrix)); };
        run.dxf.Add(Common(ent), DxfDimension{.block = *block,
                                              .style = style,
                                              .type = aligned ? DxfDimensionType::Aligned : DxfDimensionType::Rotated,
                                              .textMoved = d.dmtxtfix,
                                              .definition = place(d.pt3),
                                              .textMiddle = place(d.txtpt),
                                              .first = place(d.pt1),
                                              .second = place(d.pt2),
                                              .rotation = rotation});
    }

    // The size of a terminator, in the file's unit: an arrow's is its length, which is a factor of the text size.
    double DimArrowSize(const DimensionPart& d) const {
        return (d.dimtic == Terminator::Arrow ? d.arratio : 1.0) * d.dmarrsz * d.dmtxtsz / (2 * Divisor());
    }

    // A filled arrowhead, a tick or a dot, as a reference to a block that holds its shape: one block of arrows for
    // each dimension style, of ticks and dots for each colour. False for a shape that has no block.
    bool DwgEmitDimArrows(const TEntityRec& part, std::string_view style, zk::Terminator shape) {
        if (mat_tilted(part.matrix)) return false;
        const auto at = [&](Point p) { return Out(xform_pnt(p, part.matrix)); };
        const int colour = MapColour(part.colour);
        DxfCommon common{.layer = "0", .lineType = "CONTINUOUS", .colour = colour};
        if (shape == zk::Terminator::Arrow && part.kind == EntityKind::Polygon && part.polygon.count == 3) {
            const auto corners = part.polygon.Vertices();
            const Point tip = at(corners[0]);
            const Point base = (at(corners[1]) + at(corners[2])) / 2;
            const double angle = std::atan2(tip.y - base.y, tip.x - base.x);
            const std::string name = fmt::format("_ARROWS_{}", style);
            if (!run.dxf.BlockExists(name) && run.dxf.OpenBlock(name)) {
                // Pointing along x, with its tip at the origin.
                const auto local = [&](Point p) {
                    const Point d = p - tip;
                    return Point{d.x * std::cos(angle) + d.y * std::sin(angle),
                                 d.y * std::cos(angle) - d.x * std::sin(angle), 0};
                };
                const Point left = local(at(corners[1]));
                const Point right = local(at(corners[2]));
                run.dxf.Add({.colour = DxfByBlock}, DxfSolid{.corners = {Point{}, left, right, right}});
                run.dxf.CloseBlock();
            }
            run.dxf.Add(common, DxfInsert{.block = name, .at = tip, .rotation = angle});
            return true;
        }
        if (shape == zk::Terminator::Dot && part.kind == EntityKind::Circle) {
            const std::string name = fmt::format("_DOTS_{}", colour);
            if (!run.dxf.BlockExists(name) && run.dxf.OpenBlock(name)) {
                run.dxf.Add({.colour = DxfByBlock}, DxfCircle{{}, 0.5});
                run.dxf.CloseBlock();
            }
            const double diameter = 2 * Out(part.arc.radius) * mat_xscale(part.matrix);
            run.dxf.Add(common, DxfInsert{.block = name,
                                          .at = at(AtZ(part.arc.centre, part.arc.baseZ)),
                                          .scale = {diameter, diameter, diameter}});
            return true;
        }
        return shape == zk::Terminator::Tick && TickMark(part, common);
    }

    bool TickMark(const TEntityRec& part, const DxfCommon& common) {
        if (part.kind != EntityKind::Line && part.kind != EntityKind::Line3d) return false;
        const Point from = Out(xform_pnt(part.line.from, part.matrix));
        const Point to = Out(xform_pnt(part.line.to, part.matrix));
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        if (length <= 0) return false;
        const std::string name = fmt::format("_TICKMARKS_{}", common.colour);
        if (!run.dxf.BlockExists(name) && run.dxf.OpenBlock(name)) {
            run.dxf.Add({.colour = DxfByBlock}, DxfLine{{-0.5, 0, 0}, {0.5, 0, 0}});
            run.dxf.CloseBlock();
        }
        run.dxf.Add(common, DxfInsert{.block = name,
                                      .at = (from + to) / 2,
                                      .scale = {length, length, length},
                                      .rotation = std::atan2(to.y - from.y, to.x - from.x)});
        return true;
    }

    // An entity that comes with a matrix of its own that the plain conversions do not read.
    void EmitPlaced(const TEntityRec& ent) {
        if (mat_isident(ent.matrix) ||
            IsOneOf(ent.kind, EntityKind::Text, EntityKind::AttribText, EntityKind::SymbolRef, EntityKind::Arc3d) ||
            EntKindTranOkForExport(ent.kind))
            return EmitEntity(ent);
        DrawAsLines(ent);
    }

    static bool EntKindTranOkForExport(EntityKind kind) {
        using enum EntityKind;
        return IsOneOf(kind, Cylinder, Cone, Torus, Dome, MeshSurface, TruncatedCone, RevSurface, Slab);
    }

    // ---- Objects

    void ExportObjectEntity(const TEntityRec& ent) {
        const Preferences& prefs = Prefs();
        const auto layer = DbGetLayer(run.drawing, ent.layer);
        const std::string base = layer ? GetFullLayerName(*layer) : "0";
        const auto walk = [&](Representation part, std::string_view suffix) {
            const std::string name = WriterLayerName(base, run.versionCode, suffix);
            run.dxf.AddLayer({.name = name, .colour = layer ? MapColour(layer->colour) : 7});
            ForEachWithTransform(ent, pipe, part, Matrix{}, [&](TEntityRec& generated, const TWalkContext& context) {
                const Override named(layerOverride, std::optional<std::string>(name));
                if (!mat_isident(context.matrix)) generated.matrix = generated.matrix * context.matrix;
                EmitPlaced(generated);
            });
        };
        if (IsTextObjectKind(ent.kind)) return TextObject(ent);
        if (prefs.autoExtract2D) walk(Representation::OnlyPlan, "_2d");
        if (prefs.autoExtract3D) walk(Representation::Only3d, "_3d");
    }

    std::optional<std::string> layerOverride;

    // A paragraph: its codes are those of the format already, with colours and heights to convert.
    void TextObject(const TEntityRec& ent) {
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
        const int column = std::clamp(static_cast<int>(placement.flags.horizontal), 0, 2);
        const int row = placement.flags.vertical == VerticalAlign::Top      ? 0
                        : placement.flags.vertical == VerticalAlign::Middle ? 1
                                                                            : 2;
        const auto* object = dynamic_cast<const TZKRTFText*>(text);
        const double width = object && object->Parameters().wrap ? object->Width() * (column == 1 ? 2 : 1) : 0;
        DxfCommon common = Common(ent);
        DxfTextStyle style{.name = "STANDARD"};
        if (!Trim(text->GetFontName()).empty()) {
            const bool trueType = object && object->Lettering().fontKind == FontKind::TrueType && !Release12();
            style = {.name = CleanName(text->GetFontName()),
                     .font = LowerCase(Trim(text->GetFontName())) + (trueType ? ".ttf" : ".shx")};
            run.dxf.AddTextStyle(style);
        }
        run.dxf.Add(common, DxfMText{.at = Out(AtZ(placement.position, placement.baseZ)),
                                     .direction = {std::cos(placement.angle), std::sin(placement.angle), 0},
                                     .height = Out(placement.size),
                                     .width = Out(width),
                                     .attachment = row * 3 + column + 1,
                                     .style = style.name,
                                     .content = content});
    }

    // Its paragraphs are marked as the format marks them already; a line break that came with it is one too.
    static std::string WithParagraphCodes(std::string_view text) {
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

    // ---- References

    // Only while references go out as files of their own, and never to the drawing's own file or the output's.
    void ExportXRefReference(const TEntityRec& ent) {
        if (!run.options.xrefExport || !run.references || IsSelfXRef(ent)) return;
        Drawing* referenced = GetEntityDrawing(ent);
        const std::optional<FilePath> file = GetXRefFileName(ent);
        if (!referenced || !file) return;
        const std::string name = FilePath(*file).stem().string();
        if (name.empty() || EqualNoCase(name, run.outputName)) return;
        if (std::ranges::none_of(*run.references, [&](const ReferenceFile& r) { return EqualNoCase(r.name, name); }))
            run.references->push_back({name, referenced});

        const std::string block = fmt::format("{}{}", CleanName(name), ++referenceCounter);
        if (!run.dxf.AddExternalBlock(block, name + std::string(GetMsg(msg::DxfExtension)))) return;
        const OcsPlacement placement = MatrixToOcs(ent.matrix);
        DxfCommon common = Common(ent);
        if (placement.normal != Point{0, 0, 1}) common.extrusion = placement.normal;
        run.dxf.Add(common, DxfInsert{.block = block,
                                      .at = Out(placement.insertion),
                                      .scale = placement.scales,
                                      .rotation = placement.rotation});
    }

    int referenceCounter = 0;

    // ---- Dispatch

    void EmitEntity(const TEntityRec& ent) {
        if (!pipe.KeepGoing()) return;
        using enum EntityKind;
        switch (ent.kind) {
        case Line:
        case Line3d: return mat_isident(ent.matrix) ? this->ExportLine(ent) : DrawAsLines(ent);
        case Circle:
        case Arc: return mat_isident(ent.matrix) ? ExportArcOrCircle(ent) : DrawAsLines(ent);
        case Arc3d: return this->Export3DArc(ent);
        case Ellipse: return mat_isident(ent.matrix) ? this->ExportEllipse(ent) : DrawAsLines(ent);
        case Marker: return this->ExportMarker(ent);
        case Text: return this->ExportText(ent);
        case AttribText: return nesting > 0 ? ExportAttributeText(ent) : this->ExportText(ent);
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
        case TruncatedCone:
        case RevSurface: return EmitAsMesh(ent);
        case Void:
        case None: return;
        default:
            if (IsObjectEntityKind(ent.kind)) return this->ExportObjectEntity(ent);
            return DrawAsLines(ent);
        }
    }
};

EntityExport::EntityExport(const ExportRun& run) : state_(std::make_unique<State>(run)) {}
EntityExport::~EntityExport() = default;

void EntityExport::BuildWriterLayers(LayerScope scope) {
    for (const TLayerRec& layer : Layers(state_->run.drawing)) {
        if (scope == LayerScope::On && !layer.on) continue;
        const std::string name = WriterLayerName(GetFullLayerName(layer), state_->run.versionCode);
        state_->layerNames[layer.addr] = name;
        state_->run.dxf.AddLayer({.name = name,
                                  .colour = MapColour(layer.colour),
                                  .on = layer.on,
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
    const int step = count >= 100 ? static_cast<int>(std::lround(count / 100.0)) : 1;
    int done = 0;
    for (const TSymbolRec& symbol : Symbols(state_->run.drawing)) {
        if (BreakRequested() == Break::EndKey) return false;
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
    DrawPipe shown = pipe_init(state_->run.drawing);
    shown.view.clip.on = false;
    draw_ent({shown, DrawMode::Unlisted, Matrix{}, sink}, ent);
}

int EntityExport::MapColour(int colour) const { return state_->MapColour(colour); }

std::string EntityExport::CurrentWriterLayerName(lgl_addr layer) { return state_->CurrentWriterLayerName(layer); }

}  // namespace zk
