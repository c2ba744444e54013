// Polylines, arrows, polygons and their fills and hatches.
#include "base/text/strings.h"
#include "display/fills/entity_hatch.h"
#include "display/hooks.h"
#include "fileio/export/entity_export_state.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/derived/faces/entity_tessellation.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/hatching/engine.h"
#include "kernel/model/measures/orientation.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"

namespace zk {
namespace {

// The bits of a 3D face for the edges that a polygon of three or four corners hides: a triangle repeats its third
// corner, so that its third edge comes back to the first from the fourth too.
int InvisibleEdges(const PolygonPart& polygon) {
    // A polygon of more than four corners is read only as far as the fourth, because a 3D face has
    // room for four edges.
    const std::size_t corners = std::min<std::size_t>(polygon.Vertices().size(), 4);
    int bits = 0;
    for (std::size_t i = 0; i < corners; ++i) {
        if (!polygon.edgeVisible[i]) bits |= 1 << i;
    }
    // A triangle with only its third edge hidden gives 4 from the loop and 8 from here, so 12.
    // Without the second bit the edge would still be drawn on its way back from the repeated
    // corner.
    if (corners == 3 && !polygon.edgeVisible[2]) bits |= 1 << 3;
    return bits;
}

}  // namespace

// Type 1 sets one width for the whole outline and type 2 a start and an end width for each vertex;
// any other type leaves the outline as it is. The attributes are found by the place of a vertex,
// so the outline must still hold the vertices of the entity in their own order.
void EntityExport::State::Widths(const Tags& tags, DxfPolyline& outline) const {
    const int type = tags.Integer("ZK_Widthtype", 0);
    if (type == 1) outline.constantWidth = Out(tags.Number("ZK_Cwidth").value_or(0));
    if (type != 2) return;
    for (std::size_t i = 0; i < outline.vertices.size(); ++i) {
        // The attribute names count from 1: vertex 0 reads ZK_Vert_1. A vertex without an
        // attribute gets zero for both widths.
        const Point widths = tags.PointOf(fmt::format("ZK_Vert_{}", i + 1)).value_or(Point{});
        outline.vertices[i].startWidth = Out(widths.x);
        outline.vertices[i].endWidth = Out(widths.y);
    }
}

// The elevation is the base height plus the matrix's shift in z, so a base of 2 and a shift of 3
// give 5 before Out converts it. This one height stands for all vertices, which suits a matrix
// that keeps the plane level; ExportPolyline turns tilted entities away before it calls this.
DxfPolyline EntityExport::State::Outline(const TEntityRec& polyline, bool closed, const Matrix& matrix) {
    DxfPolyline out{.closed = closed, .elevation = Out(polyline.polyline.baseZ + mat_origin(matrix).z)};
    const bool mirrors = mat_mirrors(matrix);
    for (const TPolyvertRec& vertex : Vertices(polyline)) {
        const Point at = Out(xform_pnt(AtZ(vertex.point, polyline.polyline.baseZ), matrix));
        const double bulge = vertex.segment == SegmentKind::Arc ? vertex.bulge : 0;
        // A mirror reverses the sense in which an arc turns, so a bulge of 0.5 goes out as -0.5;
        // with the old sign the arc would curve to the other side of its chord.
        out.vertices.push_back({.at = at, .bulge = mirrors ? -bulge : bulge});
    }
    return out;
}

// The arrow is not written directly: drawing it as lines hands its parts to the hook, which passes
// them on to ExportArrowPart. Both overrides hold for the length of this call, so entities drawn
// later do not end up in the hook.
void EntityExport::State::ExportArrowPolyline(const TEntityRec& arrow) {
    const Override toExport(pipe.arrowsToExport, true);
    const Override hook(
        TheDisplayHooks().exportEntity,
        [&](const TEntityRec& part, const std::optional<TAttribRec>& fill) { ExportArrowPart(arrow, part, fill); });
    DrawAsLines(arrow);
}

// The part comes by value, so that it can take the layer of the arrow without changing the
// caller's record. A fill goes out first as a hatch of its own, then the part itself.
void EntityExport::State::ExportArrowPart(const TEntityRec& arrow, TEntityRec part,
                                          const std::optional<TAttribRec>& fill) {
    part.layer = arrow.layer;
    // The loop below takes the coordinates of the part as they stand, hence the demand for an
    // identity matrix. A part with another matrix goes out without the hatch.
    if (fill && Release14() && mat_isident(part.matrix)) {
        DxfHatchLoop loop;
        if (part.kind == EntityKind::Polygon) {
            for (Point p : part.polygon.Vertices()) loop.vertices.push_back({.at = Out(p)});
        } else if (part.kind == EntityKind::Circle) {
            loop.vertices = CircleLoop(Out(AtZ(part.arc.centre, part.arc.baseZ)), Out(std::abs(part.arc.radius)));
        }
        // Two vertices can already bound an area when their segments are arcs. A part that is
        // neither a polygon nor a circle leaves the loop empty and gets no hatch.
        if (loop.vertices.size() >= 2) {
            DxfCommon common = Common(part);
            common.colour = FillColour(*fill, common.colour);
            const double elevation = loop.vertices.front().at.z;
            run.dxf.Add(common, DxfHatch{.elevation = elevation, .loops = {std::move(loop)}});
        }
    }
    EmitPlaced(part);
}

// The cases are tried in a fixed order: arrows, tilted planes, leaders, covered outlines, and last
// the plain polyline with its voids. The leader test needs the finished outline, since it looks at
// the bulges there.
void EntityExport::State::ExportPolyline(const TEntityRec& ent) {
    if (EntHasArrows(ent)) return ExportArrowPolyline(ent);
    if (!ent_zvertical(ent)) return TiltedPolyline(ent);
    DxfCommon common = Common(ent);
    common.thickness = Out(ent.polyline.heightZ - ent.polyline.baseZ);
    DxfPolyline outline = Outline(ent, ent.polyline.closed, ent.matrix);
    const Tags tags(ent);
    // A leader has no place for arcs, voids or a closing segment. A tagged polyline with one of
    // these falls through and goes out as an ordinary polyline.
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
        for (const DxfVertex& vertex : outline.vertices) leader.vertices.push_back(AtZ(vertex.at, outline.elevation));
        return run.dxf.Add(common, std::move(leader));
    }
    Widths(tags, outline);
    std::vector<DxfPolyline> voids;
    // Voids are placed by the matrix of their owner and count as closed whatever their own flag
    // says.
    for (const TEntityRec& hole : Voids(ent)) voids.push_back(Outline(hole, true, ent.matrix));
    // ExportHatch copies the vertices, so the outline and the voids are still whole for the lines
    // below, where the voids are moved into the file.
    if (ent.hatched || tags.Has(FillAttrib)) ExportHatch(ent, common, outline, voids);
    // A covered outline is a face in 3D, as the top of a wall is, and a polyline of the file is only its edges: it goes
    // out as the faces that it shows, as a polygon with voids does, so that another program sees the face and it reads
    // back as one. Its hatch still lies over it. Its faces are in place already.
    if (ent.polyline.surface) return ExportFaces(ent, Common(ent), Matrix{});
    run.dxf.Add(common, outline);
    for (DxfPolyline& hole : voids) run.dxf.Add(common, std::move(hole));
}

// A covered or raised polyline goes out as a mesh. What remains is a bare path, written as a 3D
// polyline whose vertices each keep their own z, unlike those of Outline.
void EntityExport::State::TiltedPolyline(const TEntityRec& ent) {
    if (ent.polyline.surface || ent.polyline.heightZ != ent.polyline.baseZ) return EmitAsMesh(ent);
    DxfCommon common = Common(ent);
    for (const TEntityRec* outline : {&ent}) {
        DxfPolyline path{.closed = outline->polyline.closed, .threeD = true};
        for (const TPolyvertRec& vertex : Vertices(*outline)) {
            // A 3D polyline has straight segments only, so a single arc sends the whole entity to
            // be drawn as lines. The path is added after this loop, so nothing of it is in the
            // file yet at this point.
            if (vertex.segment == SegmentKind::Arc) return DrawAsLines(ent, {}, true);
            path.vertices.push_back({.at = Out(xform_pnt(AtZ(vertex.point, ent.polyline.baseZ), ent.matrix))});
        }
        run.dxf.Add(common, std::move(path));
    }
}

// Fill colours from 1 to 999 are mapped; anything else, such as 0 or 1000, falls back to the
// colour that the caller passes in.
int EntityExport::State::FillColour(const TAttribRec& fill, int entityColour) const {
    const std::int32_t colour = TZKFillData::CreateFromText(fill.text).fillColour;
    return colour >= 1 && colour <= 999 ? MapColour(colour) : entityColour;
}

void EntityExport::State::ExportHatch(const TEntityRec& ent, const DxfCommon& common, const DxfPolyline& outline,
                                      const std::vector<DxfPolyline>& voids) {
    std::vector<DxfHatchLoop> loops{{.vertices = outline.vertices, .outer = true}};
    for (const DxfPolyline& hole : voids) loops.push_back({.vertices = hole.vertices, .outer = false});
    ExportHatchLoops(ent, common, outline.elevation, std::move(loops));
}

// All floor outlines of the wall become outer loops of a single hatch, each followed by its voids.
// A hatch has one elevation, and the first outline gives it.
void EntityExport::State::ExportWallHatch(const TEntityRec& wall) {
    std::vector<DxfHatchLoop> loops;
    std::optional<double> elevation;
    for (const PlacedOutline& outline : WallFloorOutlines(wall)) {
        const DxfPolyline face = Outline(outline.face, true, outline.placement);
        if (!elevation) elevation = face.elevation;
        loops.push_back({.vertices = face.vertices, .outer = true});
        for (const TEntityRec& hole : Voids(outline.face))
            loops.push_back({.vertices = Outline(hole, true, outline.placement).vertices, .outer = false});
    }
    // Loops that are not empty mean that the elevation has been set; a wall without floor outlines
    // writes nothing.
    if (!loops.empty()) ExportHatchLoops(wall, Common(wall), *elevation, std::move(loops));
}

// A hatch entity is written when the release has one and the filling is solid or its pattern
// yields lines. In all other cases HatchLines draws the hatch line by line, and the loops given
// here are not used.
void EntityExport::State::ExportHatchLoops(const TEntityRec& ent, const DxfCommon& common, double elevation,
                                           std::vector<DxfHatchLoop> loops) {
    if (!Release14()) return HatchLines(ent);
    DxfHatch hatch{.elevation = elevation, .loops = std::move(loops)};
    const auto definition = GetHatchDefinition(ent);
    // A hatch of the entity goes before its fill: the fill attribute is looked up only when the
    // entity is not hatched and belongs to a drawing.
    const std::optional<TAttribRec> fill = ent.hatched || !ent.drawing ? std::nullopt : AtrFindInChain(ent, FillAttrib);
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
        // A scale of 0 is replaced by 0.01, so that the hatch does not carry a zero scale.
        hatch.scale = definition->scale != 0 ? Out(definition->scale) : 0.01;
        for (const THatchLineRec& line : HatchPatternLines(*pattern)) {
            const PlacedHatchLine placed = TransformPatternLine(line, definition->Placement());
            DxfPatternLine family{.angle = placed.angle, .base = Out(placed.origin), .offset = Out(placed.offset)};
            // Gaps are marked by their sign: a dash of 2 followed by a gap of 1 goes out as 2 and
            // -1.
            for (const PlacedHatchLine::Dash& dash : placed.dashes)
                family.dashes.push_back(dash.drawn ? Out(dash.length) : -Out(dash.length));
            hatch.lines.push_back(std::move(family));
        }
        if (hatch.lines.empty()) return HatchLines(ent);
    }
    run.dxf.Add(filled, hatch);
}

// The display's own hatch drawing runs here with an identity matrix and a sink that carries the
// entity's properties. Fills are switched on and the entity's layer is made current for the while
// of the call.
void EntityExport::State::HatchLines(const TEntityRec& ent) {
    LineSink sink(*this, Common(ent), false);
    const Override layer(currentLayer, ent.layer);
    const Override fills(pipe.fillsOn, true);
    DrawEntityHatch({pipe, DrawMode::Unlisted, Matrix{}, sink}, ent);
}

// The hatch comes first and does not end the method: the polygon itself still follows as a line, a
// single face or several faces. Fewer than three corners write nothing.
void EntityExport::State::ExportPolygonFace(const TEntityRec& ent) {
    if (ent.kind == EntityKind::Slab) return EmitAsMesh(ent);
    const auto corners = ent.polygon.Vertices();
    DxfCommon common = Common(ent);
    if (corners.size() < 3) return;
    // A hatch lies in one plane at one elevation, and the loops take the corners untransformed, so
    // the polygon has to be flat and its matrix the identity.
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
    // This test must stand before the one for small polygons, as such a line has four corners too
    // and would go out as a face.
    if (IsImportedLine(ent)) {
        // A line with a height that does not stand upright: the height runs along its extrusion.
        const Point rise = corners[3] - corners[0];
        // IsImportedLine has ruled out a rise of zero, so the division is defined. A rise of (0,
        // 3, 4) gives a height of 5 and the extrusion (0, 0.6, 0.8).
        const double height = std::sqrt(rise.x * rise.x + rise.y * rise.y + rise.z * rise.z);
        common.extrusion = rise / height;
        common.thickness = Out(height);
        return run.dxf.Add(common, DxfLine{Out(corners[0]), Out(corners[1])});
    }
    if (corners.size() <= 4 && ent.polygon.voids.empty() && mat_isident(ent.matrix)) {
        DxfFace face;
        // A triangle takes the corners 0, 1, 2, 2.
        for (std::size_t i = 0; i < 4; ++i) face.corners[i] = Out(corners[std::min(i, corners.size() - 1)]);
        face.invisibleEdges = InvisibleEdges(ent.polygon);
        run.dxf.Add(common, face);
        return;
    }
    ExportFaces(ent, common, ent.matrix);
}

// The tessellation splits the entity into pieces, and each piece of at least three corners becomes
// a face. The placement is applied to the corners here, so a caller whose pieces are in place
// already passes the identity, as ExportPolyline does.
void EntityExport::State::ExportFaces(const TEntityRec& ent, const DxfCommon& common, const Matrix& placement) {
    TessellatePolyEntity(pipe, ent, [&](const TEntityRec& piece) {
        const auto vertices = piece.polygon.Vertices();
        if (vertices.size() < 3) return;
        DxfFace face;
        for (std::size_t i = 0; i < 4; ++i)
            face.corners[i] = Out(xform_pnt(vertices[std::min<std::size_t>(i, vertices.size() - 1)], placement));
        face.invisibleEdges = InvisibleEdges(piece.polygon);
        run.dxf.Add(common, face);
    });
}

// The tag alone is not enough, as the polygon must still be a parallelogram: (0,0,0), (5,0,0),
// (5,0,3), (0,0,3) passes with a rise of (0,0,3). The count of corners is tested first, because
// the lines below index all four.
bool EntityExport::State::IsImportedLine(const TEntityRec& ent) {
    const auto c = ent.polygon.Vertices();
    if (c.size() != 4 || !ent.polygon.voids.empty() || !mat_isident(ent.matrix) || Tags(ent).Integer("ZK_LINE", 0) != 1)
        return false;
    const auto same = [](Point a, Point b) {
        return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6 && std::abs(a.z - b.z) < 1e-6;
    };
    const Point rise = c[3] - c[0];
    return same(c[1] - c[0], c[2] - c[3]) && same(c[2] - c[1], rise) && !same(rise, {});
}

}  // namespace zk
