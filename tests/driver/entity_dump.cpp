#include "driver/entity_dump.h"

#include <fmt/format.h>

#include "base/text/code_page.h"
#include "base/units/formats.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/kind_names.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"

namespace zk::test {
namespace {

std::string Quoted(std::string_view text) {
    std::string json = "\"";
    for (const char c : ToUtf8(text)) {
        const bool plain = static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\';
        json += plain ? std::string(1, c) : fmt::format("\\u{:04x}", static_cast<int>(c));
    }
    return json + '"';
}

std::string Number(double value) { return fmt::format("{:.12g}", value + 0.0); }  // adding makes -0 plain 0
std::string Length(double units) { return Number(units / UnitsPerInch); }
std::string Angle(double radians) { return Number(radians * 360 / TwoPi); }
std::string Place(Point p) { return fmt::format("[{}, {}, {}]", Length(p.x), Length(p.y), Length(p.z)); }

std::string Places(std::span<const Point> points) {
    std::vector<std::string> places;
    for (const Point p : points) places.push_back(Place(p));
    return fmt::format("[{}]", fmt::join(places, ", "));
}

std::string Outline(const TEntityRec& ent) {
    std::vector<Point> points;
    for (const TPolyvertRec& vertex : Vertices(ent)) points.push_back(vertex.point);
    return Places(points);
}

using Fields = std::vector<std::pair<std::string_view, std::string>>;

// The file as it is stored, the spacing in drawing units, where its origin lies, and its clip box.
Fields XRefFields(const TEntityRec& ent) {
    const auto file = AtrFindInChain(ent, XRefFileAttrib);
    Fields fields{{"file", Quoted(file ? file->text : "")},
                  {"spacing", Number(ent.spacing)},
                  {"origin", Place(xform_pnt({}, ent.matrix))}};
    if (const auto box = StoredXClipBox(ent)) {
        fields.emplace_back("clip", fmt::format("[{}, {}]", Place(box->min), Place(box->max)));
        fields.emplace_back("clipOn", IsXClipOn(ent) ? "true" : "false");
    }
    return fields;
}

Fields GeometryOf(const TEntityRec& ent) {
    using enum EntityKind;
    switch (ent.kind) {
    case Line:
    case Line3d: return {{"from", Place(ent.line.from)}, {"to", Place(ent.line.to)}};
    case Circle: return {{"centre", Place(ent.arc.centre)}, {"radius", Length(ent.arc.radius)}};
    case Arc:
        return {{"centre", Place(ent.arc.centre)},
                {"radius", Length(ent.arc.radius)},
                {"start", Angle(ent.arc.startAngle)},
                {"end", Angle(ent.arc.endAngle)}};
    case Ellipse:
        return {{"centre", Place(ent.ellipse.centre)},
                {"radii", Place(ent.ellipse.radii)},
                {"rotation", Angle(ent.ellipse.rotation)}};
    case Bezier:
    case BSpline: return {{"points", Places(ent.curve.Points())}};
    case Polyline: return {{"points", Outline(ent)}, {"closed", ent.polyline.closed ? "true" : "false"}};
    case Marker: return {{"at", Place(ent.marker.position)}};
    case Text: return {{"at", Place(ent.text.position)}, {"text", Quoted(ent.text.content.string)}};
    case XRef: return XRefFields(ent);
    default: {
        const Box box = ent_extent(ent).value_or(Box{{}, {}});
        return {{"min", Place(box.min)}, {"max", Place(box.max)}};
    }
    }
}

}  // namespace

std::string DumpEntity(const TEntityRec& ent) {
    std::string json =
        fmt::format(R"({{"kind": {}, "layer": {}, "colour": {})", Quoted(GetEntKindName(ent.kind, CaseRule::Lower)),
                    Quoted(Trim(GetLayerNameAt(*ent.drawing, ent.layer))), +ent.colour);
    for (const auto& [name, value] : GeometryOf(ent)) json += fmt::format(", {}: {}", Quoted(name), value);
    return json + '}';
}

}  // namespace zk::test
