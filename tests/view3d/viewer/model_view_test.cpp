// The 3D viewer's model, camera and pictures, without a window.
#include <gmock/gmock.h>

#include <bit>
#include <cstdint>

#include "kernel/journal/journal.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/colors/rgb.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/lights/drawing_lights.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/figures.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/sample_reference.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "support/fresh_profile.h"
#include "view3d/viewer/face_model.h"
#include "view3d/viewer/model_render.h"
#include "view3d/viewer/orbit_camera.h"

namespace zk::test {
namespace {

double Distance(Point a, Point b) { return vec_len(a - b); }

class ModelViewTest : public DrawingTest {
protected:
    TEntityRec Block(Point at, Point size, Rgb colour) {
        TEntityRec block = InitEntity(EntityKind::Block);
        block.block = {{at, at + Point{size.x, 0, 0}, at + Point{0, size.y, 0}, at + Point{0, 0, size.z}}};
        TEntityRec added = Added(block);
        added.colour = RGBtoZDRKRGB(colour);
        EXPECT_TRUE(ent_update(added));
        return added;
    }
};

constexpr int Width = 200;
constexpr int Height = 160;

TEST_F(ModelViewTest, ABlockGivesTwelveTrianglesInsideItsBox) {
    const TEntityRec block = Block({10, 20, 0}, {40, 30, 50}, White);
    const FaceModel model = CollectFaces(drawing, std::span(&block, 1));
    EXPECT_EQ(model.triangles.size(), 12u);
    EXPECT_EQ(model.edges.size(), 12u);  // each edge once, though two faces share it
    EXPECT_EQ(model.box.min, (Point{10, 20, 0}));
    EXPECT_EQ(model.box.max, (Point{50, 50, 50}));
    EXPECT_THAT(DrawingEntities(drawing), testing::SizeIs(1));
}

// What a wall generates lies on a layer of the wall's own store: where materials follow layers, its faces take the
// material of the wall's layer.
TEST_F(ModelViewTest, TheFacesOfAnObjectTakeTheMaterialOfItsLayer) {
    TMaterialRec brick;
    brick.name = "Brick";
    brick.colour = {180, 60, 40};
    TLayerRec layer = CurrentLayerRec(drawing);
    layer.material = AddMaterial(drawing, brick);
    lyr_put(layer);
    drawing->Vars().viewer.objectsByMaterial = false;
    const SampleClass walls(EntityKind::Wall);
    const TEntityRec wall = AddSampleOfBlock(drawing, EntityKind::Wall, {10, 20, 0}, {40, 30, 50}, 2);
    ASSERT_TRUE(wall.addr);
    const FaceModel model = CollectFaces(drawing, std::span(&wall, 1));
    ASSERT_EQ(model.triangles.size(), 12u);
    for (const auto& triangle : model.triangles) EXPECT_EQ(triangle.colour, brick.colour);
}

// What a referenced drawing holds lies on a layer of that drawing: where materials follow layers, its faces take the
// material of the layer that the reference lies on.
TEST_F(ModelViewTest, TheFacesThatAReferenceHoldsTakeTheMaterialOfItsLayer) {
    // The layer of this drawing that the referenced drawing's layer would name here.
    GiveLayerMaterial(drawing, CurrentLayerRec(drawing), "Plaster", {230, 220, 200});
    auto site = CreateLayer(*drawing);
    ASSERT_TRUE(site);
    const Rgb slate = GiveLayerMaterial(drawing, *site, "Slate", {60, 70, 90}).colour;
    SetCurrentLayer(*drawing, site->addr);
    const FreshProfile profile;
    ASSERT_TRUE(AddReferenceToBlock(drawing, profile / "roof.qaf", {10, 10, 0}, {30, 30, 20}).addr);
    drawing->Vars().viewer.objectsByMaterial = false;
    const FaceModel model = CollectFaces(drawing, DrawingEntities(drawing));
    ASSERT_EQ(model.triangles.size(), 12u);
    for (const auto& triangle : model.triangles) EXPECT_EQ(triangle.colour, slate);
}

// An object inside a symbol lies on a layer of the symbol's: where materials follow layers, its faces take that
// layer's material, not that of the reference's layer.
TEST_F(ModelViewTest, TheFacesOfAnObjectInASymbolTakeTheMaterialOfItsOwnLayer) {
    const SampleClass walls(EntityKind::Wall);
    const auto [reference, own] = AddReferenceToObjectInSymbol(drawing, EntityKind::Wall, {10, 20, 0}, {40, 30, 50});
    drawing->Vars().viewer.objectsByMaterial = false;
    const FaceModel model = CollectFaces(drawing, std::span(&reference, 1));
    ASSERT_EQ(model.triangles.size(), 12u);
    for (const auto& triangle : model.triangles) EXPECT_EQ(triangle.colour, own);
}

TEST_F(ModelViewTest, TheStandardViewsLookFromTheirSides) {
    struct Case {
        StandardView view;
        Point towardsEye, right;
    };
    for (const auto& [view, eye, right] :
         {Case{StandardView::Top, {0, 0, 1}, {1, 0, 0}}, Case{StandardView::Front, {0, -1, 0}, {1, 0, 0}},
          Case{StandardView::Side, {1, 0, 0}, {0, 1, 0}}}) {
        const OrbitCamera camera = Facing({}, view);
        EXPECT_NEAR(Distance(camera.TowardsEye(), eye), 0, 1e-12) << int(view);
        EXPECT_NEAR(Distance(camera.Right(), right), 0, 1e-12) << int(view);
    }
    const Point iso = Facing({}, StandardView::Isometric).TowardsEye();
    EXPECT_NEAR(Distance(iso, Point{-1, -1, 1} * (1 / std::sqrt(3.0))), 0, 1e-12);
}

TEST_F(ModelViewTest, FitZoomAndPanKeepTheModelWhereTheUserPutIt) {
    const Box box{{0, 0, 0}, {100, 50, 20}};
    const OrbitCamera fitted = Fitted(Facing({}, StandardView::Top), box, Width, Height);
    EXPECT_EQ(fitted.target, (Point{50, 25, 10}));
    EXPECT_DOUBLE_EQ(fitted.scale, 0.9 * 2);  // the width fills nine tenths of 200 pixels
    // The point under the cursor stays under it.
    const Point before = fitted.OnScreen({80, 10, 0}, Width, Height);
    ASSERT_NEAR(before.x, 154, 1e-9);
    const OrbitCamera zoomed = Zoomed(fitted, 2, before, Width, Height);
    EXPECT_NEAR(Distance(AtZ(zoomed.OnScreen({80, 10, 0}, Width, Height), 0), AtZ(before, 0)), 0, 1e-9);
    EXPECT_DOUBLE_EQ(zoomed.scale, 3.6);
    const OrbitCamera panned = Panned(zoomed, 10, -5);
    const Point moved = panned.OnScreen({80, 10, 0}, Width, Height);
    EXPECT_NEAR(moved.x, before.x + 10, 1e-9);
    EXPECT_NEAR(moved.y, before.y - 5, 1e-9);
    // Orbiting never tips the model over its top.
    EXPECT_DOUBLE_EQ(Orbited(fitted, 0, 1000).tilt, std::numbers::pi / 2);
}

// A cube in the isometric: the left, right and top faces of the picture about its centre.
struct Faces {
    Rgb left, right, top;
};

Faces FacesOf(const ZBuffer& picture) {
    return {picture.ColourAt(Width / 2 - 10, Height / 2), picture.ColourAt(Width / 2 + 10, Height / 2),
            picture.ColourAt(Width / 2, Height / 2 + 10)};
}

TEST_F(ModelViewTest, ARedLampFromTheLeftReddensTheLeftFaceAndLeavesTheRightDarkest) {
    const TEntityRec cube = Block({0, 0, 0}, {40, 40, 40}, White);
    const FaceModel model = CollectFaces(drawing, std::span(&cube, 1));
    const OrbitCamera camera = Fitted(Facing({}, StandardView::Isometric), model.box, Width, Height);
    ModelLook look{.background = Black};

    const Faces plain = FacesOf(RenderModel(model, camera, look, Width, Height));
    EXPECT_GT(plain.top.red, plain.left.red) << "the default lamp stands above, over the left shoulder";
    EXPECT_GT(plain.left.red, plain.right.red);

    look.lights = {.ambient = 0.2, .lights = {{.position = -1 * camera.Right(), .colour = {255, 0, 0}}}};
    const Faces lit = FacesOf(RenderModel(model, camera, look, Width, Height));
    EXPECT_EQ(lit.left, (Rgb{231, 51, 51}));  // (0.2 + cos 45) and 0.2 of 255
    EXPECT_EQ(lit.top, (Rgb{51, 51, 51}));
    EXPECT_EQ(lit.right, (Rgb{51, 51, 51}));
}

// A lamp at a point lights each face by where its middle lies, alike over the whole face: lit by the middle of each of
// its triangles, a face took two tones, split along its diagonal.
TEST_F(ModelViewTest, APointLampLightsEachFaceEvenlyByWhereItsMiddleLies) {
    const TEntityRec slabs[] = {Block({0, 0, 0}, {100, 20, 1}, White), Block({100, 0, 0}, {100, 20, 1}, White)};
    const FaceModel model = CollectFaces(drawing, slabs);
    const OrbitCamera camera = Fitted(Facing({}, StandardView::Top), model.box, Width, Height);
    const DrawingLight lamp{.kind = LightKind::Point, .position = {0, 10, 100}, .intensity = 0.6};
    const ModelLook look{.lights = {.ambient = 0.2, .lights = {lamp}}, .background = Black};

    const ZBuffer picture = RenderModel(model, camera, look, Width, Height);
    const auto at = [&](Point p) {
        const Point seen = camera.OnScreen(p, Width, Height);
        return picture.ColourAt(int(seen.x), int(seen.y));
    };
    // Either side of the near slab's diagonal, which runs from (0, 0) to (100, 20).
    EXPECT_EQ(at({20, 12, 1}), at({80, 8, 1})) << "one face, one tone";
    EXPECT_GT(at({50, 10, 1}).red, at({150, 10, 1}).red + 20) << "the farther face is lit less";
    EXPECT_GT(at({150, 10, 1}).red, 51) << "above the ambient light's share alone";
}

TEST_F(ModelViewTest, EdgesAndTheBackdropFollowTheShadingOptions) {
    const TEntityRec cube = Block({0, 0, 0}, {40, 40, 40}, White);
    const FaceModel model = CollectFaces(drawing, std::span(&cube, 1));
    const OrbitCamera camera = Fitted(Facing({}, StandardView::Front), model.box, Width, Height);
    ModelLook look{.background = Black, .backdrop = Image(4, 4, {0, 0, 200})};
    const ZBuffer backed = RenderModel(model, camera, look, Width, Height);
    EXPECT_EQ(backed.ColourAt(2, 2), (Rgb{0, 0, 200}));
    const Point corner = camera.OnScreen({0, 0, 0}, Width, Height);
    const int x = int(corner.x) + 1, y = int(corner.y) + 5;  // just inside the front face's left edge
    EXPECT_NE(backed.ColourAt(x - 1, y), ContrastRGB(Black));
    look.options.edges = true;
    const ZBuffer edged = RenderModel(model, camera, look, Width, Height);
    EXPECT_EQ(edged.ColourAt(int(std::floor(corner.x)), y), ContrastRGB(Black));
}

// Blocks of three heights in rows, as the storeys of a district, that the camera looks across and into.
TEST_F(ModelViewTest, APictureFilledInBandsOfRowsIsThatOfOneThread) {
    std::vector<TEntityRec> blocks;
    for (int n = 0; n < 240; ++n) {
        const Point corner{(n % 20) * 48.0, (n / 20) * 48.0, 0};
        blocks.push_back(Block(corner, {40, 40, 30.0 * (1 + n % 3)}, Rgb{200, std::uint8_t(n % 256), 90}));
    }
    const FaceModel model = CollectFaces(drawing, blocks);
    ASSERT_GT(model.triangles.size(), 2'000u);
    ModelLook look{.background = Black};
    look.options.edges = true;
    const OrbitCamera fitted = Fitted(Facing({}, StandardView::Isometric), model.box, Width, Height);
    std::vector<OrbitCamera> cameras;
    for (int n = 0; n < 12; ++n) cameras.push_back(Orbited(fitted, 10.0 * n, 2.0 * n));
    // Close up, so that faces cross the picture's edges, and from among the blocks, with corners behind the eye.
    cameras.push_back(Zoomed(fitted, 12, {Width / 2.0, Height / 2.0}, Width, Height));
    cameras.push_back(Zoomed(Orbited(fitted, 40, -30), 60, {Width / 3.0, Height / 4.0}, Width, Height));
    for (const OrbitCamera& camera : cameras) {
        const ZBuffer whole = RenderModel(model, camera, look, Width, Height, 1);
        for (const std::optional<int> bands : {std::optional<int>(), std::optional(3), std::optional(Height)}) {
            const ZBuffer banded = RenderModel(model, camera, look, Width, Height, bands);
            EXPECT_EQ(banded.Covered(), whole.Covered());
            EXPECT_TRUE(banded.Picture() == whole.Picture());
            int differing = 0;
            for (int y = 0; y < Height; ++y) {
                for (int x = 0; x < Width; ++x)
                    differing += std::bit_cast<std::uint64_t>(banded.DepthAt(x, y)) !=
                                 std::bit_cast<std::uint64_t>(whole.DepthAt(x, y));
            }
            EXPECT_EQ(differing, 0);
        }
    }
}

TEST_F(ModelViewTest, EachOwnerKeepsItsCameraThroughReopening) {
    TEntityRec block = Block({0, 0, 0}, {40, 40, 40}, White);
    const OrbitCamera own{{1, 2, 3}, 0.5, 0.25, 4};
    const OrbitCamera whole{{10, 20, 30}, -1, 1, 0.5};
    ASSERT_TRUE(StoreCamera(block, own));
    ASSERT_TRUE(ent_update(block));
    ASSERT_TRUE(StoreCamera(static_cast<Drawing&>(drawing), whole));
    const lgl_addr address = block.addr;
    Reopen();
    const auto reread = ent_get(address);
    ASSERT_TRUE(reread);
    EXPECT_EQ(StoredCamera(*reread), own);
    EXPECT_EQ(StoredCamera(static_cast<Drawing&>(drawing)), whole);
}

}  // namespace
}  // namespace zk::test
