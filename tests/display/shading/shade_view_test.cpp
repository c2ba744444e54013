#include "display/shading/shade_view.h"

#include <gmock/gmock.h>

#include "display/screen.h"
#include "display/view_picture.h"
#include "geometry/angles.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/materials/colour_materials.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/projections.h"
#include "kernel/support/figures.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"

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
};

TEST_F(ShadeViewTest, ShowsTheTopOfTheNearerBlockInPlanInItsFullColour) {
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

TEST_F(ShadeViewTest, DimsTheSidesThatTheEyeSeesAtASlant) {
    Block({0, 0, 0}, {40, 40, 40}, 2);
    SavedViewRec view = view_getcurr(drawing);
    view_calcpara(view, {20, 20, 20}, radians(-45), radians(35.264), 0);
    view_setcurr(view, Redraw::No);
    const View current = CurrentView(drawing);
    const ZBuffer buffer = Shade();
    // Seen from the corner of a cube, each face is tilted by the same angle: its cosine is 1 / sqrt 3.
    const Point centre = current.drw_to_scr(xform_pnt({20, 20, 20}, current.matrices.full));
    const Rgb faces = Headlit(Colour(2), 1 / std::sqrt(3.0));
    EXPECT_EQ(buffer.ColourAt(int(centre.x) - 8, int(centre.y)), faces);
    EXPECT_EQ(buffer.ColourAt(int(centre.x) + 8, int(centre.y)), faces);
    EXPECT_EQ(buffer.ColourAt(int(centre.x), int(centre.y) + 8), faces);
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
