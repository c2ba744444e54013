#include "display/shading/shade_view.h"

#include <gmock/gmock.h>

#include "display/screen.h"
#include "display/view_picture.h"
#include "geometry/angles.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/lights/drawing_lights.h"
#include "kernel/model/materials/colour_materials.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/projections.h"
#include "kernel/support/figures.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/sample_reference.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

class ShadeViewTest : public DrawingTest {
protected:
    ShadeViewTest() {
        drawing->Get<Viewport>() = {200, 100};
        Vars().view.zoom = 1;
        EXPECT_TRUE(CreateProjectionViews(drawing));
    }

    static TEntityRec Block(Point at, Point size, int colour) {
        TEntityRec block = InitEntity(EntityKind::Block);
        block.block = {{at, at + Point{size.x, 0, 0}, at + Point{0, size.y, 0}, at + Point{0, 0, size.z}}};
        TEntityRec added = Added(block);
        added.colour = colour;  // the drawing's style is given on adding
        EXPECT_TRUE(ent_update(added));
        return added;
    }

    ZBuffer Shade() {
        const View view = CurrentView(drawing);
        ZBuffer buffer = ViewBuffer(view);
        TModeRec mode = mode_init(drawing);
        mode_lyr(mode, Scan::LayersOn);
        EXPECT_EQ(ShadeView(drawing, view, mode, buffer), ShadeOutcome::Done);
        return buffer;
    }

    static Rgb Colour(int number) { return ThePalette().GetColorRGB(number); }

    // A lamp at the eye of a plan, and no ambient light: a top shows its colour as it is.
    void LightFromAbove() {
        ASSERT_TRUE(SetDrawingLights(drawing, {.ambient = 0, .lights = {{.position = {0, 0, 1}}}}));
    }
};

TEST_F(ShadeViewTest, ShowsTheTopOfTheNearerBlockInPlanInItsFullColour) {
    LightFromAbove();
    Block({10, 10, 0}, {50, 50, 20}, 2);
    Block({40, 20, 0}, {50, 20, 60}, 3);
    const ZBuffer buffer = Shade();
    EXPECT_EQ(buffer.ColourAt(15, 50), Colour(2));
    EXPECT_EQ(buffer.ColourAt(45, 30), Colour(3));  // where the taller one stands over the other
    EXPECT_EQ(buffer.ColourAt(80, 35), Colour(3));
    EXPECT_EQ(buffer.ColourAt(150, 50), ScreenBackground());
    EXPECT_EQ(buffer.ColourAt(5, 5), ScreenBackground());
}

TEST_F(ShadeViewTest, TakesTheColourOfTheMaterialOfTheEntityOrWhatThePreferencesGiveIt) {
    LightFromAbove();
    TMaterialRec brick;
    brick.name = "Brick";
    brick.colour = {180, 60, 40};
    TMaterialRec slate;
    slate.name = "Slate";
    slate.colour = {60, 70, 90};
    const MaterialNumber brickNumber = AddMaterial(drawing, brick);
    const MaterialNumber slateNumber = AddMaterial(drawing, slate);
    TEntityRec own = Block({10, 10, 0}, {20, 20, 20}, 2);
    own.material = brickNumber;
    ASSERT_TRUE(ent_update(own));
    Block({50, 10, 0}, {20, 20, 20}, 2);
    EXPECT_EQ(Shade().ColourAt(15, 15), brick.colour);
    EXPECT_EQ(Shade().ColourAt(55, 15), Colour(2));

    TLayerRec layer = CurrentLayerRec(drawing);
    layer.material = brickNumber;
    lyr_put(layer);
    MaterialsByColour byColour{};
    byColour[2] = slateNumber;
    ASSERT_TRUE(SetDrawingMaterialsByColour(drawing, byColour));
    drawing->Vars().viewer.objectsByMaterial = true;
    EXPECT_EQ(Shade().ColourAt(55, 15), slate.colour);
    drawing->Vars().viewer.objectsByMaterial = false;
    EXPECT_EQ(Shade().ColourAt(55, 15), brick.colour);
}

// What a wall generates lies on a layer of the wall's own store: where materials follow layers, it takes the material
// of the wall's layer, as a block drawn beside it on that layer does.
TEST_F(ShadeViewTest, ShadesWhatAnObjectGeneratesInTheMaterialOfItsLayer) {
    LightFromAbove();
    TMaterialRec brick;
    brick.name = "Brick";
    brick.colour = {180, 60, 40};
    TLayerRec layer = CurrentLayerRec(drawing);
    layer.material = AddMaterial(drawing, brick);
    lyr_put(layer);
    drawing->Vars().viewer.objectsByMaterial = false;
    const SampleClass walls(EntityKind::Wall);
    ASSERT_TRUE(AddSampleOfBlock(drawing, EntityKind::Wall, {10, 10, 0}, {20, 20, 20}, 2).addr);
    Block({50, 10, 0}, {20, 20, 20}, 2);
    const ZBuffer buffer = Shade();
    EXPECT_EQ(buffer.ColourAt(55, 15), brick.colour);
    EXPECT_EQ(buffer.ColourAt(15, 15), brick.colour);
}

// What a referenced drawing holds lies on a layer of that drawing, whose address means nothing here: where materials
// follow layers, it takes the material of the layer that the reference lies on, not that of the layer of this drawing
// that the address would name.
TEST_F(ShadeViewTest, ShadesWhatAReferenceHoldsInTheMaterialOfItsLayer) {
    LightFromAbove();
    // The layer of this drawing that the referenced drawing's layer would name here.
    GiveLayerMaterial(drawing, CurrentLayerRec(drawing), "Plaster", {230, 220, 200});
    auto site = CreateLayer(*drawing);
    ASSERT_TRUE(site);
    const Rgb slate = GiveLayerMaterial(drawing, *site, "Slate", {60, 70, 90}).colour;
    SetCurrentLayer(*drawing, site->addr);
    const FreshProfile profile;
    ASSERT_TRUE(AddReferenceToBlock(drawing, profile / "roof.qaf", {10, 10, 0}, {30, 30, 20}).addr);
    drawing->Vars().viewer.objectsByMaterial = false;
    EXPECT_EQ(Shade().ColourAt(15, 15), slate);
}

// An object inside a symbol lies on a layer of the symbol's, as a plain face there does: where materials follow
// layers, it is shaded in that layer's material, not in that of the reference's layer.
TEST_F(ShadeViewTest, ShadesAnObjectInASymbolInTheMaterialOfItsOwnLayer) {
    LightFromAbove();
    const SampleClass walls(EntityKind::Wall);
    const Rgb own = AddReferenceToObjectInSymbol(drawing, EntityKind::Wall, {10, 10, 0}, {20, 20, 20}).colour;
    drawing->Vars().viewer.objectsByMaterial = false;
    EXPECT_EQ(Shade().ColourAt(15, 15), own);
}

// A cube seen from its corner, as an isometric shows it: the left, right and top faces about its centre's pixel.
class LitCubeTest : public ShadeViewTest {
protected:
    LitCubeTest() {
        Block({0, 0, 0}, {40, 40, 40}, White);
        SavedViewRec view = view_getcurr(drawing);
        view_calcpara(view, {20, 20, 20}, radians(-45), radians(35.264), 0);
        view_setcurr(view, Redraw::No);
    }

    struct Faces {
        Rgb left, right, top;
    };

    Faces Shaded() {
        const View current = CurrentView(drawing);
        const ZBuffer buffer = Shade();
        const Point centre = current.drw_to_scr(xform_pnt({20, 20, 20}, current.matrices.full));
        return {buffer.ColourAt(int(centre.x) - 8, int(centre.y)), buffer.ColourAt(int(centre.x) + 8, int(centre.y)),
                buffer.ColourAt(int(centre.x), int(centre.y) + 8)};
    }

    // A direction as the eye sees it (x to the right, y up), in the drawing.
    Point FromEye(Point direction) { return TransformVector(direction, CurrentView(drawing).matrices.inverse); }

    static constexpr int White = RGBtoZDRKRGB({255, 255, 255});
};

TEST_F(LitCubeTest, WithoutLampsTheDefaultLampShadesEachSeenFaceDifferently) {
    const Faces faces = Shaded();
    EXPECT_NE(faces.left, faces.right);
    EXPECT_NE(faces.left, faces.top);
    EXPECT_NE(faces.right, faces.top);
    // From above and over the left shoulder: the top brightest, the right side darkest.
    EXPECT_GT(faces.top.red, faces.left.red);
    EXPECT_GT(faces.left.red, faces.right.red);
}

TEST_F(LitCubeTest, ARedLampFromTheLeftReddensTheLeftFaceMost) {
    ASSERT_EQ(Colour(White), (Rgb{255, 255, 255}));
    // Straight from the left of the picture: it meets the left face at 45 degrees and passes the top and the right.
    ASSERT_TRUE(SetDrawingLights(
        drawing, {.ambient = 0.2, .lights = {{.position = FromEye({-1, 0, 0}), .colour = {255, 0, 0}}}}));
    const Faces faces = Shaded();
    const std::uint8_t ambient = 51;   // 0.2 of 255
    const std::uint8_t leftRed = 231;  // (0.2 + cos 45) of 255
    EXPECT_EQ(faces.left, (Rgb{leftRed, ambient, ambient}));
    EXPECT_EQ(faces.top, (Rgb{ambient, ambient, ambient}));
    EXPECT_EQ(faces.right, (Rgb{ambient, ambient, ambient}));

    // Raised a little, it reaches the top too, but the right face stays the darkest.
    ASSERT_TRUE(SetDrawingLights(
        drawing, {.ambient = 0.2, .lights = {{.position = FromEye({-1, 0.5, 0}), .colour = {255, 0, 0}}}}));
    const Faces raised = Shaded();
    EXPECT_GT(raised.left.red, raised.top.red);
    EXPECT_GT(raised.top.red, raised.right.red);
    EXPECT_EQ(raised.right, (Rgb{ambient, ambient, ambient}));
}

TEST_F(LitCubeTest, LampsThatAreOffLeaveOnlyTheAmbientLight) {
    ASSERT_TRUE(SetDrawingLights(drawing, {.ambient = 0.5, .lights = {{.position = FromEye({0, 0, 1}), .on = false}}}));
    const Faces faces = Shaded();
    EXPECT_EQ(faces.left, (Rgb{128, 128, 128}));
    EXPECT_EQ(faces.top, faces.left);
}

TEST_F(LitCubeTest, APointLampLightsEachFaceFromWhereItStands) {
    // Far to the left of the picture, level with the cube's centre.
    const Point lamp = Point{20, 20, 20} + 100000 * FromEye({-1, 0, 0});
    ASSERT_TRUE(SetDrawingLights(drawing, {.ambient = 0, .lights = {{.kind = LightKind::Point, .position = lamp}}}));
    const Faces faces = Shaded();
    EXPECT_NEAR(faces.left.red, 180, 2);  // cos 45 of 255
    EXPECT_EQ(faces.right, (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST_F(ShadeViewTest, ShadesAStoredViewIntoAPictureOfItsOwnAndLeavesTheDrawingsViewAlone) {
    Block({10, 10, 0}, {50, 50, 20}, 2);
    SavedViewRec stored = view_getcurr(drawing);
    const CurrentViewVars before = Vars().view;
    ImageCanvas picture(200, 100, {1, 2, 3});
    ShadeViewPicture(stored, {200, 100, 1}, picture);
    EXPECT_EQ(picture.ColourAt({15, 50}), ThePalette().GetColorRGB(2));
    EXPECT_EQ(picture.ColourAt({150, 50}), ScreenBackground());
    EXPECT_EQ(Vars().view, before);
}

}  // namespace
}  // namespace zk::test
