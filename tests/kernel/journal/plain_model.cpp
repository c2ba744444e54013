/*
 * Turns a drawing into two things that tests can compare: a plain model that prints readably, and
 * a hash that covers the stored records more closely. ModelOf walks layers and symbols in chain
 * order and reads each entity's size back through MeasureOf, the same field that GiveSize wrote.
 * Fingerprint walks the same chains, but Digest appends whole records after blanking the addresses
 * in them. A state that comes back at other addresses therefore compares equal in both, while a
 * change in a field the model leaves out shows in the hash.
 */
#include "kernel/journal/plain_model.h"

#include <fmt/ranges.h>

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/store/blob.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

// A length that every kind stores somewhere.
double& MeasureOf(TEntityRec& ent) {
    using enum EntityKind;
    // The reference leads into the record itself, so GiveSize writes through the same choice of
    // field that ModelOf reads. Where the kind holds a list of points, the last one is used, so
    // the count must be set, and not be zero, before the call.
    switch (ent.kind) {
    case Line:
    case Line3d: return ent.line.to.x;
    case Circle:
    case Arc: return ent.arc.radius;
    case Bezier:
    case BSpline: return ent.curve.Points().back().x;
    case Marker: return ent.marker.position.x;
    case Ellipse: return ent.ellipse.radii.x;
    case Text:
    case AttribText: return ent.text.size;
    case Dimension: return ent.dim.LeaderPoints().back().x;
    case Arc3d: return ent.arc3d.radius;
    case Cylinder: return ent.cylinder.radius;
    case Cone: return ent.cone.radius;
    case TruncatedCone: return ent.truncatedCone.topRadius;
    case Torus: return ent.torus.radius;
    case Dome: return ent.dome.radius;
    case Polygon:
    case Slab:
    case Void: return ent.polygon.Vertices().back().x;
    case Contour: return ent.contour.Points().back().x;
    case MeshSurface: return ent.mesh.points.back().x;
    case Block: return ent.block.corners.back().x;
    case Polyline: return ent.polyline.heightZ;
    case RevSurface: return ent.revSurface.endAngle;
    default: return ent.matrix.cell[3][0];
    }
}

PlainAttributes AttributesOf(AttribChain owner) {
    PlainAttributes attributes;
    for (const TAttribRec& each : Attributes(owner)) {
        if (each.name.view().starts_with(ModelledPrefix)) {
            attributes.push_back(fmt::format("{}={}", each.name.view(), each.text.view()));
        }
    }
    return attributes;
}

PlainOutline OutlineOf(TEntityRec ent) {
    // A void of this kind keeps its points in the record and is described by its one measure.
    // Other kinds are described by their chain of vertices.
    if (ent.kind == EntityKind::Void) return {MeasureOf(ent)};
    PlainOutline outline;
    for (const TPolyvertRec& vertex : Vertices(ent)) outline.push_back(vertex.point.x);
    return outline;
}

PlainEntity ModelOf(TEntityRec ent) {
    // Sizes are given as whole numbers, so the cast loses nothing.
    PlainEntity plain{
        ent.kind, static_cast<int>(MeasureOf(ent)), ent.colour, ent.selectionBits, AttributesOf(ent), OutlineOf(ent),
        {}};
    for (const TEntityRec& hole : Voids(ent)) plain.voids.push_back({OutlineOf(hole), AttributesOf(hole)});
    return plain;
}

// A symbol's definition that an undo or a redo puts back is a copy, whose objects are new ones, with new stamps.
enum class ObjectStamp : bool { Digested, LeftOut };

// The record comes by value, so blanking its fields leaves the drawing alone. The order matters:
// whatever a chain leads to is read first, then the chain's address is cleared, and the bytes of
// the record are appended last.
void Digest(std::string& bytes, TEntityRec ent, ObjectStamp stamp = ObjectStamp::Digested) {
    for (const TEntityRec& hole : Voids(ent)) Digest(bytes, hole);
    for (const TAttribRec& attribute : Attributes(ent)) bytes += attribute.name.view();

    // The exchange hands over the address for reading and leaves an empty one in the record, so
    // the text counts and its place does not.
    const auto inlineText = [&](lgl_addr& chain) {
        bytes += ReadBlobText(ent.drawing->Store(), std::exchange(chain, {}));
    };
    if (ent.kind == EntityKind::SymbolRef) {
        inlineText(ent.symbolRef.valueBlock);
        ent.symbolRef.nameChain = {};
    }
    if (ent.kind == EntityKind::XRef) ent.xref.nameChain = {};
    if (ent.kind == EntityKind::AttribText) {
        for (lgl_addr* text : {&ent.text.field.tag, &ent.text.field.prompt, &ent.text.field.defaultValue}) {
            inlineText(*text);
        }
    }
    // The number of points stands in for the object, of which only the stamp is kept. For entities
    // in symbols the stamp is blanked as well.
    if (const TZKEntityObj* object = ObjectOf(ent)) {
        bytes += fmt::format("{} points", object->Points().Count());
        ent.object = {.stamp = stamp == ObjectStamp::Digested ? ent.object.stamp : Stamp{}};
    }
    // The chains of voids and attributes were walked at the top, so their ends can go now. Kinds
    // without vertices or voids give a null pointer here.
    for (ChainEnds* chain : {&ent.attributes, VertexChainOf(ent), VoidChainOf(ent)}) {
        if (chain) *chain = {};
    }
    ent.addr = ent.next = ent.prev = ent.layer = {};
    ent.drawing = {};
    bytes.append(reinterpret_cast<const char*>(&ent), sizeof ent);
}

}  // namespace

// GoogleTest finds this function by its name and uses it to show both models when a comparison
// fails.
void PrintTo(const PlainDrawing& drawing, std::ostream* out) {
    *out << fmt::format("\ncurrent {} {}\n", drawing.currentLayer, drawing.attributes);
    const auto print = [out](const std::vector<PlainEntity>& entities) {
        for (const PlainEntity& ent : entities) {
            *out << fmt::format("  kind {} size {} colour {} sets {:b} {} {}\n", static_cast<int>(ent.kind), ent.size,
                                ent.colour, ent.sets, ent.attributes, ent.outline);
            for (const PlainVoid& hole : ent.voids) *out << fmt::format("    {} {}\n", hole.outline, hole.attributes);
        }
    };
    for (const auto& [name, on, material, attributes, entities] : drawing.layers) {
        *out << fmt::format("layer {} on {} material {} {}\n", name, on, material, attributes);
        print(entities);
    }
    for (const auto& [name, attributes, entities] : drawing.symbols) {
        *out << fmt::format("symbol {} {}\n", name, attributes);
        print(entities);
    }
}

// Counts and texts are set first, since MeasureOf writes to the last point and needs to know which
// one that is. For a text of size 300 the content has 300 % 256 = 44 characters, the font name has
// 1 + 300 % 70 = 21, and the stored size is 300.
void GiveSize(TEntityRec& ent, int size) {
    using enum EntityKind;
    const std::string name(1 + size % 70, 'N');
    if (IsCurveKind(ent.kind)) ent.curve.count = 1 + size % MaxCurvePoints;
    if (IsPolygonKind(ent.kind)) ent.polygon.count = 1 + size % MaxPolygonVertices;
    if (IsTextKind(ent.kind)) ent.text.fontName = std::string_view(name);
    if (ent.kind == Text) ent.text.content.string = std::string_view(std::string(size % 256, 't'));
    if (ent.kind == Contour) ent.contour.count = 1 + size % MaxContourPoints;
    if (ent.kind == SymbolRef) ent.symbolRef.name = std::string_view(name);
    if (ent.kind == XRef) ent.xref.name = std::string_view(name);
    if (ent.kind == Dimension) {
        ent.dim.dmleader = true;
        ent.dim.dmldrcnt = 1 + size % MaxLeaderPoints;
    }
    // Each call adds a point whatever the size, so an object changes even when it is given the
    // same size again.
    if (TZKEntityObj* object = ObjectOf(ent)) object->AddPoint({1.0 + object->Points().Count(), 0});
    MeasureOf(ent) = size;
}

PlainDrawing ModelOf(Drawing& drawing) {
    PlainDrawing plain{{}, GetLayerNameAt(drawing, drawing.Vars().layers.current), AttributesOf(drawing), {}};
    for (const TLayerRec& layer : Layers(drawing)) {
        plain.layers.push_back({GetFullLayerName(layer), layer.on, layer.material, AttributesOf(layer), {}});
        for (const TEntityRec& ent : EntityChain(drawing, layer.entities.first)) {
            plain.layers.back().entities.push_back(ModelOf(ent));
        }
    }
    for (const TSymbolRec& symbol : Symbols(drawing)) {
        plain.symbols.push_back({symbol.name.str(), AttributesOf(symbol), {}});
        for (const TEntityRec& ent : SymbolEntities(symbol)) plain.symbols.back().entities.push_back(ModelOf(ent));
    }
    return plain;
}

std::size_t Fingerprint(Drawing& drawing) {
    std::string bytes;
    for (const TLayerRec& layer : Layers(drawing)) {
        for (const TEntityRec& ent : EntityChain(drawing, layer.entities.first)) Digest(bytes, ent);
    }
    for (const TSymbolRec& symbol : Symbols(drawing)) {
        // Stamps are left out here because a definition that was put back consists of new objects.
        for (const TEntityRec& ent : SymbolEntities(symbol)) Digest(bytes, ent, ObjectStamp::LeftOut);
    }
    // The hash serves to compare states within one run of the program; it is not a value to store.
    return std::hash<std::string>()(bytes);
}

}  // namespace zk::test
