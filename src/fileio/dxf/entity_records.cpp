// The records of the entities that are not texts.
#include "fileio/dxf/file_composer.h"

#include "base/text/code_page.h"
#include "base/text/strings.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace zk {

namespace {

// Samples the ellipse at count + 1 points with both ends included, so 72 gives 73 points joined by
// 72 chords. The result feeds the polyline that stands in for an ELLIPSE record in older releases.
std::vector<Point> EllipsePoints(const DxfEllipse& ellipse, int count) {
    const Point major = ellipse.majorAxis;
    // The major axis turned a quarter turn anticlockwise in the XY plane and shortened by the
    // ratio: (4, 0, 0) with ratio 0.5 gives (0, 2, 0). Both axes are vectors from the centre, not
    // points.
    const Point minor = Point{-major.y, major.x, 0} * ellipse.ratio;
    double start = ellipse.startParameter;
    double end = ellipse.endParameter;
    while (end <= start) end += 2 * std::numbers::pi;
    // By now end lies beyond start. Parameters from 3π/2 to π/2 become 3π/2 to 5π/2, crossing zero
    // in the right direction, and equal parameters become one full turn rather than an empty arc.
    std::vector<Point> points;
    for (int i = 0; i <= count; ++i) {
        // The product with i is taken in double before the division, so no step is lost to integer
        // rounding.
        const double t = start + (end - start) * i / count;
        points.push_back(ellipse.centre + major * std::cos(t) + minor * std::sin(t));
    }
    return points;
}

// Clamped and uniform, for a spline whose knots do not fit its control points.
std::vector<double> UniformKnots(std::size_t controls, int degree) {
    std::vector<double> knots;
    // The number of spans between the clamped ends. The comparison comes first because the
    // subtraction is unsigned and would wrap to a huge count when there are fewer controls than
    // the degree.
    const std::size_t inner = controls > static_cast<std::size_t>(degree) ? controls - degree : 1;
    for (int i = 0; i <= degree; ++i) knots.push_back(0);
    // Only the interior knots, strictly between 0 and 1. Six controls of degree 3 give three
    // spans, hence four zeros, 1/3, 2/3 and four ones: ten knots, which is 6 + 3 + 1 as a spline
    // requires. Four controls leave one span and no interior knot.
    for (std::size_t i = 1; i < inner; ++i) knots.push_back(static_cast<double>(i) / static_cast<double>(inner));
    for (int i = 0; i <= degree; ++i) knots.push_back(1);
    return knots;
}

}  // namespace

// Opens a symbol table record and hands back its handle, for entries that later records must refer
// to. The caller goes on with the name and the other fields, which belong under the subclass given
// here.
std::string FileComposer::EntryHandle(std::string_view kind, std::string_view owner, std::string_view subclass,
                                      int handleCode) {
    Out().Group(0, kind);
    std::string handle = Out().Handle(owner, handleCode);
    Out().Subclass("AcDbSymbolTableRecord");
    Out().Subclass(subclass);
    return handle;
}

// Writes what every entity shares, up to the point where its own subclass marker must follow. The
// returned handle matters only to entities with child records, which name it as their owner.
std::string FileComposer::Begin(std::string_view kind, const DxfCommon& common, std::string_view owner) {
    Out().Group(0, kind);
    std::string handle = Out().Handle(owner);
    Out().Subclass("AcDbEntity");
    Out().Group(8, common.layer.empty() ? "0" : common.layer);
    // A property left out takes the format's default, so an empty line type means the one of the
    // layer.
    if (!common.lineType.empty()) Out().Group(6, common.lineType);
    // Colours run from 0, by block, to 256, by layer. A stray 300 is written as 256 and -3 as 0.
    if (common.colour != DxfByLayer) Out().Int(62, std::clamp(common.colour, 0, 256));
    if (Modern() && common.lineTypeScale != 1 && common.lineTypeScale > 0) Out().Real(48, common.lineTypeScale);
    return handle;
}

// Zero is the format's default and is left out. Each caller places this call among the groups of
// the subclass that the thickness belongs to.
void FileComposer::Thickness(const DxfCommon& common) {
    if (common.thickness != 0) Out().Real(39, common.thickness);
}

// Leaves out the default normal (0, 0, 1). Ellipses, splines and hatches do not come through here,
// as they write group 210 every time.
void FileComposer::Extrusion(const DxfCommon& common) {
    if (common.extrusion && *common.extrusion != Point{0, 0, 1}) Out().Group(210, *common.extrusion);
}

// Overload resolution on the type held by the variant picks the Write to run, so a shape added to
// the variant needs its own overload before this compiles.
void FileComposer::Entity(const DxfEntity& entity, std::string_view owner) {
    std::visit([&](const auto& shape) { Write(entity.common, shape, owner); }, entity.shape);
}

void FileComposer::Write(const DxfCommon& common, const DxfLine& line, std::string_view owner) {
    Begin("LINE", common, owner);
    Out().Subclass("AcDbLine");
    Thickness(common);
    Out().Group(10, line.start);
    Out().Group(11, line.end);
    Extrusion(common);
}

void FileComposer::Write(const DxfCommon& common, const DxfPoint& point, std::string_view owner) {
    Begin("POINT", common, owner);
    Out().Subclass("AcDbPoint");
    Out().Group(10, point.at);
    Thickness(common);
    Extrusion(common);
}

void FileComposer::Write(const DxfCommon& common, const DxfCircle& circle, std::string_view owner) {
    Begin("CIRCLE", common, owner);
    Out().Subclass("AcDbCircle");
    Thickness(common);
    Out().Group(10, circle.centre);
    Out().Real(40, circle.radius);
    Extrusion(common);
}

// An arc is a circle record with a second part. The extrusion belongs to the circle and has to be
// written before the AcDbArc marker, after which only the two angles follow.
void FileComposer::Write(const DxfCommon& common, const DxfArc& arc, std::string_view owner) {
    Begin("ARC", common, owner);
    Out().Subclass("AcDbCircle");
    Thickness(common);
    Out().Group(10, arc.centre);
    Out().Real(40, arc.radius);
    Extrusion(common);
    Out().Subclass("AcDbArc");
    Out().Real(50, Degrees(arc.startAngle));
    Out().Real(51, Degrees(arc.endAngle));
}

void FileComposer::Write(const DxfCommon& common, const DxfEllipse& ellipse, std::string_view owner) {
    if (!Modern()) {
        DxfPolyline chords{.threeD = true};
        // For a full ellipse each chord spans 5 degrees of parameter and the last point falls on
        // the first, so the polyline needs no closed flag. Being three-dimensional, it stays a
        // POLYLINE with VERTEX records.
        for (Point p : EllipsePoints(ellipse, 72)) chords.vertices.push_back({.at = p});
        return Write(common, chords, owner);
    }
    Begin("ELLIPSE", common, owner);
    Out().Subclass("AcDbEllipse");
    Out().Group(10, ellipse.centre);
    // The end of the major axis relative to the centre, not a position in the drawing.
    Out().Group(11, ellipse.majorAxis);
    Out().Group(210, common.extrusion.value_or(Point{0, 0, 1}));
    // The minor axis may not be longer than the major one, nor vanish: 1.5 is written as 1 and 0
    // as 0.000001.
    Out().Real(40, std::clamp(ellipse.ratio, 1e-6, 1.0));
    // Ellipse parameters stay in radians, unlike the angles of an ARC, which go out in degrees.
    Out().Real(41, ellipse.startParameter);
    Out().Real(42, ellipse.endParameter);
}

void FileComposer::Write(const DxfCommon& common, const DxfSpline& spline, std::string_view owner) {
    if (!Modern()) {
        DxfPolyline path{.threeD = true};
        // Fit points lie on the curve, so they make the better path; the control points are joined
        // only when there are none. With neither, the polyline overload writes nothing.
        for (Point p : spline.fitPoints.empty() ? spline.controlPoints : spline.fitPoints)
            path.vertices.push_back({.at = p});
        return Write(common, path, owner);
    }
    // Limited before the knots are checked, because the knot count depends on the degree that is
    // actually written.
    const int degree = std::clamp(spline.degree, 1, 11);
    std::vector<double> knots = spline.knots;
    // A spline needs controls + degree + 1 knots. Ten controls of degree 3 call for 14; any other
    // number is replaced by a uniform set, which keeps the control points but may change the
    // shape.
    if (!spline.controlPoints.empty() && knots.size() != spline.controlPoints.size() + degree + 1)
        knots = UniformKnots(spline.controlPoints.size(), degree);
    // A spline given by fit points alone declares zero knots, so none may follow.
    if (spline.controlPoints.empty()) knots.clear();
    // Weights count only when there is one for each control point; otherwise the list is ignored
    // and the spline is written as non-rational.
    const bool weighted = spline.weights.size() == spline.controlPoints.size() && !spline.weights.empty();
    Begin("SPLINE", common, owner);
    Out().Subclass("AcDbSpline");
    Out().Group(210, common.extrusion.value_or(Point{0, 0, 1}));
    // Bit 4 marks a rational spline and is set from the weights really written, not from the
    // incoming flags. Flags of 12 without usable weights become 8.
    Out().Int(70, (spline.flags & ~4) | (weighted ? 4 : 0));
    Out().Int(71, degree);
    // The counts of knots, control points and fit points precede the lists and must agree with the
    // loops below.
    Out().Int(72, static_cast<long long>(knots.size()));
    Out().Int(73, static_cast<long long>(spline.controlPoints.size()));
    Out().Int(74, static_cast<long long>(spline.fitPoints.size()));
    Out().Real(42, spline.knotTolerance > 0 ? spline.knotTolerance : 1e-10);
    Out().Real(43, spline.controlTolerance > 0 ? spline.controlTolerance : 1e-10);
    Out().Real(44, spline.fitTolerance > 0 ? spline.fitTolerance : 1e-10);
    if (spline.startTangent) Out().Group(12, *spline.startTangent);
    if (spline.endTangent) Out().Group(13, *spline.endTangent);
    for (double knot : knots) Out().Real(40, knot);
    if (weighted)
        for (double weight : spline.weights) Out().Real(41, weight > 0 ? weight : 1);
    for (Point p : spline.controlPoints) Out().Group(10, p);
    for (Point p : spline.fitPoints) Out().Group(11, p);
}

void FileComposer::Write(const DxfCommon& common, const DxfInsert& insert, std::string_view owner) {
    const std::string handle = Begin("INSERT", common, owner);
    Out().Subclass("AcDbBlockReference");
    // Announces that ATTRIB records follow. This flag, the attribute loop and the closing SEQEND
    // go together: a reader told of attributes reads on until SEQEND.
    if (!insert.attributes.empty()) Out().Int(66, 1);
    Out().Group(2, insert.block);
    Out().Group(10, insert.at);
    // A scale of 0 flattens the block, and is written so; only what is no number falls back to 1.
    const auto finite = [](double v) { return std::isfinite(v) ? v : 1.0; };
    Out().Real(41, finite(insert.scale.x));
    Out().Real(42, finite(insert.scale.y));
    Out().Real(43, finite(insert.scale.z));
    Out().Real(50, Degrees(insert.rotation));
    Extrusion(common);
    if (insert.attributes.empty()) return;
    for (const DxfAttribute& attribute : insert.attributes) {
        // Each attribute is owned by the insert, not by the block that the insert stands in, and
        // carries its own layer and colour.
        Begin("ATTRIB", attribute.common, handle);
        TextBody(attribute.text, OneLine(attribute.text.content));
        Extrusion(attribute.common);
        Out().Subclass("AcDbAttribute");
        Out().Group(2, TagOf(attribute.tag));
        Out().Int(70, attribute.flags);
        if (attribute.text.vertical != 0) Out().Int(74, attribute.text.vertical);
    }
    SequenceEnd(common, handle);
}

// Closes the children of an INSERT or POLYLINE. The owner is the handle of that parent, and the
// layer repeats the parent's with the same fallback to "0".
void FileComposer::SequenceEnd(const DxfCommon& common, std::string_view owner) {
    Out().Group(0, "SEQEND");
    Out().Handle(owner);
    Out().Subclass("AcDbEntity");
    Out().Group(8, common.layer.empty() ? "0" : common.layer);
}

void FileComposer::Write(const DxfCommon& common, const DxfPolyline& polyline, std::string_view owner) {
    if (polyline.vertices.empty()) return;
    // The light form has only flat vertices, so a path in space always takes the long form,
    // whatever the release.
    if (HasLightPolylines(version_) && !polyline.threeD) return LightPolyline(common, polyline, owner);

    const std::string handle = Begin("POLYLINE", common, owner);
    Out().Subclass(polyline.threeD ? "AcDb3dPolyline" : "AcDb2dPolyline");
    Out().Int(66, 1);
    // The point is a placeholder whose z alone counts, carrying the elevation of a flat polyline.
    // Vertices in space have their own heights, so it is 0 for them.
    Out().Group(10, Point{0, 0, polyline.threeD ? 0 : polyline.elevation});
    Thickness(common);
    // Bit 1 is closed and bit 8 is three-dimensional, so a closed path in space gets 9.
    Out().Int(70, (polyline.closed ? 1 : 0) | (polyline.threeD ? 8 : 0));
    if (polyline.constantWidth != 0) {
        // Default start and end widths, which hold for vertices that state none of their own.
        Out().Real(40, polyline.constantWidth);
        Out().Real(41, polyline.constantWidth);
    }
    Extrusion(common);
    for (const DxfVertex& vertex : polyline.vertices) {
        Begin("VERTEX", VertexCommon(common), handle);
        Out().Subclass("AcDbVertex");
        Out().Subclass(polyline.threeD ? "AcDb3dPolylineVertex" : "AcDb2dVertex");
        // A flat polyline keeps all its vertices at one elevation; a z stored in a vertex is
        // dropped.
        Out().Group(10, polyline.threeD ? vertex.at : Point{vertex.at.x, vertex.at.y, polyline.elevation});
        if (!polyline.threeD) {
            if (vertex.startWidth != 0) Out().Real(40, vertex.startWidth);
            if (vertex.endWidth != 0) Out().Real(41, vertex.endWidth);
            if (vertex.bulge != 0) Out().Real(42, vertex.bulge);
        }
        Out().Int(70, polyline.threeD ? 32 : 0);
    }
    SequenceEnd(common, handle);
}

// Vertices repeat the parent's layer, line type and colour. Thickness, extrusion and line type
// scale are left at their defaults, since the parent record already states them.
DxfCommon FileComposer::VertexCommon(const DxfCommon& common) {
    return {.layer = common.layer, .lineType = common.lineType, .colour = common.colour};
}

// Holds the whole polyline in one record, with no VERTEX children and hence no SEQEND.
void FileComposer::LightPolyline(const DxfCommon& common, const DxfPolyline& polyline, std::string_view owner) {
    Begin("LWPOLYLINE", common, owner);
    Out().Subclass("AcDbPolyline");
    Out().Int(90, static_cast<long long>(polyline.vertices.size()));
    Out().Int(70, polyline.closed ? 1 : 0);
    if (polyline.constantWidth != 0) Out().Real(43, polyline.constantWidth);
    if (polyline.elevation != 0) Out().Real(38, polyline.elevation);
    Thickness(common);
    for (const DxfVertex& vertex : polyline.vertices) {
        Out().Group2d(10, vertex.at);
        // Widths go out as a pair when either differs from zero, so a taper from 0.5 to 0 writes
        // both. They follow the group 10 of their vertex, because the next 10 starts another one.
        if (vertex.startWidth != 0 || vertex.endWidth != 0) {
            Out().Real(40, vertex.startWidth);
            Out().Real(41, vertex.endWidth);
        }
        if (vertex.bulge != 0) Out().Real(42, vertex.bulge);
    }
    Extrusion(common);
}

void FileComposer::Write(const DxfCommon& common, const DxfPolyfaceMesh& mesh, std::string_view owner) {
    if (mesh.vertices.size() < 3 || mesh.faces.empty()) return;
    const std::string handle = Begin("POLYLINE", common, owner);
    Out().Subclass("AcDbPolyFaceMesh");
    Out().Int(66, 1);
    Out().Group(10, Point{});
    Out().Int(70, 64);
    Out().Int(71, static_cast<long long>(mesh.vertices.size()));
    Out().Int(72, static_cast<long long>(mesh.faces.size()));
    const DxfCommon vertexCommon = VertexCommon(common);
    for (Point p : mesh.vertices) {
        Begin("VERTEX", vertexCommon, handle);
        Out().Subclass("AcDbVertex");
        Out().Subclass("AcDbPolyFaceMeshVertex");
        Out().Group(10, p);
        // 128 + 64 marks a position of the mesh; the face records below carry 128 alone, which is
        // how a reader tells the two kinds of VERTEX apart.
        Out().Int(70, 192);
    }
    // Faces refer to vertices by number, counted from 1 in the order written above, so all
    // positions must come first. A 0 means no corner: {1, 2, 3, 0} writes groups 71 to 73 and
    // makes a triangle.
    for (const auto& face : mesh.faces) {
        Begin("VERTEX", vertexCommon, handle);
        Out().Subclass("AcDbFaceRecord");
        Out().Group(10, Point{});
        Out().Int(70, 128);
        for (int i = 0; i < 4; ++i)
            if (face[i] != 0) Out().Int(71 + i, face[i]);
    }
    SequenceEnd(common, handle);
}

void FileComposer::Write(const DxfCommon& common, const DxfPolygonMesh& mesh, std::string_view owner) {
    // The grid must be complete: 3 by 4 needs exactly 12 vertices. The cast makes the product
    // unsigned and wide, and the tests before it have already ruled out negative sizes.
    if (mesh.m < 2 || mesh.n < 2 || mesh.vertices.size() != static_cast<std::size_t>(mesh.m) * mesh.n) return;
    const std::string handle = Begin("POLYLINE", common, owner);
    Out().Subclass("AcDbPolygonMesh");
    Out().Int(66, 1);
    Out().Group(10, Point{});
    // 16 marks a polygon mesh, 1 closes it along M and 32 along N, so one closed both ways gets
    // 49.
    Out().Int(70, 16 | (mesh.closedM ? 1 : 0) | (mesh.closedN ? 32 : 0));
    Out().Int(71, mesh.m);
    Out().Int(72, mesh.n);
    for (Point p : mesh.vertices) {
        Begin("VERTEX", VertexCommon(common), handle);
        Out().Subclass("AcDbVertex");
        Out().Subclass("AcDbPolygonMeshVertex");
        Out().Group(10, p);
        Out().Int(70, 64);
    }
    SequenceEnd(common, handle);
}

void FileComposer::Write(const DxfCommon& common, const DxfFace& face, std::string_view owner) {
    Begin("3DFACE", common, owner);
    Out().Subclass("AcDbFace");
    // All four corners are always written, as groups 10 to 13. A triangle has to arrive with its
    // third corner repeated as the fourth.
    for (int i = 0; i < 4; ++i) Out().Group(10 + i, face.corners[i]);
    // One bit for each of the four edges; higher bits are masked off.
    if (face.invisibleEdges != 0) Out().Int(70, face.invisibleEdges & 15);
}

// Corners are held in order around the outline. For (0,0), (1,0), (1,1), (0,1) the file gets
// (0,0), (1,0), (0,1), (1,1); written straight through, the square would come out as a bow tie.
void FileComposer::Write(const DxfCommon& common, const DxfSolid& solid, std::string_view owner) {
    Begin("SOLID", common, owner);
    Out().Subclass("AcDbTrace");
    // The file lists the corners in a zigzag.
    for (const auto& [code, corner] : {std::pair{10, 0}, {11, 1}, {12, 3}, {13, 2}})
        Out().Group(code, solid.corners[corner]);
    Thickness(common);
    Extrusion(common);
}

void FileComposer::Write(const DxfCommon& common, const DxfHatch& hatch, std::string_view owner) {
    // The older releases have no hatches: whoever fills the records draws the pattern as lines.
    if (!HasLightPolylines(version_)) return;
    // Two vertices enclose an area when a bulge joins them: a circle, or two arcs.
    const auto encloses = [](const DxfHatchLoop& loop) {
        const auto bulged = [](const DxfVertex& v) { return v.bulge != 0; };
        return loop.vertices.size() >= 3 || (loop.vertices.size() == 2 && std::ranges::any_of(loop.vertices, bulged));
    };
    // Loops are filtered before anything is written, because group 91 must state how many follow,
    // and a hatch left with none must leave no half-begun record.
    std::vector<const DxfHatchLoop*> loops;
    for (const DxfHatchLoop& loop : hatch.loops)
        if (encloses(loop)) loops.push_back(&loop);
    if (loops.empty()) return;

    Begin("HATCH", common, owner);
    Out().Subclass("AcDbHatch");
    Out().Group(10, Point{0, 0, hatch.elevation});
    Out().Group(210, common.extrusion.value_or(Point{0, 0, 1}));
    Out().Group(2, hatch.solid ? "SOLID" : hatch.pattern);
    Out().Int(70, hatch.solid ? 1 : 0);
    Out().Int(71, 0);
    Out().Int(91, static_cast<long long>(loops.size()));
    for (const DxfHatchLoop* loop : loops) {
        const bool bulges = std::ranges::any_of(loop->vertices, [](const DxfVertex& v) { return v.bulge != 0; });
        // Bit 2 says the loop is a polyline and bit 1 that it is external, so an outer loop gets 3
        // and an inner one 2.
        Out().Int(92, 2 | (loop->outer ? 1 : 0));
        Out().Int(72, bulges ? 1 : 0);
        Out().Int(73, 1);
        Out().Int(93, static_cast<long long>(loop->vertices.size()));
        for (const DxfVertex& vertex : loop->vertices) {
            Out().Group2d(10, vertex.at);
            // Once group 72 has announced bulges, each vertex carries one, even when it is 0.
            if (bulges) Out().Real(42, vertex.bulge);
        }
        Out().Int(97, 0);
    }
    Out().Int(75, 0);
    // 1 stands for a predefined pattern and 2 for a custom one, whose lines are spelt out below.
    Out().Int(76, hatch.solid ? 1 : 2);
    if (!hatch.solid) {
        Out().Real(52, Degrees(hatch.angle));
        Out().Real(41, hatch.scale > 0 ? hatch.scale : 1);
        Out().Int(77, 0);
        Out().Int(78, static_cast<long long>(hatch.lines.size()));
        for (const DxfPatternLine& line : hatch.lines) {
            Out().Real(53, Degrees(line.angle));
            // The y of a pattern line's base and offset follow their x at once, not ten codes on.
            Out().Real(43, line.base.x);
            Out().Real(44, line.base.y);
            Out().Real(45, line.offset.x);
            Out().Real(46, line.offset.y);
            Out().Int(79, static_cast<long long>(line.dashes.size()));
            for (double dash : line.dashes) Out().Real(49, dash);
        }
    }
    Out().Int(98, 0);
}

void FileComposer::Write(const DxfCommon& common, const DxfLeader& leader, std::string_view owner) {
    // Tested before the release is looked at, so that the polyline fallback too gets at least one
    // segment.
    if (leader.vertices.size() < 2) return;
    if (!Modern()) {
        DxfPolyline path{.threeD = true};
        for (Point p : leader.vertices) path.vertices.push_back({.at = p});
        return Write(common, path, owner);
    }
    Begin("LEADER", common, owner);
    Out().Subclass("AcDbLeader");
    Out().Group(3, "STANDARD");
    Out().Int(71, leader.arrowHead ? 1 : 0);
    Out().Int(72, leader.pathType);
    // 3 declares a leader without annotation, which is why the text height and width below are 0.
    Out().Int(73, 3);
    Out().Int(74, leader.hookAlongText ? 1 : 0);
    Out().Int(75, leader.hookline ? 1 : 0);
    Out().Real(40, 0);
    Out().Real(41, 0);
    Out().Int(76, static_cast<long long>(leader.vertices.size()));
    for (Point p : leader.vertices) Out().Group(10, p);
    Extrusion(common);
    Out().Group(211, leader.horizontal);
    Out().Group(212, leader.blockOffset);
    Out().Group(213, leader.annotationOffset);
}

void FileComposer::Write(const DxfCommon& common, const DxfDimension& dimension, std::string_view owner) {
    Begin("DIMENSION", common, owner);
    Out().Subclass("AcDbDimension");
    Out().Group(2, dimension.block);
    Out().Group(10, dimension.definition);
    Out().Group(11, dimension.textMiddle);
    // The kind of dimension sits in the low bits. 32 says the block belongs to this dimension
    // alone, and 128 that the text was placed by hand.
    Out().Int(70, static_cast<int>(dimension.type) | 32 | (dimension.textMoved ? 128 : 0));
    if (Modern()) {
        Out().Int(71, DxfMiddleCentre);
        Out().Real(42, dimension.measurement);
    }
    Out().Group(1, OneLine(dimension.text));
    if (dimension.textRotation) Out().Real(53, Degrees(*dimension.textRotation));
    Out().Group(3, dimension.style);
    Extrusion(common);
    Out().Subclass("AcDbAlignedDimension");
    Out().Group(13, dimension.first);
    Out().Group(14, dimension.second);
    // A rotated dimension extends the aligned one: its angle comes before the second marker, which
    // then has no groups of its own.
    if (dimension.type == DxfDimensionType::Rotated) {
        Out().Real(50, Degrees(dimension.rotation));
        Out().Subclass("AcDbRotatedDimension");
    }
}

}  // namespace zk
