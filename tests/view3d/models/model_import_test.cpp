#include "view3d/models/model_import.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/messages.h"
#include "driver/driver.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/support/figures.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/sample_reference.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/temp_dir.h"
#include "view3d/models/messages.h"

namespace zk::test {
namespace {

using namespace testing;

FilePath ModelFile(std::string_view name) {
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe");
    for (; at.has_relative_path(); at = at.parent_path())
        if (std::filesystem::exists(at / "tests/view3d/models/files")) return at / "tests/view3d/models/files" / name;
    return {};
}

// The flags of the faces of every mesh of a 3DS file, in the order of the file.
std::vector<std::uint16_t> FaceFlags(std::string_view bytes) {
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::uint16_t>(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
    };
    const auto u32 = [&](std::size_t at) { return std::uint32_t{u16(at)} | std::uint32_t{u16(at + 2)} << 16; };
    constexpr std::uint16_t Containers[] = {0x4D4D, 0x3D3D, 0x4000, 0x4100};
    constexpr std::uint16_t Object = 0x4000, Faces = 0x4120;
    std::vector<std::uint16_t> flags;
    const auto walk = [&](const auto& self, std::size_t at, std::size_t end) -> void {
        while (at + 6 <= end) {
            const std::uint16_t chunk = u16(at);
            const std::size_t length = u32(at + 2);
            if (length < 6 || at + length > end) return;
            std::size_t inside = at + 6;
            if (chunk == Object) inside = bytes.find('\0', inside) + 1;  // past the object's name
            if (std::ranges::find(Containers, chunk) != std::end(Containers)) self(self, inside, at + length);
            for (std::size_t face = 0; chunk == Faces && face < u16(inside); ++face)
                flags.push_back(u16(inside + 2 + face * 8 + 6));
            at += length;
        }
    };
    walk(walk, 0, bytes.size());
    return flags;
}

// The polygons of the drawing by the names of their layers, with the box around all of them.
struct Placed {
    std::map<std::string, int> polygonsByLayer;
    std::map<std::string, MaterialNumber> materialByLayer;
    Box extents;
};

Placed PlacedIn(Drawing& drawing) {
    Placed placed;
    std::vector<Point> points;
    for (const TEntityRec& ent : Entities(drawing, Scan::AllLayers)) {
        if (ent.kind != EntityKind::Polygon) continue;
        const std::string layer = GetLayerNameAt(drawing, ent.layer);
        ++placed.polygonsByLayer[layer];
        placed.materialByLayer[layer] = GetEntityStyle(ent).material;
        for (const Point& point : ent.polygon.Vertices()) points.push_back(point);
    }
    placed.extents = Box::Around(points);
    return placed;
}

constexpr double Millimetre = 1 / MillimetresPerUnit;

class ThreeDsModels : public DrawingTest {};

TEST_F(ThreeDsModels, ImportTheFacesOfAnotherProgramsFileOnLayersOfTheirMeshesInTheChosenUnit) {
    const Result<Model> model = Read3dsFile(ModelFile("house.3ds"));
    ASSERT_TRUE(model) << model.error().text;
    TMaterialRec slate;
    slate.name = "Slate_2";  // as the other program named it in the file
    const MaterialNumber slateNumber = AddMaterial(*drawing, slate);

    const Result<ModelImport> added = AddModel(*drawing, *model, ModelUnit::Millimetres);
    ASSERT_TRUE(added) << added.error().text;
    EXPECT_EQ(added->polygons, 18);
    EXPECT_EQ(added->layers, 2);
    EXPECT_EQ(added->skippedFaces, 0);
    const Placed placed = PlacedIn(*drawing);
    EXPECT_THAT(placed.polygonsByLayer, ElementsAre(Pair("Box_Box_0", 12), Pair("Roof_Roof_1", 6)));
    EXPECT_EQ(placed.materialByLayer.at("Roof_Roof_1"), slateNumber);
    EXPECT_EQ(placed.materialByLayer.at("Box_Box_0"), NoMaterial);  // the drawing has no "Brick_1"
    EXPECT_NEAR(placed.extents.min.x, 0, 1e-6);
    EXPECT_NEAR(placed.extents.max.x, 2000 * Millimetre, 1e-3);
    EXPECT_NEAR(placed.extents.max.y, 1000 * Millimetre, 1e-3);
    EXPECT_NEAR(placed.extents.max.z, 2000 * Millimetre, 1e-3);
    // The other program flags no edge of any face, as programs do that say nothing of them: each is shown.
    for (const TEntityRec& ent : Entities(*drawing, Scan::AllLayers))
        EXPECT_THAT(std::span(ent.polygon.edgeVisible).first(3), Each(true));

    const Result<ModelImport> inMetres = AddModel(*drawing, *model, ModelUnit::Metres);
    ASSERT_TRUE(inMetres);
    EXPECT_EQ(inMetres->layers, 0);  // the layers of those names are there now
    EXPECT_NEAR(PlacedIn(*drawing).extents.max.x, 2000 * 1000 * Millimetre, 1);
}

// A face that reaches beyond what a drawing can hold, as a damaged file's numbers do, is left out and counted, as the
// DXF import leaves out such an entity: it came in at 10^31, and the drawing's extents and views with it.
TEST_F(ThreeDsModels, LeaveOutFacesBeyondTheDrawingsReach) {
    Model model;
    model.meshes.push_back({.name = "Far",
                            .material = -1,
                            .vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1e30, 0, 0}, {0, 0, 1e13}},
                            .faces = {{0, 1, 2}, {0, 3, 2}, {0, 1, 4}}});
    const Result<ModelImport> added = AddModel(*drawing, model, ModelUnit::Feet);
    ASSERT_TRUE(added) << added.error().text;
    EXPECT_EQ(added->polygons, 1);
    EXPECT_EQ(added->skippedFaces, 2);  // 10^13 feet are beyond it too
    EXPECT_LT(PlacedIn(*drawing).extents.max.x, 1000);

    // A mesh of which no face is placed makes no layer.
    Model lost;
    lost.meshes.push_back({.name = "Lost",
                           .material = -1,
                           .vertices = {{0, 0, 0}, {1e30, 0, 0}, {0, 1, 0}},
                           .faces = {{0, 1, 2}, {0, 7, 2}}});
    const int layersBefore = numlayer(*drawing);
    const Result<ModelImport> none = AddModel(*drawing, lost, ModelUnit::Feet);
    ASSERT_TRUE(none) << none.error().text;
    EXPECT_EQ(none->polygons, 0);
    EXPECT_EQ(none->skippedFaces, 2);
    EXPECT_EQ(none->layers, 0);
    EXPECT_EQ(numlayer(*drawing), layersBefore);
}

// File > Import, whose "All files" let a 3DS file through, reads it as the 3DS import does: read as a DXF file, it
// failed at its first line.
TEST(ThreeDsFromTheImportMenu, AreReadAsModelsInTheChosenUnit) {
    Driver app;
    app.ChooseFile(ModelFile("house.3ds")).Menu("mImport");
    EXPECT_EQ(app.MessageLine(), GetMsg(msg::ChooseModelUnit));
    app.Press("Millimetres");
    EXPECT_EQ(app.ErrorLine(), "3DS model imported. 3D polygons added: 18. New layers: 2.");
    EXPECT_THAT(PlacedIn(CurrentDrawing()).polygonsByLayer, ElementsAre(Pair("Box_Box_0", 12), Pair("Roof_Roof_1", 6)));
}

TEST_F(ThreeDsModels, ExportTheDrawingsFacesAndImportThemBackTheSame) {
    const Result<Model> read = Read3dsFile(ModelFile("house.3ds"));
    ASSERT_TRUE(read) << read.error().text;
    TMaterialRec slate;
    slate.name = "Slate_2";
    slate.colour = {51, 51, 76};
    AddMaterial(*drawing, slate);
    ASSERT_TRUE(AddModel(*drawing, *read, ModelUnit::Millimetres));
    const Placed before = PlacedIn(*drawing);

    const Model model = DrawingModel(*drawing, ModelUnit::Millimetres);
    const TempDir folder;
    const FilePath file(folder.Write("house.3ds", ThreeDsBytes(model)));
    const Result<Model> again = Read3dsFile(file);
    ASSERT_TRUE(again) << again.error().text;
    std::set<std::string> materials;
    for (const ModelMaterial& material : again->materials) materials.insert(material.name);
    EXPECT_THAT(materials, Contains("Slate_2"));

    TestDrawing other;
    AddMaterial(*other, slate);
    ASSERT_TRUE(AddModel(*other, *again, ModelUnit::Millimetres));
    const Placed after = PlacedIn(*other);
    EXPECT_EQ(after.polygonsByLayer, before.polygonsByLayer);
    EXPECT_EQ(after.materialByLayer.at("Roof_Roof_1"), FindMaterialByName(*other, "Slate_2")->number);
    for (const auto corner : {&Box::min, &Box::max}) {
        EXPECT_NEAR((after.extents.*corner).x, (before.extents.*corner).x, 1e-3);
        EXPECT_NEAR((after.extents.*corner).y, (before.extents.*corner).y, 1e-3);
        EXPECT_NEAR((after.extents.*corner).z, (before.extents.*corner).z, 1e-3);
    }
}

// Read into a drawing that has no material of their names, faces take the colour of their material: a red and a green
// face came back in the drawing's one current colour, and so did the brick walls and the slate roof of another
// program's house. A material that the drawing has gives its faces its look, as before.
TEST_F(ThreeDsModels, GiveFacesWhoseMaterialTheDrawingLacksTheColourOfTheirMaterial) {
    const FreshProfile profile;
    ASSERT_TRUE(LoadPaletteFile(*drawing, "Default.rgb"));
    constexpr std::int32_t Red = 2;
    constexpr std::int32_t Green = 3;
    TLayerRec layer = CurrentLayerRec(*drawing);
    for (const auto& [colour, x] : {std::pair{Red, 0.0}, std::pair{Green, 40.0}}) {
        TEntityRec face = DbInitEntity(*drawing, EntityKind::Polygon);
        face.polygon.count = 3;
        face.polygon.vertices[0] = {x, 0, 0};
        face.polygon.vertices[1] = {x + 20, 0, 0};
        face.polygon.vertices[2] = {x, 20, 0};
        TEntityStyleRec style = drawing->Vars().style;
        style.colour = colour;
        ASSERT_TRUE(DbAddEntity(layer, face, style));
    }
    DbPutLayer(layer);
    const TempDir folder;
    const Result<Model> faces =
        Read3dsFile(folder.Write("faces.3ds", ThreeDsBytes(DrawingModel(*drawing, ModelUnit::Inches))));
    ASSERT_TRUE(faces) << faces.error().text;
    const auto coloursOf = [](Drawing& into) {
        std::map<double, std::int32_t> colourByLeft;
        for (const TEntityRec& ent : Entities(into, Scan::AllLayers))
            colourByLeft[std::ranges::min(ent.polygon.Vertices(), {}, &Point::x).x] = GetEntityStyle(ent).colour;
        return colourByLeft;
    };
    TestDrawing empty;
    empty->Vars().style.colour = 5;
    ASSERT_TRUE(AddModel(*empty, *faces, ModelUnit::Inches));
    EXPECT_THAT(coloursOf(*empty), ElementsAre(Pair(0, Red), Pair(40, Green)));

    const Result<Model> house = Read3dsFile(ModelFile("house.3ds"));
    ASSERT_TRUE(house) << house.error().text;
    TestDrawing other;
    other->Vars().style.colour = 5;
    ASSERT_TRUE(AddModel(*other, *house, ModelUnit::Millimetres));
    std::map<std::string, std::set<std::int32_t>> coloursByLayer;
    for (const TEntityRec& ent : Entities(*other, Scan::AllLayers))
        coloursByLayer[GetLayerNameAt(*other, ent.layer)].insert(GetEntityStyle(ent).colour);
    ASSERT_THAT(coloursByLayer, ElementsAre(Pair("Box_Box_0", SizeIs(1)), Pair("Roof_Roof_1", SizeIs(1))));
    const std::int32_t brick = *coloursByLayer.at("Box_Box_0").begin();
    const std::int32_t slate = *coloursByLayer.at("Roof_Roof_1").begin();
    EXPECT_NE(brick, slate);
    // Brick is 153, 51, 26 and slate 51, 51, 76: the palette's nearest are Deep Vermilion, 148, 43, 8, and Deep
    // Dusty Aqua, 42, 88, 77.
    EXPECT_EQ(ThePalette().GetColorRGB(brick), (Rgb{148, 43, 8}));
    EXPECT_EQ(ThePalette().GetColorRGB(slate), (Rgb{42, 88, 77}));

    TMaterialRec known;
    known.name = "Slate_2";
    const MaterialNumber slateNumber = AddMaterial(*other, known);
    ASSERT_TRUE(AddModel(*other, *house, ModelUnit::Millimetres));
    int slateFaces = 0;
    for (const TEntityRec& ent : Entities(*other, Scan::AllLayers)) {
        if (GetEntityStyle(ent).material != slateNumber) continue;
        ++slateFaces;
        EXPECT_EQ(GetEntityStyle(ent).colour, 5);
    }
    EXPECT_EQ(slateFaces, 6);

    // Faces that the file gives no material keep the drawing's colour, as before: the library of 3D formats gives them
    // a grey of its own.
    Model bare;
    bare.meshes.push_back(
        {.name = "Bare", .material = -1, .vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, .faces = {{0, 1, 2}}});
    const Result<Model> unpainted = Read3dsFile(folder.Write("bare.3ds", ThreeDsBytes(bare)));
    ASSERT_TRUE(unpainted) << unpainted.error().text;
    TestDrawing plain;
    plain->Vars().style.colour = 5;
    ASSERT_TRUE(AddModel(*plain, *unpainted, ModelUnit::Metres));
    EXPECT_THAT(coloursOf(*plain), ElementsAre(Pair(0, 5)));
}

// What an object builds, and what a referenced drawing holds, lies on a layer of another drawing: its faces go out on
// the mesh of the layer of the object or the reference.
TEST_F(ThreeDsModels, ExportTheFacesOfAnObjectOrAReferenceOnItsLayer) {
    const auto block = [](Drawing& in) {
        TEntityRec ent = DbInitEntity(in, EntityKind::Block);
        ent.block.corners = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 2}}};
        return ent;
    };
    const FreshProfile profile;
    const FilePath roof = profile / "roof.qaf";
    {
        TestDrawing plan;
        ASSERT_TRUE(StoreLayerNameAt(*plan, plan->Vars().layers.current, "Roof"));
        TEntityRec ent = block(*plan);
        ASSERT_TRUE(ent_add(ent));
        const std::vector<std::byte> bytes = plan.Save();
        ASSERT_TRUE(WriteFile(roof, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
    }
    const SampleClass walls(EntityKind::Wall);
    ASSERT_TRUE(StoreLayerNameAt(*drawing, Vars().layers.current, "Walls"));
    const TEntityRec wall = AddSample(*drawing, EntityKind::Wall);
    SampleObject& object = SampleOf(wall);
    object.build = [&](SampleObject&) {
        TEntityRec part = block(object.Geometry().Store());
        ASSERT_TRUE(object.AddGeometryEntity(part, {.colour = 1}));
    };
    const auto site = CreateLayer(*drawing);
    ASSERT_TRUE(site && StoreLayerNameAt(*drawing, site->addr, "Site"));
    SetCurrentLayer(*drawing, site->addr);
    TEntityRec xref = InitEntity(EntityKind::XRef);
    ASSERT_TRUE(ent_add(xref) && AddAtrToChain(xref, XRefFileAttribute(roof)) && ent_update(xref));
    LoadXRef(xref);
    AddAllXRefLayerAttrs(xref);

    const Model model = DrawingModel(*drawing, ModelUnit::Millimetres);
    std::map<std::string, std::size_t> faces;
    for (const ModelMesh& mesh : model.meshes) faces[mesh.name] += mesh.faces.size();
    EXPECT_THAT(faces, ElementsAre(Pair("Site", 12), Pair("Walls", 12)));
}

// An object inside a symbol lies on a layer of the symbol's, as a plain face there does: its faces go out on that
// layer's mesh with the plain face's, not on the mesh of the reference's layer.
TEST_F(ThreeDsModels, ExportTheFacesOfAnObjectInASymbolOnItsOwnLayer) {
    const SampleClass walls(EntityKind::Wall);
    ASSERT_TRUE(StoreLayerNameAt(*drawing, Vars().layers.current, "Walls"));
    TLayerRec bay = AddSymbolLayer(*drawing);
    ASSERT_TRUE(StoreLayerName(bay, "Bay"));
    TSymbolRec window = AddSymbolToDrawing(*drawing, "Window").value();
    TEntityRec block = DbInitEntity(*drawing, EntityKind::Block);
    block.block.corners = {{{20, 0, 0}, {21, 0, 0}, {20, 1, 0}, {20, 0, 2}}};
    ASSERT_TRUE(DbAddEntity({window, bay.addr}, block, {}) && sym_update(window));
    ASSERT_TRUE(AddSampleToSymbol(window, EntityKind::Wall, bay.addr, BuildsBlock({}, {1, 1, 2}, 1)).addr);
    Added(ReferenceTo(window));

    const Model model = DrawingModel(*drawing, ModelUnit::Millimetres);
    std::map<std::string, std::size_t> faces;
    for (const ModelMesh& mesh : model.meshes) faces[mesh.name] += mesh.faces.size();
    EXPECT_THAT(faces, ElementsAre(Pair("Bay", 24)));
}

// A 3DS file may name its meshes in any case, with blanks around, or at more length than a layer's name holds: those
// that the drawing would know by the same name go on one layer, with every face linked into its chain.
TEST_F(ThreeDsModels, PutMeshesThatNameTheSameLayerDifferentlyOnItWholly) {
    const auto meshesNamed = [](const std::vector<std::string>& names) {
        Model model;
        for (const std::string& name : names) {
            model.meshes.push_back(
                {.name = name, .material = -1, .vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, .faces = {{0, 1, 2}}});
        }
        return model;
    };
    const std::string longName(MaxLayerNameLength, 'x');
    const Result<ModelImport> added =
        AddModel(*drawing, meshesNamed({"Wall", "WALL", " wall ", longName, longName + "y"}), ModelUnit::Metres);
    ASSERT_TRUE(added) << added.error().text;
    EXPECT_EQ(added->polygons, 5);
    EXPECT_EQ(added->layers, 2);
    EXPECT_THAT(PlacedIn(*drawing).polygonsByLayer, ElementsAre(Pair("Wall", 3), Pair(longName, 2)));
    EXPECT_TRUE(IsSound(*drawing));

    const Result<ModelImport> blank = AddModel(*drawing, meshesNamed({"", "  "}), ModelUnit::Metres);
    ASSERT_TRUE(blank) << blank.error().text;
    EXPECT_EQ(blank->layers, 1);
    EXPECT_EQ(PlacedIn(*drawing).polygonsByLayer.at("3DS"), 2);
    EXPECT_TRUE(IsSound(*drawing));
}

// A wall's faces lie on a layer of the wall's own store, whose address in the drawing holds anything else: they are
// written under the layer of the walls, all walls of a layer and material in one mesh, and read back on it.
TEST_F(ThreeDsModels, ExportTheFacesOfObjectsUnderTheLayerThatHoldsThem) {
    const SampleClass walls(EntityKind::Wall);
    ASSERT_TRUE(StoreLayerNameAt(*drawing, CurrentLayerRec(*drawing).addr, "WALLS"));
    for (const double at : {0.0, 20.0}) {
        const TEntityRec wall = AddSample(*drawing, EntityKind::Wall);
        ASSERT_TRUE(wall.addr);
        SampleOf(wall).build = [at](SampleObject& object) {
            TEntityRec face = DbInitEntity(object.Geometry().Store(), EntityKind::Polygon);
            face.polygon.count = 4;
            face.polygon.vertices[0] = {at, 0, 0};
            face.polygon.vertices[1] = {at + 10, 0, 0};
            face.polygon.vertices[2] = {at + 10, 0, 96};
            face.polygon.vertices[3] = {at, 0, 96};
            ASSERT_TRUE(object.AddGeometryEntity(face, MakeStyle3DOnly({})));
        };
    }

    const Model model = DrawingModel(*drawing, ModelUnit::Inches);
    ASSERT_THAT(model.meshes, SizeIs(1));
    EXPECT_EQ(model.meshes[0].name, "WALLS");
    EXPECT_THAT(model.meshes[0].faces, SizeIs(4));

    const TempDir folder;
    const Result<Model> again = Read3dsFile(folder.Write("walls.3ds", ThreeDsBytes(model)));
    ASSERT_TRUE(again) << again.error().text;
    TestDrawing other;
    ASSERT_TRUE(AddModel(*other, *again, ModelUnit::Inches));
    EXPECT_THAT(PlacedIn(*other).polygonsByLayer, ElementsAre(Pair("WALLS", 4)));
}

// A face of four corners goes out as two triangles with the edge between them hidden, so that a program that draws
// the model's edges draws the face's outline and not the triangles'.
TEST(ThreeDsFiles, HideTheEdgeThatCutsAFaceInTwo) {
    TestDrawing drawing;
    TEntityRec face = DbInitEntity(*drawing, EntityKind::Polygon);
    face.polygon.count = 4;
    face.polygon.vertices[0] = {0, 0, 0};
    face.polygon.vertices[1] = {320, 0, 0};
    face.polygon.vertices[2] = {320, 0, 96};
    face.polygon.vertices[3] = {0, 0, 96};
    ASSERT_TRUE(ent_add(face));

    const Model model = DrawingModel(*drawing, ModelUnit::Inches);
    ASSERT_THAT(model.meshes, SizeIs(1));
    const ModelMesh& mesh = model.meshes[0];
    ASSERT_THAT(mesh.faces, SizeIs(2));
    ASSERT_THAT(mesh.shownEdges, SizeIs(2));
    double shown = 0;
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        for (std::size_t edge = 0; edge < 3; ++edge) {
            if (!(mesh.shownEdges[f] & 1 << edge)) continue;
            const auto& from = mesh.vertices[mesh.faces[f][edge]];
            const auto& to = mesh.vertices[mesh.faces[f][(edge + 1) % 3]];
            shown += std::hypot(to[0] - from[0], to[1] - from[1], to[2] - from[2]);
        }
    }
    EXPECT_NEAR(shown, 2 * (10 + 3), 1e-9) << "the outline in inches, and not the diagonal";
    EXPECT_EQ(FaceFlags(ThreeDsBytes(model)), mesh.shownEdges);
}

// Read back, the two triangles of a face of four corners keep the edge between them hidden, in a mesh of one material
// and in one of two that share its name, so that the model shows the face's outline and not its diagonal.
TEST(ThreeDsFiles, ReadBackTheEdgesThatEachTriangleHides) {
    Model model;
    model.materials = {{"Brick", {0.5, 0.25, 0}}, {"Glass", {0, 0.5, 1}}};
    // A face of four corners cut along the edge from its first corner to its third: the first triangle shows its
    // first two edges, the second its last two.
    const auto quads = [](int count, int material, double y) {
        ModelMesh mesh{.name = "WALLS", .material = material};
        for (int i = 0; i < count; ++i) {
            const auto at = static_cast<std::uint32_t>(mesh.vertices.size());
            const double x = 2.0 * i;
            mesh.vertices.insert(mesh.vertices.end(), {{x, y, 0}, {x + 1, y, 0}, {x + 1, y, 1}, {x, y, 1}});
            mesh.faces.push_back({at, at + 1, at + 2});
            mesh.faces.push_back({at, at + 2, at + 3});
            mesh.shownEdges.insert(mesh.shownEdges.end(), {0b011, 0b110});
        }
        return mesh;
    };
    model.meshes = {quads(2, 0, 0), quads(3, 1, 5)};

    const TempDir folder;
    const Result<Model> again = Read3dsFile(folder.Write("walls.3ds", ThreeDsBytes(model)));
    ASSERT_TRUE(again) << again.error().text;
    TestDrawing drawing;
    const Result<ModelImport> added = AddModel(*drawing, *again, ModelUnit::Inches);
    ASSERT_TRUE(added) << added.error().text;
    EXPECT_EQ(added->polygons, 10);
    // Each triangle shows two edges, and hides the one between its corners that lie apart across the face.
    int hidden = 0;
    for (const TEntityRec& ent : Entities(*drawing, Scan::AllLayers)) {
        ASSERT_EQ(ent.kind, EntityKind::Polygon);
        ASSERT_EQ(ent.polygon.count, 3);
        for (int edge = 0; edge < 3; ++edge) {
            if (ent.polygon.edgeVisible[edge]) continue;
            ++hidden;
            const Point from = ent.polygon.vertices[edge], to = ent.polygon.vertices[(edge + 1) % 3];
            EXPECT_NEAR(std::abs(to.x - from.x), UnitsPerInch, 1e-6) << "a diagonal";
            EXPECT_NEAR(std::abs(to.z - from.z), UnitsPerInch, 1e-6) << "a diagonal";
        }
    }
    EXPECT_EQ(hidden, 10);
}

// A layer's faces of two materials are two objects of its name, and a mesh of more points than the format counts is
// several: each face is read back once, and once only.
TEST(ThreeDsFiles, ReadBackEachFaceOfObjectsThatShareANameOnce) {
    Model model;
    model.materials = {{"Brick", {0.5, 0.25, 0}}, {"Glass", {0, 0.5, 1}}};
    const auto triangles = [](std::size_t count, int material) {
        ModelMesh mesh{.name = "WALLS", .material = material};
        for (std::size_t i = 0; i < count; ++i) {
            const auto at = static_cast<std::uint32_t>(mesh.vertices.size());
            const double x = static_cast<double>(i);
            mesh.vertices.insert(mesh.vertices.end(), {{x, 0, 0}, {x + 1, 0, 0}, {x, 0, 1}});
            mesh.faces.push_back({at, at + 1, at + 2});
        }
        return mesh;
    };
    model.meshes = {triangles(1, 0), triangles(30'000, 1)};  // the second is more than 65,535 points

    const TempDir folder;
    const Result<Model> again = Read3dsFile(folder.Write("walls.3ds", ThreeDsBytes(model)));
    ASSERT_TRUE(again) << again.error().text;
    std::map<std::string, std::size_t> faces;
    for (const ModelMesh& mesh : again->meshes) faces[mesh.name] += mesh.faces.size();
    EXPECT_THAT(faces, ElementsAre(Pair("WALLS", 30'001)));
}

// How the triangles of a mesh run: the edges that two triangles alone share and run the same way, and those that none
// runs back, which a closed body that looks outwards has none of; and the volume that they enclose, measured from the
// origin, which is negative where they look inwards.
struct Winding {
    int sameWay = 0;
    int unshared = 0;
    double volume = 0;
};

Winding WindingOf(const ModelMesh& mesh) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> runs;
    Winding winding;
    for (const std::vector<std::uint32_t>& face : mesh.faces) {
        for (std::size_t k = 0; k < 3; ++k) ++runs[{face[k], face[(k + 1) % 3]}];
        const auto& [a, b, c] = std::array{mesh.vertices[face[0]], mesh.vertices[face[1]], mesh.vertices[face[2]]};
        winding.volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                           a[2] * (b[0] * c[1] - b[1] * c[0])) /
                          6;
    }
    for (const auto& [edge, count] : runs) {
        const auto back = runs.find({edge.second, edge.first});
        // Where bodies touch along an edge, it has more than two triangles, whichever way each looks.
        winding.sameWay += count == 2 && back == runs.end();
        winding.unshared += back == runs.end();
    }
    return winding;
}

// A slab's outline, drawn either way round, gave its bottom and its top the same way, so that one of them looked into
// the slab, and a program that lights or culls faces by the way they run showed it dark or not at all.
TEST(ThreeDsFiles, GiveTheFacesOfEachBodyLookingOutwards) {
    TestDrawing drawing;
    for (const bool clockwise : {false, true}) {
        TEntityRec slab = DbInitEntity(*drawing, EntityKind::Slab);
        const double x = clockwise ? 200 : 0;
        const std::array<Point, 4> outline{{{x, 0, 0}, {x + 100, 0, 0}, {x + 100, 50, 0}, {x, 50, 0}}};
        slab.polygon.count = 4;
        for (std::size_t i = 0; i < outline.size(); ++i)
            slab.polygon.vertices[i] = outline[clockwise ? outline.size() - 1 - i : i] * UnitsPerInch;
        slab.polygon.reference = slab.polygon.vertices[0] + Point{0, 0, 120 * UnitsPerInch};
        ASSERT_TRUE(ent_add(slab));
    }
    TEntityRec block = DbInitEntity(*drawing, EntityKind::Block);
    block.block.corners = {{{0, 100, 0}, {10, 100, 0}, {0, 120, 0}, {0, 100, 30}}};
    for (Point& corner : block.block.corners) corner = corner * UnitsPerInch;
    ASSERT_TRUE(ent_add(block));

    const Model model = DrawingModel(*drawing, ModelUnit::Inches);
    ASSERT_THAT(model.meshes, SizeIs(1));
    const Winding winding = WindingOf(model.meshes[0]);
    EXPECT_EQ(winding.sameWay, 0);
    EXPECT_EQ(winding.unshared, 0);
    EXPECT_NEAR(winding.volume, 2 * 100 * 50 * 120 + 10 * 20 * 30, 1e-6);
    // A face turned over keeps its diagonal hidden: every edge shown runs along an axis, as each edge of the boxes
    // does.
    const ModelMesh& mesh = model.meshes[0];
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
        for (std::size_t edge = 0; edge < 3; ++edge) {
            if (!(mesh.shownEdges[f] & 1 << edge)) continue;
            const auto& from = mesh.vertices[mesh.faces[f][edge]];
            const auto& to = mesh.vertices[mesh.faces[f][(edge + 1) % 3]];
            EXPECT_EQ((from[0] != to[0]) + (from[1] != to[1]) + (from[2] != to[2]), 1) << "face " << f;
        }
    }
}

// A wall's two sides ran the same way, as did its top and its bottom, so that half of them looked into the wall; and
// the jambs, the head and the sill of an opening looked into the wall rather than into the opening. The pieces of the
// frames of a door and a window, which touch each other, kept the two halves of a face together only once they were
// turned as the face.
TEST(ThreeDsOfWalls, GiveTheirFacesLookingOutOfTheWallAndIntoItsOpenings) {
    Driver app;
    app.Press("Architect").Press("Walls").Pick({0, 0}).Type("20").Type("30").Key("Shift+F10");
    app.Press("Window").Pick({86.6, 50}).Pick({117.78, 68}).Key("Shift+F10");
    app.Press("Door").Pick({20, 11.547}).Pick({51.18, 30}).Key("Shift+F10").Key("Shift+F10").Key("Shift+F10");
    ASSERT_THAT(app.Entities(), SizeIs(3));

    const Model model = DrawingModel(CurrentDrawing(), ModelUnit::Inches);
    for (const ModelMesh& mesh : model.meshes) EXPECT_EQ(WindingOf(mesh).sameWay, 0) << mesh.name;
    // Of all that the wall and its openings build, the wall alone reaches its far end, past 17 feet along x.
    const auto wall = std::ranges::find_if(model.meshes, [](const ModelMesh& mesh) {
        return std::ranges::any_of(mesh.vertices, [](const auto& vertex) { return vertex[0] > 204; });
    });
    ASSERT_NE(wall, model.meshes.end());
    // Its ends are not capped, and so open: the volume measured lacks the cones from the origin to them, and what is
    // left is still more than none only while the faces look outwards.
    EXPECT_GT(WindingOf(*wall).volume, 0);
}

// A file is found by its name as another case writes it, as every file that the program opens is.
TEST(ThreeDsFiles, AreFoundByTheirNameInAnyCase) {
    const TempDir folder;
    const Result<std::string> bytes = ReadFile(ModelFile("house.3ds"));
    ASSERT_TRUE(bytes) << bytes.error().text;
    folder.Write("House.3DS", *bytes);
    const Result<Model> model = Read3dsFile(folder.Path() / "house.3ds");
    ASSERT_TRUE(model) << model.error().text;
    EXPECT_THAT(model->meshes, SizeIs(2));
}

TEST(ThreeDsFiles, SayWhichFileFailedAndWhy) {
    const TempDir folder;
    const FilePath garbage(folder.Write("garbage.3ds", "MM this is no model at all"));
    const Result<Model> damaged = Read3dsFile(garbage);
    ASSERT_FALSE(damaged);
    EXPECT_THAT(damaged.error().text, StartsWith(GetMsg(msg::ModelUnreadable) + garbage.string() + ". "));

    const FilePath text(folder.Write("text.3ds", "solid cube\nendsolid\n"));
    EXPECT_THAT(Read3dsFile(text).error().text, HasSubstr("no 3DS file"));

    // A file that is gone, as one moved away after it was chosen, is said to be gone: it was called no 3DS file.
    const Result<Model> gone = Read3dsFile(folder.Path() / "gone.3ds");
    ASSERT_FALSE(gone);
    EXPECT_THAT(gone.error().text, AllOf(HasSubstr("No such file"), Not(HasSubstr("no 3DS file"))));

    const Result<Model> late = Read3dsFile(ModelFile("house.3ds"), std::chrono::milliseconds(0));
    ASSERT_FALSE(late);
    EXPECT_THAT(late.error().text, EndsWith(GetMsg(msg::ModelTookTooLong)));
}

TEST(ModelTexts, LeaveOutFacesThatPointPastTheirVerticesOrHaveTooFewCorners) {
    Model model;
    model.materials.push_back({"Brick", {0.5, 0.25, 1}});
    model.meshes.push_back({.name = "Wall one",
                            .material = 0,
                            .vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                            .faces = {{0, 1, 2, 3}, {0, 1, 2}},
                            .shownEdges = {0b111, 0b101}});
    std::string text = WriteModelText(model);
    const std::optional<Model> same = ReadModelText(text);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->meshes[0].faces, model.meshes[0].faces);
    EXPECT_THAT(same->meshes[0].shownEdges, ElementsAre(0b111, 0b101));
    EXPECT_EQ(same->meshes[0].name, "Wall one");
    EXPECT_EQ(same->materials[0].diffuse, model.materials[0].diffuse);

    // The edges of a face that is left out go with it.
    text.insert(text.find("skipped"), "f\t0\t1\t9\ne\t1\nf\t0\t1\nf\t0\t1\t-2\n");
    const std::optional<Model> damaged = ReadModelText(text);
    ASSERT_TRUE(damaged);
    EXPECT_THAT(damaged->meshes[0].faces, SizeIs(2));
    EXPECT_THAT(damaged->meshes[0].shownEdges, ElementsAre(0b111, 0b101));
    EXPECT_EQ(damaged->skippedFaces, 3);

    EXPECT_FALSE(ReadModelText(text.substr(0, text.size() - 4)));  // cut before its last line
    EXPECT_FALSE(ReadModelText("zandrik-model 1\nv\tnan\t0\t0\nend\n"));

    TestDrawing drawing;
    Model wrong = *damaged;
    wrong.meshes[0].faces.push_back({0, 1, 7});  // as no reader of ours would hand on
    const Result<ModelImport> added = AddModel(*drawing, wrong, ModelUnit::Metres);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->polygons, 2);
    EXPECT_EQ(added->skippedFaces, 4);
}

}  // namespace
}  // namespace zk::test
