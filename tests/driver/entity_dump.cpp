/*
 * Turns one entity into a JSON object by building text piece by piece, with no JSON library. Small
 * helpers each return a finished JSON value, so the strings that the field builders pair with
 * names go into the output unchanged. DumpEntity writes the head, then the fields that GeometryOf
 * picks by kind, then hatch and fill if the entity has them. GeometryOf hands the kinds it has no
 * case for to SolidOf, and falls back on a bounding box when that returns nothing. Values that
 * leave a helper must already be quoted or bracketed, since nothing downstream escapes them.
 */
#include "driver/entity_dump.h"

#include <fmt/format.h>

#include "base/text/code_page.h"
#include "base/units/formats.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/dimensions/dimension_layout.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/texts/attribute_values.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

// Gives a JSON string literal, quotes included, from text in the drawing's own encoding. Anything
// that becomes a string value or a key has to pass through here.
std::string Quoted(std::string_view text) {
    std::string json = "\"";
    for (const char c : ToUtf8(text)) {
        // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character would
        // be negative there, count as below the space, and be escaped one by one. With it they
        // pass through as they are.
        const bool plain = static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\';
        json += plain ? std::string(1, c) : fmt::format("\\u{:04x}", static_cast<int>(c));
    }
    return json + '"';
}

std::string Number(double value) { return fmt::format("{:.12g}", value + 0.0); }  // adding makes -0 plain 0
// Takes a stored length in drawing units. Use it for anything that has a dimension, and Number for
// ratios, scales and other plain values.
std::string Length(double units) { return Number(units / UnitsPerInch); }
// A quarter turn, TwoPi / 4, gives 90. The angle is not brought into one turn, so 1.5 * TwoPi
// reads 540 and a negative angle stays negative.
std::string Angle(double radians) { return Number(radians * 360 / TwoPi); }
std::string Place(Point p) { return fmt::format("[{}, {}, {}]", Length(p.x), Length(p.y), Length(p.z)); }

// Taking a span lets vectors, arrays and the records' own point lists share this. No points give
// "[]", which is still valid JSON.
std::string Places(std::span<const Point> points) {
    std::vector<std::string> places;
    for (const Point p : points) places.push_back(Place(p));
    return fmt::format("[{}]", fmt::join(places, ", "));
}

// For the kinds whose points are vertex records that go with the entity rather than an array
// within it. Just the position of each vertex is written.
std::string Outline(const TEntityRec& ent) {
    std::vector<Point> points;
    for (const TPolyvertRec& vertex : Vertices(ent)) points.push_back(vertex.point);
    return Places(points);
}

using Fields = std::vector<std::pair<std::string_view, std::string>>;

// The bare words of JSON, without quotes.
std::string Flag(bool on) { return on ? "true" : "false"; }
std::string Count(int count) { return std::to_string(count); }

// The rows, with the translation in the fourth, in inches.
std::string Placement(const Matrix& m) {
    std::vector<std::string> rows;
    for (int row = 0; row < 4; ++row) {
        // The first three rows turn and scale, so they have no unit and are written as they are;
        // row 3 moves, so its cells are converted like any length. The fourth column is left out
        // of the result.
        const auto cell = [&](int column) {
            return row == 3 ? Length(m.cell[row][column]) : Number(m.cell[row][column]);
        };
        rows.push_back(fmt::format("[{}, {}, {}]", cell(0), cell(1), cell(2)));
    }
    return fmt::format("[{}]", fmt::join(rows, ", "));
}

// How a text lines up with its point, across and up, as the Justification menu names it.
std::string Justification(TTextFlags flags) {
    using enum HorizontalAlign;
    const auto across = [&] {
        // Without a default label a compiler can warn when a new enumerator has no case. A number
        // that matches no enumerator leaves the switch and reaches the return below it.
        switch (flags.horizontal) {
        case Left: return "left";
        case Centre: return "centre";
        case Right: return "right";
        case Aligned: return "aligned";
        case Middle: return "middle";
        case Fit: return "fit";
        }
        return "?";  // read from a file
    };
    const auto up = [&] {
        switch (flags.vertical) {
        case VerticalAlign::BaseLine: return "base line";
        case VerticalAlign::Bottom: return "bottom";
        case VerticalAlign::Middle: return "middle";
        case VerticalAlign::Top: return "top";
        }
        return "?";  // read from a file
    };
    // Across comes first, so Left with BaseLine reads "left base line", and Middle with Middle
    // reads "middle middle".
    return Quoted(fmt::format("{} {}", across(), up()));
}

// By the caption of the Terminators menu.
std::string TerminatorName(Terminator terminator) {
    // Each case returns a value that is already quoted, so callers put it into the fields as it
    // is.
    switch (terminator) {
    case Terminator::Arrow: return Quoted("arrows");
    case Terminator::Tick: return Quoted("ticks");
    case Terminator::Dot: return Quoted("dots");
    }
    return Quoted("?");  // read from a file
}

// Start and end stay in stored order and are not normalised, so an arc that passes zero shows an
// end smaller than its start.
std::string Sweep(double start, double end) { return fmt::format("[{}, {}]", Angle(start), Angle(end)); }

// The kinds that lie in space. Those that a matrix places list it first.
Fields SolidOf(const TEntityRec& ent) {
    using enum EntityKind;
    // Worked out before the switch for whatever kind comes in, and simply dropped by the cases
    // that do not list it.
    const std::string matrix = Placement(ent.matrix);
    switch (ent.kind) {
    case Polygon:
    case Slab:
    case Void:
        // The three kinds share the polygon record. The number of voids is asked of the whole
        // entity, not of that record, and the extrusion is the record's reference point in inches.
        return {{"vertices", Places(ent.polygon.Vertices())},
                {"extrusion", Place(ent.polygon.reference)},
                {"voids", Count(void_count(ent))},
                {"horizontal", Flag(ent.polygon.horizontal)}};
    case Arc3d:
        return {{"matrix", matrix},
                {"radius", Length(ent.arc3d.radius)},
                {"angles", Sweep(ent.arc3d.startAngle, ent.arc3d.endAngle)},
                {"divisions", Count(ent.arc3d.divisions)},
                {"closed", Flag(ent.arc3d.closed)}};
    case Cylinder:
        return {{"matrix", matrix},
                {"radius", Length(ent.cylinder.radius)},
                {"height", Length(ent.cylinder.height)},
                {"angles", Sweep(ent.cylinder.startAngle, ent.cylinder.endAngle)},
                {"divisions", Count(ent.cylinder.divisions)},
                {"closed", Flag(ent.cylinder.closed)}};
    case Cone:
        return {{"matrix", matrix},
                {"radius", Length(ent.cone.radius)},
                {"apex", Place(ent.cone.apex)},
                {"angles", Sweep(ent.cone.startAngle, ent.cone.endAngle)},
                {"divisions", Count(ent.cone.divisions)},
                {"closed", Flag(ent.cone.closed)}};
    case TruncatedCone:
        // The bottom radius comes first, then the top one. The top centre is a point of its own,
        // so it shows a top that does not lie straight above the base.
        return {{"matrix", matrix},
                {"radii",
                 fmt::format("[{}, {}]", Length(ent.truncatedCone.bottomRadius), Length(ent.truncatedCone.topRadius))},
                {"top", Place(ent.truncatedCone.topCentre)},
                {"angles", Sweep(ent.truncatedCone.startAngle, ent.truncatedCone.endAngle)},
                {"divisions", Count(ent.truncatedCone.divisions)},
                {"closed", Flag(ent.truncatedCone.closed)}};
    case Torus:
        // In both pairs, radii and divisions, the value of the ring comes before that of the tube.
        return {{"matrix", matrix},
                {"radii", fmt::format("[{}, {}]", Length(ent.torus.radius), Length(ent.torus.tubeRadius))},
                {"angles", Sweep(ent.torus.startAngle, ent.torus.endAngle)},
                {"tube", Sweep(ent.torus.tubeStartAngle, ent.torus.tubeEndAngle)},
                {"divisions", fmt::format("[{}, {}]", ent.torus.divisions, ent.torus.tubeDivisions)}};
    case Dome:
        return {{"matrix", matrix},
                {"radius", Length(ent.dome.radius)},
                {"angles", Sweep(ent.dome.startAngle, ent.dome.endAngle)},
                {"latitudes", Sweep(ent.dome.startElevation, ent.dome.endElevation)},
                {"divisions", fmt::format("[{}, {}]", ent.dome.divisions, ent.dome.elevationDivisions)}};
    case RevSurface:
        // The profile comes from the vertices, as for a polyline, while the rest is read from the
        // entity's own record. The type is written as the number of its enumerator.
        return {{"matrix", matrix},
                {"profile", Outline(ent)},
                {"type", Count(static_cast<int>(ent.revSurface.profile))},
                {"angles", Sweep(ent.revSurface.startAngle, ent.revSurface.endAngle)},
                {"divisions", fmt::format("[{}, {}]", ent.revSurface.divisions, ent.revSurface.arcDivisions)}};
    case Contour:
        // The tangents go through the same conversion as points, start before end, so they too are
        // divided by the units of an inch. Stiffness is a plain number.
        return {{"points", Places(ent.contour.Points())},
                {"type", Count(static_cast<int>(ent.contour.ends))},
                {"tangents", Places(std::array{ent.contour.startTangent, ent.contour.endTangent})},
                {"divisions", Count(ent.contour.divisions)},
                {"stiffness", Number(ent.contour.stiffness)}};
    case MeshSurface:
        return {{"points", Places(ent.mesh.points)},
                {"divisions", fmt::format("[{}, {}]", ent.mesh.uDivisions, ent.mesh.vDivisions)}};
    case Block: return {{"corners", Places(ent.block.corners)}};
    // An empty list is the signal to GeometryOf that this kind is not handled here. A new case
    // must therefore return at least one field.
    default: return {};
    }
}

// The clip box of a reference that has one, and whether it clips.
Fields WithClip(Fields fields, const TEntityRec& reference) {
    // Without a stored box both fields are missing, which tells "no clip" apart from a box that
    // exists but is switched off: that one is listed with "clipOn" false. The fields go at the
    // end, after those that the caller passed in.
    if (const auto box = StoredXClipBox(reference)) {
        fields.emplace_back("clip", fmt::format("[{}, {}]", Place(box->min), Place(box->max)));
        fields.emplace_back("clipOn", Flag(IsXClipOn(reference)));
    }
    return fields;
}

// The file as it is stored, the spacing in drawing units, where its origin lies, and its clip box.
Fields XRefFields(const TEntityRec& ent) {
    // A reference without this attribute is still dumped, with an empty file name.
    const auto file = AtrFindInChain(ent, XRefFileAttrib);
    // The zero point put through the matrix lands where the reference has its origin. The spacing
    // goes through Number, so it is not turned into inches.
    return WithClip({{"file", Quoted(file ? file->text : "")},
                     {"spacing", Number(ent.spacing)},
                     {"origin", Place(xform_pnt({}, ent.matrix))}},
                    ent);
}

// The value of each attribute text of the symbol, by its tag, as a report reads it.
std::string AttributeValues(const TEntityRec& reference) {
    std::vector<std::string> pairs;
    // Nothing to read leaves the list empty, and the result is then an empty JSON object.
    if (const auto values = ReadInstanceValues(reference)) {
        // The lines alternate between tag and value, so the loop goes by pairs. Comparing line + 1
        // with the size, rather than line with size - 1, avoids wrapping below zero on an empty
        // list. Of five lines, the first four make two pairs and the last is left out.
        for (std::size_t line = 0; line + 1 < values->lines.size(); line += 2)
            pairs.push_back(fmt::format("{}: {}", Quoted(values->lines[line]), Quoted(values->lines[line + 1])));
    }
    // The doubled braces print as single ones around the joined pairs.
    return fmt::format("{{{}}}", fmt::join(pairs, ", "));
}

// The fields appear in the output in the order listed here, so reordering them changes the text of
// the dump.
Fields GeometryOf(const TEntityRec& ent) {
    using enum EntityKind;
    switch (ent.kind) {
    case Line:
    case Line3d: return {{"from", Place(ent.line.from)}, {"to", Place(ent.line.to)}};
    // A circle is held in the arc record, and its angles are left out.
    case Circle: return {{"centre", Place(ent.arc.centre)}, {"radius", Length(ent.arc.radius)}};
    case Arc:
        return {{"centre", Place(ent.arc.centre)},
                {"radius", Length(ent.arc.radius)},
                {"start", Angle(ent.arc.startAngle)},
                {"end", Angle(ent.arc.endAngle)}};
    case Ellipse:
        // The two radii are held as a point, so they are written as three numbers, each in inches.
        return {{"centre", Place(ent.ellipse.centre)},
                {"radii", Place(ent.ellipse.radii)},
                {"rotation", Angle(ent.ellipse.rotation)}};
    case Bezier:
    case BSpline: return {{"points", Places(ent.curve.Points())}};
    case Polyline: return {{"points", Outline(ent)}, {"closed", ent.polyline.closed ? "true" : "false"}};
    case Marker: return {{"at", Place(ent.marker.position)}};
    case Text:
        return {{"at", Place(ent.text.position)},
                {"text", Quoted(ent.text.content.string)},
                {"size", Length(ent.text.size)},
                {"angle", Angle(ent.text.angle)},
                {"justify", Justification(ent.text.flags)}};
    case AttribText: {
        // If the strings cannot be had, tag and value are written as empty strings instead of the
        // fields being left out.
        const AttTexts texts = AttTextStrings(ent).value_or(AttTexts{});
        return {{"at", Place(ent.text.position)}, {"tag", Quoted(texts.tag)}, {"value", Quoted(texts.value)}};
    }
    case XRef: return XRefFields(ent);
    case SymbolRef: {
        // Its box, the symbol that it shows, and its clip box.
        const Box box = ent_extent(ent).value_or(Box{{}, {}});
        return WithClip({{"min", Place(box.min)},
                         {"max", Place(box.max)},
                         {"name", Quoted(ent.symbolRef.name.str())},
                         {"values", AttributeValues(ent)}},
                        ent);
    }
    case Dimension: {
        // Its box, the distance that it measures, and what it says, in the drawing's units as it is drawn.
        const Box box = ent_extent(ent).value_or(Box{{}, {}});
        // The labels depend on the distance units and the rounding set in the drawing, so the same
        // dimension can read differently in two drawings, while "measure" stays in inches.
        const TDrawingVars& vars = ent.drawing->Vars();
        std::vector<std::string> labels;
        for (const DimensionLabel& label : LayOutDimension(ent.dim, {vars.units.distance, vars.dims.rounding}).labels)
            labels.push_back(label.string);
        // The labels are joined with spaces into one string, and no labels give an empty one. The
        // box falls back on zeros when the entity has no extents.
        return {{"min", Place(box.min)},
                {"max", Place(box.max)},
                {"measure", Length(ent.dim.dmdis)},
                {"text", Quoted(fmt::format("{}", fmt::join(labels, " ")))},
                {"text size", Length(ent.dim.dmtxtsz)},
                {"terminator", TerminatorName(ent.dim.dimtic)}};
    }
    default: {
        // The solids are tried first, and the box is used just for kinds that SolidOf does not
        // know.
        if (Fields solid = SolidOf(ent); !solid.empty()) return solid;
        const Box box = ent_extent(ent).value_or(Box{{}, {}});
        return {{"min", Place(box.min)}, {"max", Place(box.max)}};
    }
    }
}

}  // namespace

std::string DumpEntity(const TEntityRec& ent) {
    // The object is opened here and closed at the very end, so each part added in between starts
    // with a comma. The unary plus promotes a small integer type to int, so that the colour prints
    // as digits.
    std::string json =
        fmt::format(R"({{"kind": {}, "layer": {}, "colour": {})", Quoted(GetEntKindName(ent.kind, CaseRule::Lower)),
                    Quoted(Trim(GetLayerNameAt(*ent.drawing, ent.layer))), +ent.colour);
    // Names are quoted here, but values are not, because they arrive as finished JSON.
    for (const auto& [name, value] : GeometryOf(ent)) json += fmt::format(", {}: {}", Quoted(name), value);
    // The pattern of the hatch that it carries, or that it begins, with its scale, angle and origin.
    if (const auto hatch = GetHatchDefinition(ent)) {
        // These follow the geometry at the top level of the object. The scale is a plain factor,
        // the angle is in degrees and the origin in inches.
        json +=
            fmt::format(R"(, "hatch": {}, "hatch scale": {}, "hatch angle": {}, "hatch origin": {})",
                        Quoted(hatch->pattern.str()), Number(hatch->scale), Angle(hatch->angle), Place(hatch->origin));
    }
    // The colour of its fill, or the kind of image that fills it.
    if (const auto fill = FindFillAttribute(ent)) {
        // The attribute's name decides the type of the value: under this name, in any case of
        // letters, the colour is parsed from the attribute's text and written without quotes. Any
        // other name is itself written, as a string.
        if (EqualNoCase(fill->name.view(), FillAttrib)) {
            json += fmt::format(R"(, "fill": {})", TZKFillData::CreateFromText(fill->text.view()).fillColour);
        } else {
            json += fmt::format(R"(, "fill": {})", Quoted(fill->name.view()));
        }
    }
    return json + '}';
}

}  // namespace zk::test
