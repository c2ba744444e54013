/*
 * Fills a drawing with varied content, so that a test of a whole file meets many forms of storage.
 * AddOneOfEverything makes two layers, a symbol copied from a first polyline and the tables, and
 * then goes through the entity kinds. AddSample stores each entity before chaining vertices, voids
 * and attributes to it, and updates it afterwards. The helpers work on the drawing they are given,
 * or on the one the entity points to. Steps that fail show as test expectations, or throw where
 * value() opens an empty optional.
 */
#include "kernel/support/sample_drawing.h"

#include <gmock/gmock.h>

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

constexpr std::array<Point, 4> Corners{{{0, 0}, {96, 0}, {96, 64}, {0, 64}}};
constexpr std::string_view SymbolName = "Chair";

// Serves curves, polygons and contours alike, as the array's type is deduced. The array needs room
// for four points, and the count becomes 4.
void SetPoints(auto& points, std::int32_t& count) {
    std::ranges::copy(Corners, points.begin());
    count = Corners.size();
}

void AddVertices(TEntityRec& ent) {
    for (const Point corner : Corners) {
        TPolyvertRec vertex = polyvert_init(*ent.drawing);
        vertex.point = corner;
        EXPECT_TRUE(DbPolyvertAdd(*ent.drawing, vertex, *VertexChainOf(ent)));
    }
}

// The two kinds of hole need opposite orders. A polyline's hole is added first, then given its
// chain of vertices, and void_update stores the record with the changed chain. Another owner's
// hole carries its points in the record itself, so they are set before void_add stores it.
void AddVoid(TEntityRec& owner) {
    if (owner.kind == EntityKind::Polyline) {
        TEntityRec hole = plvoid_init(owner);
        EXPECT_TRUE(plvoid_add(owner, hole));
        AddVertices(hole);
        EXPECT_TRUE(void_update(hole));
    } else {
        TEntityRec hole = DbInitEntity(*owner.drawing, EntityKind::Void);
        SetPoints(hole.polygon.vertices, hole.polygon.count);
        EXPECT_TRUE(void_add(owner, hole));
    }
}

// Only what decides how the entity is stored; its other measures stay zero.
TEntityRec SampleOf(Drawing& drawing, EntityKind kind) {
    TEntityRec ent = DbInitEntity(drawing, kind);
    // These tests are independent, not a chain of else, so a kind that answers to several of them
    // gets the data of each.
    if (IsLineKind(kind)) ent.line = {Corners[0], Corners[2]};
    if (IsCurveKind(kind)) SetPoints(ent.curve.points, ent.curve.count);
    if (IsPolygonKind(kind)) SetPoints(ent.polygon.vertices, ent.polygon.count);
    if (kind == EntityKind::Contour) SetPoints(ent.contour.points, ent.contour.count);
    if (kind == EntityKind::Text) ent.text.content.string = std::string(70, 'x');
    if (kind == EntityKind::Dimension) ent.dim.dmldrcnt = 4;
    if (kind == EntityKind::SymbolRef) ent.symbolRef.name = SymbolName;
    if (kind == EntityKind::XRef) ent.xref.name = "Site";
    return ent;
}

TEntityRec AddSample(Drawing& drawing, EntityKind kind, lgl_addr layer) {
    TEntityRec ent = SampleOf(drawing, kind);
    EXPECT_TRUE(AddEntityToLayer(drawing, ent, drawing.Vars().style, layer)) << static_cast<int>(kind);
    if (VertexChainOf(ent)) AddVertices(ent);
    if (VoidChainOf(ent)) AddVoid(ent);
    if (kind == EntityKind::AttribText) {
        EXPECT_TRUE(WriteTextBlock(drawing, ent.text.field.tag, "ROOM"));
    }
    EXPECT_TRUE(AddAtrToChain(ent, TextAttrib("NOTE", "Existing")));
    // The vertices, voids, tag and attribute above changed the record in memory after it was
    // stored, so it is written once more.
    EXPECT_TRUE(ent_update(ent));
    // Spreads the samples over two sets by the parity of the kind: kind 6 goes into set 0 and kind
    // 7 into set 1.
    EXPECT_TRUE(ssAdd(SelectionSet{static_cast<int>(kind) % 2}, ent));
    return ent;
}

void AddSymbolOf(const TEntityRec& ent) {
    Drawing& drawing = *ent.drawing;
    TSymbolRec symbol = AddSymbolToDrawing(drawing, SymbolName).value();
    EXPECT_TRUE(DbCopyEntity({symbol, FindOrCopyEntityLayer(drawing, ent).value().addr}, ent));
    EXPECT_TRUE(AddAtrToChain(symbol, PointAttrib("BASE", Corners[1])));
    EXPECT_TRUE(sym_update(symbol));
}

void AddPatterns(Drawing& drawing) {
    LineTypes(drawing).Add({.name = "Fence", .segments = {{0.4, 0}, {0.1, 0.1}, {100, -0.1}, {0.5, 0}}});
    WinLineTypes(drawing).Add({.name = "Long dashes", .pattern = {9, 1}});
    THatchHeader pattern = CreateHatchPattern(drawing, "Handmade brick in Flemish garden wall bond").value();
    EXPECT_TRUE(AppendHatchPatternLine(pattern, {.offset = {0, 8}}));
}

}  // namespace

void AddOneOfEverything(Drawing& drawing) {
    std::vector<lgl_addr> layers;
    for (const std::string_view name : {"Walls", "Ground floor furniture"}) {
        TLayerRec layer = *CreateLayer(drawing);
        EXPECT_TRUE(StoreLayerName(layer, name));
        layers.push_back(layer.addr);
    }
    // Comes before the loop, so a symbol called SymbolName already exists when the SymbolRef
    // sample names it. The polyline copied here also stays on the first layer, in addition to the
    // one that the loop adds.
    AddSymbolOf(AddSample(drawing, EntityKind::Polyline, layers[0]));
    AddPatterns(drawing);
    EXPECT_NE(AddMaterial(drawing, {.name = "Brick"}), NoMaterial);
    EXPECT_TRUE(AddAtrToChain(drawing, IntegerAttrib("STOREYS", 2)));
    SavedViewRec view{.drawing = drawing, .name = "Ground floor plan"};
    EXPECT_TRUE(AddSavedView(view, drawing.Vars().views.saved, WithLayers::Yes));

    for (int number = 1; number <= static_cast<int>(EntityKind::CutOut); ++number) {
        const auto kind = static_cast<EntityKind>(number);
        // Numbers that are no valid kind are skipped. Voids are left out because AddVoid makes
        // them as parts of their owners. Odd kinds go on the second layer, even ones on the first.
        if (IsValidKind(kind) && kind != EntityKind::Void) AddSample(drawing, kind, layers[number % 2]);
    }
}

}  // namespace zk::test
