/*
 * Checks what a drawing gets when its defaults are loaded, and which variables are given new
 * values in older drawings, depending on their version number.
 */
#include "kernel/model/drawing_defaults.h"

#include <gmock/gmock.h>

#include "kernel/model/layers/layers.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

TEST(DrawingDefaults, MakeAHiddenLayerForErasedEntities) {
    Drawing drawing;
    ASSERT_EQ(LoadDrawingDefaults(drawing), DefaultsResult::Done);

    const LayerVars& layers = drawing.Vars().layers;
    EXPECT_TRUE(DbGetLayer(drawing, layers.erased));
    EXPECT_EQ(layers.current, layers.erased);
    EXPECT_EQ(numlayer(drawing), 0);
}

TEST(DrawingDefaults, SwitchObjectWallsOnOnlyInDrawingsFromBeforeObjects) {
    // Both versions start with walls.objects off and a rotationStep of 0: the object defaults are
    // reset in either, but walls.objects is turned on for 110800 alone.
    for (const int version : {110800, 120000}) {
        TDrawingVars vars;
        vars.walls.objects = false;
        vars.objects.rotationStep = 0;
        InitOldDrawingDefaults(vars, version);

        EXPECT_EQ(vars.walls.objects, version == 110800);
        EXPECT_EQ(vars.objects, TObjectDefaultsRec{});
    }
}

}  // namespace
}  // namespace zk
