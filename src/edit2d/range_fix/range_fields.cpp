/*
 * Lays an entity out as a flat list of named numbers that can be read and changed in place.
 * RangeFieldsOf gives the cells of the matrix first, then the fixed fields that a table lists for
 * the kind, then the points the entity counts itself. Each of these rows holds an address inside
 * the entity it was made from, so the entity must stay where it is, with its kind and point counts
 * unchanged, while the rows are in use. RangeTextsOf gives rows with a text instead; for a
 * dimension that text is formatted from DimensionMeasure.
 */
#include "edit2d/range_fix/range_fields.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <span>

#include "base/units/distance_text.h"
#include "geometry/angles.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// The records are packed, so their fields are reached by their bytes rather than by references.
using FieldOf = std::byte* (*)(TEntityRec&);
// A lambda without captures turns into a plain function pointer, which lets the tables be
// constexpr. The expression must use the name e and must be a double: the cast hides any other
// type, while RangeField always copies the size of a double.
#define ZK_FIELD(expr) [](TEntityRec& e) { return reinterpret_cast<std::byte*>(&(expr)); }

// Holds a way to find the field rather than an address, so one table serves all entities of its
// kind; AddFixed works out the address for the entity at hand.
struct FixedRow {
    const char* name;
    FieldOf field;
};

// The order within a table is the order in the list. Line and Line3d share this one.
constexpr FixedRow LineRows[] = {
    {"Line x1", ZK_FIELD(e.line.from.x)}, {"Line y1", ZK_FIELD(e.line.from.y)}, {"Line z1", ZK_FIELD(e.line.from.z)},
    {"Line x2", ZK_FIELD(e.line.to.x)},   {"Line y2", ZK_FIELD(e.line.to.y)},   {"Line z2", ZK_FIELD(e.line.to.z)},
};

// A circle gets the same rows as an arc, its start and end angle included.
constexpr FixedRow ArcRows[] = {
    {"Circle/Arc start ang", ZK_FIELD(e.arc.startAngle)}, {"Circle/Arc end ang", ZK_FIELD(e.arc.endAngle)},
    {"Circle/Arc cent x", ZK_FIELD(e.arc.centre.x)},      {"Circle/Arc cent y", ZK_FIELD(e.arc.centre.y)},
    {"Circle/Arc cent z", ZK_FIELD(e.arc.centre.z)},      {"Circle/Arc radius", ZK_FIELD(e.arc.radius)},
    {"Circle/Arc base", ZK_FIELD(e.arc.baseZ)},           {"Circle/Arc height", ZK_FIELD(e.arc.heightZ)},
};

// Only the two heights are fixed; the control points follow in AddCountedRows.
constexpr FixedRow CurveRows[] = {
    {"bspline/bezier base", ZK_FIELD(e.curve.baseZ)},
    {"bspline/bezier height", ZK_FIELD(e.curve.heightZ)},
};

// The last three rows are the marker's second point. Its z is labelled "Marker z", without the
// "vec" of the other two.
constexpr FixedRow MarkerRows[] = {
    {"Marker pnt x", ZK_FIELD(e.marker.position.x)}, {"Marker pnt y", ZK_FIELD(e.marker.position.y)},
    {"Marker pnt z", ZK_FIELD(e.marker.position.z)}, {"Marker vec x", ZK_FIELD(e.marker.second.x)},
    {"Marker vec y", ZK_FIELD(e.marker.second.y)},   {"Marker z", ZK_FIELD(e.marker.second.z)},
};

// The angles ang1 and ang2 bound the sweep, while ang3 is the rotation of the whole ellipse.
constexpr FixedRow EllipseRows[] = {
    {"Ellipse cent x", ZK_FIELD(e.ellipse.centre.x)}, {"Ellipse cent y", ZK_FIELD(e.ellipse.centre.y)},
    {"Ellipse cent z", ZK_FIELD(e.ellipse.centre.z)}, {"Ellipse rads x", ZK_FIELD(e.ellipse.radii.x)},
    {"Ellipse rad y", ZK_FIELD(e.ellipse.radii.y)},   {"Ellipse ang1", ZK_FIELD(e.ellipse.startAngle)},
    {"Ellipse ang2", ZK_FIELD(e.ellipse.endAngle)},   {"Ellipse ang3", ZK_FIELD(e.ellipse.rotation)},
    {"Ellipse base", ZK_FIELD(e.ellipse.baseZ)},      {"Ellipse height", ZK_FIELD(e.ellipse.heightZ)},
};

constexpr FixedRow TextRows[] = {
    {"Text base", ZK_FIELD(e.text.baseZ)},       {"Text height", ZK_FIELD(e.text.heightZ)},
    {"Text pnt x", ZK_FIELD(e.text.position.x)}, {"Text pnt y", ZK_FIELD(e.text.position.y)},
    {"Text pnt z", ZK_FIELD(e.text.position.z)}, {"Text ang", ZK_FIELD(e.text.angle)},
    {"Text siz", ZK_FIELD(e.text.size)},         {"Text slant", ZK_FIELD(e.text.slant)},
    {"Text aspect", ZK_FIELD(e.text.aspect)},    {"Text pnt 2 x", ZK_FIELD(e.text.second.x)},
    {"Text pnt 2 y", ZK_FIELD(e.text.second.y)}, {"Text pnt 2 z", ZK_FIELD(e.text.second.z)},
};

// The same fields as those of a text.
constexpr FixedRow AttribTextRows[] = {
    {"block attribute base", ZK_FIELD(e.text.baseZ)},       {"block attribute height", ZK_FIELD(e.text.heightZ)},
    {"block attribute pnt x", ZK_FIELD(e.text.position.x)}, {"block attribute pnt y", ZK_FIELD(e.text.position.y)},
    {"block attribute pnt z", ZK_FIELD(e.text.position.z)}, {"block attribute ang", ZK_FIELD(e.text.angle)},
    {"block attribute size", ZK_FIELD(e.text.size)},        {"block attribute slant", ZK_FIELD(e.text.slant)},
    {"block attribute aspect", ZK_FIELD(e.text.aspect)},    {"block attribute pnt2 x", ZK_FIELD(e.text.second.x)},
    {"block attribute pnt2 y", ZK_FIELD(e.text.second.y)},  {"block attribute pnt2 z", ZK_FIELD(e.text.second.z)},
};

// The leader points are not here, since their number varies: AddCountedRows adds them when
// dmleader is set.
constexpr FixedRow DimensionRows[] = {
    {"Dimension pt1 x", ZK_FIELD(e.dim.pt1.x)},       {"Dimension pt1 y", ZK_FIELD(e.dim.pt1.y)},
    {"Dimension pt1 z", ZK_FIELD(e.dim.pt1.z)},       {"Dimension pt2 x", ZK_FIELD(e.dim.pt2.x)},
    {"Dimension pt2 y", ZK_FIELD(e.dim.pt2.y)},       {"Dimension pt2 z", ZK_FIELD(e.dim.pt2.z)},
    {"Dimension pt3 x", ZK_FIELD(e.dim.pt3.x)},       {"Dimension pt3 y", ZK_FIELD(e.dim.pt3.y)},
    {"Dimension pt3 z", ZK_FIELD(e.dim.pt3.z)},       {"Dimension txtpt x", ZK_FIELD(e.dim.txtpt.x)},
    {"Dimension txtpt y", ZK_FIELD(e.dim.txtpt.y)},   {"Dimension dmtxtpt z", ZK_FIELD(e.dim.txtpt.z)},
    {"Dimension dmexo1", ZK_FIELD(e.dim.dmexo1)},     {"Dimension dmexo2", ZK_FIELD(e.dim.dmexo2)},
    {"Dimension dmexe", ZK_FIELD(e.dim.dmexe)},       {"Dimension dmdli", ZK_FIELD(e.dim.dmdli)},
    {"Dimension dmang", ZK_FIELD(e.dim.dmang)},       {"Dimension dmdis", ZK_FIELD(e.dim.dmdis)},
    {"Dimension dmangl", ZK_FIELD(e.dim.dmangl)},     {"Dimension dmovr", ZK_FIELD(e.dim.dmovr)},
    {"Dimension dmfudge", ZK_FIELD(e.dim.dmfudge)},   {"Dimension dmtxtsz", ZK_FIELD(e.dim.dmtxtsz)},
    {"Dimension dmarrsz", ZK_FIELD(e.dim.dmarrsz)},   {"Dimension arratio", ZK_FIELD(e.dim.arratio)},
    {"Dimension dmaspt", ZK_FIELD(e.dim.dmaspt)},     {"Dimension dmtang", ZK_FIELD(e.dim.dmtang)},
    {"Dimension disbase", ZK_FIELD(e.dim.disbase)},   {"Dimension dishite", ZK_FIELD(e.dim.dishite)},
    {"Dimension dmslnt", ZK_FIELD(e.dim.dmslnt)},     {"Dimension txtoff", ZK_FIELD(e.dim.txtoff)},
    {"Dimension frstpt x", ZK_FIELD(e.dim.frstpt.x)}, {"Dimension frstpt y", ZK_FIELD(e.dim.frstpt.y)},
    {"Dimension frstpt z", ZK_FIELD(e.dim.frstpt.z)}, {"Dimension dmtolp", ZK_FIELD(e.dim.dmtolp)},
    {"Dimension dmtolm", ZK_FIELD(e.dim.dmtolm)},
};

constexpr FixedRow Arc3dRows[] = {
    {"arc 3d rad", ZK_FIELD(e.arc3d.radius)},
    {"arc 3d bang", ZK_FIELD(e.arc3d.startAngle)},
    {"arc 3d eang", ZK_FIELD(e.arc3d.endAngle)},
};

// The thickness of a slab runs from its first vertex to its reference point.
constexpr FixedRow PolygonRows[] = {
    {"Polygon/slab3d thick x", ZK_FIELD(e.polygon.reference.x)},
    {"Polygon/slab3d thick y", ZK_FIELD(e.polygon.reference.y)},
    {"Polygon/slab3d thick z", ZK_FIELD(e.polygon.reference.z)},
};

constexpr FixedRow CylinderRows[] = {
    {"cylinder rad", ZK_FIELD(e.cylinder.radius)},
    {"cylinder len", ZK_FIELD(e.cylinder.height)},
    {"cylinder bang", ZK_FIELD(e.cylinder.startAngle)},
    {"cylinder eang", ZK_FIELD(e.cylinder.endAngle)},
};

// The rows named "cent" hold the apex of the cone, not the centre of its base.
constexpr FixedRow ConeRows[] = {
    {"cone rad", ZK_FIELD(e.cone.radius)},    {"cone bang", ZK_FIELD(e.cone.startAngle)},
    {"cone eang", ZK_FIELD(e.cone.endAngle)}, {"cone cent x", ZK_FIELD(e.cone.apex.x)},
    {"cone cent y", ZK_FIELD(e.cone.apex.y)}, {"cone cent z", ZK_FIELD(e.cone.apex.z)},
};

// The "ang" rows are the components of the tangents at the two ends, not angles. The points of the
// contour follow in AddCountedRows.
constexpr FixedRow ContourRows[] = {
    {"contour stiff", ZK_FIELD(e.contour.stiffness)},        {"contour ang 1 x", ZK_FIELD(e.contour.startTangent.x)},
    {"contour ang 1 y", ZK_FIELD(e.contour.startTangent.y)}, {"contour ang 1 z", ZK_FIELD(e.contour.startTangent.z)},
    {"contour ang 2 x", ZK_FIELD(e.contour.endTangent.x)},   {"contour ang 2 y", ZK_FIELD(e.contour.endTangent.y)},
    {"contour ang 2 z", ZK_FIELD(e.contour.endTangent.z)},
};

// In the names, 1 stands for the ring and 2 for the tube around it.
constexpr FixedRow TorusRows[] = {
    {"torus rad 1", ZK_FIELD(e.torus.radius)},      {"torus rad 2", ZK_FIELD(e.torus.tubeRadius)},
    {"torus bang 1", ZK_FIELD(e.torus.startAngle)}, {"torus bang 2", ZK_FIELD(e.torus.tubeStartAngle)},
    {"torus eang 1", ZK_FIELD(e.torus.endAngle)},   {"torus eang 2", ZK_FIELD(e.torus.tubeEndAngle)},
};

// Here 1 marks the angles around the dome and 2 its elevations.
constexpr FixedRow DomeRows[] = {
    {"dome rad", ZK_FIELD(e.dome.radius)},
    {"dome bang 1", ZK_FIELD(e.dome.startAngle)},
    {"dome bang 2", ZK_FIELD(e.dome.startElevation)},
    {"dome eang 1", ZK_FIELD(e.dome.endAngle)},
    {"dome eang 2", ZK_FIELD(e.dome.endElevation)},
};

// Radius 1 is the bottom and radius 2 the top; the "cent" rows are the centre of the top.
constexpr FixedRow TruncatedConeRows[] = {
    {"trunc cone rad 1", ZK_FIELD(e.truncatedCone.bottomRadius)},
    {"trunc cone rad 2", ZK_FIELD(e.truncatedCone.topRadius)},
    {"trunc cone bang", ZK_FIELD(e.truncatedCone.startAngle)},
    {"trunc cone eang", ZK_FIELD(e.truncatedCone.endAngle)},
    {"trunc cone cent x", ZK_FIELD(e.truncatedCone.topCentre.x)},
    {"trunc cone cent y", ZK_FIELD(e.truncatedCone.topCentre.y)},
    {"trunc cone cent z", ZK_FIELD(e.truncatedCone.topCentre.z)},
};

// The base and height are all that is listed of a polyline besides its matrix; its vertices get no
// rows.
constexpr FixedRow PolylineRows[] = {
    {"polyline base", ZK_FIELD(e.polyline.baseZ)},
    {"polyline height", ZK_FIELD(e.polyline.heightZ)},
};

constexpr FixedRow RevSurfaceRows[] = {
    {"revsurf bang", ZK_FIELD(e.revSurface.startAngle)},
    {"revsurf eang", ZK_FIELD(e.revSurface.endAngle)},
};

#undef ZK_FIELD

// Relies on a Point that starts with x, y and z as doubles with nothing between them; axis must be
// 0, 1 or 2. Axis 2 lies two doubles on, at z.
std::byte* Axis(Point& point, int axis) { return reinterpret_cast<std::byte*>(&point) + axis * sizeof(double); }

// Binds each row to this one entity, which is why it is taken by a reference that can be changed.
void AddFixed(std::vector<RangeField>& rows, TEntityRec& ent, std::span<const FixedRow> table) {
    for (const FixedRow& row : table) rows.push_back({.name = row.name, .at = row.field(ent)});
}

// Three rows for each point: its name and then " x", " y" or " z".
void AddPoint(std::vector<RangeField>& rows, Point& point, const std::string& stem) {
    for (const auto& [axis, suffix] : {std::pair{0, " x"}, {1, " y"}, {2, " z"}})
        rows.push_back({.name = stem + suffix, .at = Axis(point, axis)});
}

// The named kinds are listed without a default, so that a compiler which checks switches over an
// enum can point out a kind that was added and not placed here.
std::span<const FixedRow> FixedRowsOf(EntityKind kind) {
    switch (kind) {
    case EntityKind::Line:
    case EntityKind::Line3d: return LineRows;
    case EntityKind::Circle:
    case EntityKind::Arc: return ArcRows;
    case EntityKind::Bezier:
    case EntityKind::BSpline: return CurveRows;
    case EntityKind::Marker: return MarkerRows;
    case EntityKind::Ellipse: return EllipseRows;
    case EntityKind::Text: return TextRows;
    case EntityKind::AttribText: return AttribTextRows;
    case EntityKind::Dimension: return DimensionRows;
    case EntityKind::Arc3d: return Arc3dRows;
    case EntityKind::Polygon:
    case EntityKind::Slab:
    case EntityKind::Void: return PolygonRows;
    case EntityKind::Cylinder: return CylinderRows;
    case EntityKind::Cone: return ConeRows;
    case EntityKind::Contour: return ContourRows;
    case EntityKind::Torus: return TorusRows;
    case EntityKind::Dome: return DomeRows;
    case EntityKind::TruncatedCone: return TruncatedConeRows;
    case EntityKind::Polyline: return PolylineRows;
    case EntityKind::RevSurface: return RevSurfaceRows;
    // No table for these. Block and MeshSurface still get their points from AddCountedRows; the
    // others have just the matrix.
    case EntityKind::None:
    case EntityKind::SymbolRef:
    case EntityKind::XRef:
    case EntityKind::MeshSurface:
    case EntityKind::Block:
    case EntityKind::Object:
    case EntityKind::PlainText:
    case EntityKind::RichText:
    case EntityKind::Spreadsheet:
    case EntityKind::Wall:
    case EntityKind::Door:
    case EntityKind::Window:
    case EntityKind::CutOut:
    case EntityKind::LastObject: return {};
    }
    return {};  // a kind from a file that names none of them has only its matrix
}

// The rows that follow the fixed ones, one group for each point that the entity counts.
void AddCountedRows(std::vector<RangeField>& rows, TEntityRec& ent) {
    // The name holds the point's number, counted from `first`.
    const auto numbered = [&rows](std::span<Point> points, std::string_view name, int first) {
        // The counter is the lambda's own parameter, so it starts anew with each call. Counting
        // from 1, the third vertex of a polygon gives "Polygon/slab3d pnt3 x", then y and z. The
        // name arrives as an argument and not as a constant, hence fmt::runtime.
        for (Point& point : points) AddPoint(rows, point, fmt::format(fmt::runtime(name), first++));
    };
    // Control points are numbered from 0, unlike the other points below, which start at 1.
    if (IsOneOf(ent.kind, EntityKind::Bezier, EntityKind::BSpline))
        numbered(ent.curve.Points(), "bspline/bezier Control {}", 0);
    // Without the flag the leader points are left out, whatever the record holds there.
    if (ent.kind == EntityKind::Dimension && ent.dim.dmleader)
        numbered(ent.dim.LeaderPoints(), "Dimension dmldrpt{}", 1);
    if (IsOneOf(ent.kind, EntityKind::Polygon, EntityKind::Slab, EntityKind::Void))
        numbered(ent.polygon.Vertices(), "Polygon/slab3d pnt{}", 1);
    if (ent.kind == EntityKind::Contour) numbered(ent.contour.Points(), "contour pnt{}", 1);
    if (ent.kind == EntityKind::Block) numbered(ent.block.corners, "skewbox pnt{}", 1);
    // The sixteen points are stored row by row: row 2, column 3 is at index (2 - 1) * 4 + 3 - 1 =
    // 6. The names begin as those of a Block do, but carry two numbers.
    if (ent.kind == EntityKind::MeshSurface)
        for (int row = 1; row <= 4; ++row)
            for (int column = 1; column <= 4; ++column)
                AddPoint(rows, ent.mesh.points[(row - 1) * 4 + column - 1],
                         fmt::format("skewbox pnt{},{}", row, column));
}

}  // namespace

// A row without an address reads as 0. The bytes are copied because a field in a packed record
// need not be aligned as a double must be.
double RangeField::Value() const {
    double value = 0;
    if (at) std::memcpy(&value, at, sizeof value);
    return value;
}

// Const because the row itself stays the same: the entity it points into changes. Only that record
// in memory is written, so storing it is left to the caller, and a row without an address ignores
// the value.
void RangeField::Set(double value) const {
    if (at) std::memcpy(at, &value, sizeof value);
}

std::vector<RangeField> RangeFieldsOf(TEntityRec& ent) {
    std::vector<RangeField> rows;
    // The names count from 1 and the cells from 0, so cell[0][3] is "Matrix[1,4]".
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            rows.push_back({.name = fmt::format("Matrix[{},{}]", row + 1, column + 1),
                            .at = reinterpret_cast<std::byte*>(&ent.matrix.cell[row][column])});
    // Goes by the kind as it is now. A kind without a table gives an empty span and adds nothing.
    AddFixed(rows, ent, FixedRowsOf(ent.kind));
    AddCountedRows(rows, ent);
    return rows;
}

// Only Text and Dimension have a row here; an AttribText has number rows but no contents row.
// These rows are for reading: they carry a copy of the text and are given no address to write to.
std::vector<RangeField> RangeTextsOf(const TEntityRec& ent, const TDrawingVars& vars) {
    if (ent.kind == EntityKind::Text) {
        const std::string content = ent.text.content.string.str();
        // An empty text is shown as the word NULL, so that the row is not blank.
        return {{.name = "Text contents", .text = content.empty() ? "NULL" : content}};
    }
    // The text is worked out from the points with the drawing's units and rounding, not read from
    // the entity.
    if (ent.kind == EntityKind::Dimension)
        return {{.name = "Dimension string",
                 .text = cvdisst_full(DimensionMeasure(ent), vars.units.distance, vars.dims.rounding)}};
    return {};
}

// Takes the distance in plan from pt2 to frstpt and projects it on the measuring direction, with
// the angle between pt2 and pt1 as that of the measured line. With pt2 at (0, 0) and both pt1 and
// frstpt at (3, 4), r is 5: horizontal gives 3, vertical 4 and aligned 5. The absolute value keeps
// the result from going negative when the points lie the other way round.
double DimensionMeasure(const TEntityRec& ent) {
    const DimensionPart& dim = ent.dim;
    const double a = angle(dim.pt2, dim.pt1);
    // The z is set to 0 first, so a difference in height does not lengthen the measure.
    const double r = vec_len(AtZ(dim.frstpt - dim.pt2, 0));
    double d = 0;
    switch (dim.dmangmode) {
    case DimensionDirection::Horizontal: d = 0; break;
    case DimensionDirection::Vertical: d = HalfPi; break;
    case DimensionDirection::Aligned: d = a; break;
    case DimensionDirection::Rotated: d = dim.dmang; break;
    }
    // A direction from a file that names none of them measures as a horizontal one.
    return std::abs(std::cos(d - a)) * r;
}

}  // namespace zk
