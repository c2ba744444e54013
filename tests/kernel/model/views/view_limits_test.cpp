/*
 * Checks which layers are shown in plan and in 3D, by their limits to either and by their range of
 * scales. The answers are cached, so a changed limit shows after ForgetLayerLimits or in a test
 * that asks for a fresh look.
 */
#include "kernel/model/views/view_limits.h"

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/lists/preset_lists.h"
#include "kernel/model/views/view.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

class ViewLimitsTest : public DrawingTest {
protected:
    TEntityRec line = AddLine(1);
    TLayerRec layer = CurrentLayerRec();
};

TEST_F(ViewLimitsTest, AChangeShowsOnceTheCachesAreEmptied) {
    // This first question fills the cache with a yes, which the change to the layer then makes
    // stale.
    EXPECT_TRUE(LayerVisibleAtScale(drawing, line, Seen::InPlan));
    SetLayerShow2D3DOnly(layer, {.only3d = true});
    EXPECT_FALSE(LayerVisibleInView(drawing, line, Seen::InPlan, LimitTest::Fresh));

    ForgetLayerLimits(drawing);
    EXPECT_FALSE(LayerVisibleAtScale(drawing, line, Seen::InPlan));
    EXPECT_TRUE(LayerVisibleInView(drawing, line, Seen::In3d));
    Vars().session.show3dLayers = false;
    EXPECT_FALSE(LayerShownInViews(drawing, layer));
}

TEST_F(ViewLimitsTest, TheSameAddressInAReferenceIsAnotherLayer) {
    SetLayerShow2D3DOnly(layer, {.only3d = true});
    const TestDrawing reference;
    const TEntityRec foreign = AddLine(1);
    ASSERT_EQ(foreign.layer, line.layer);
    // Asked first, so that a no is already cached for this address when the other drawing's line
    // asks with the same one. The answer must therefore be kept by drawing as well as by address.
    EXPECT_FALSE(LayerVisibleInView(drawing, line, Seen::InPlan));
    EXPECT_TRUE(LayerVisibleInView(drawing, foreign, Seen::InPlan));
}

TEST_F(ViewLimitsTest, ContradictingLimitsAreLiftedUnlessLimitsAreOff) {
    for (const char* name : {"*Show2DOnly", "*Show3DOnly"}) AddAtrToChain(layer, IntegerAttrib(name, 0));
    lyr_put(layer);
    for (const bool on : {false, true}) {
        // With limits off, both contradicting flags are reported as stored; with limits on, both
        // are lifted. The line shows in 3D either way.
        Vars().display.layerViewLimits = on;
        EXPECT_TRUE(EntLayerShown2D3D(drawing, line, Seen::In3d));
        EXPECT_EQ(GetLayerShow2D3DOnly(CurrentLayerRec()), (LayerViews{!on, !on}));
    }
}

TEST_F(ViewLimitsTest, APlotGoesByTheNumberOfItsScaleAndTheScreenByItsZoom) {
    for (const double scale : {1.0, 0.5, 0.25}) ASSERT_TRUE(AddScale(drawing, "", scale));
    SetLayerScaleRange(layer, {2, 2});
    // Entries count from 0 and scale numbers from 1, so this is the zoom of scale 2, inside the
    // range {2, 2}. The scale number is then set to 3, which the screen ignores but a plot obeys;
    // LayerVisibleAtScale still goes by the zoom.
    Vars().view.zoom = Vars().lists.scales.entries[1].zoom;
    EXPECT_TRUE(LayerVisibleInView(drawing, line, Seen::InPlan, LimitTest::WithScale));
    Vars().view.scaleIndex = 3;
    EXPECT_TRUE(EntLayerShown(drawing, line, Seen::InPlan));

    drawing->Get<PlotState>().inProgress = true;
    EXPECT_FALSE(EntLayerShown(drawing, line, Seen::InPlan));
    EXPECT_FALSE(LayerVisibleInView(drawing, line, Seen::InPlan));
    EXPECT_TRUE(LayerVisibleAtScale(drawing, line, Seen::InPlan));
}

}  // namespace
}  // namespace zk::test
