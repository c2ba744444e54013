/*
 * Explodes objects and symbol references onto layers of their own and compares the whole drawing
 * as a list of layer names with the colours found on each. ExplodeSelected answers how many of the
 * selected entities it handled, while the layers show what it made. The sources stay where they
 * are, so the same address can be exploded again in a later run.
 */
#include "symbols/explode/object_explode.h"

#include "geometry/space/transforms.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/figures.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/test_drawing.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::Pair;

class ObjectExplode : public test::DrawingTest {
protected:
    // Every wall generates two lines told apart by colour, 2 then 3, so the colours on a layer
    // show which lines arrived and in what order.
    TEntityRec Wall() {
        const TEntityRec wall = test::AddSample(drawing, EntityKind::Wall);
        test::SampleOf(wall).build = [](test::SampleObject& object) {
            for (const int colour : {2, 3}) {
                TEntityRec line = DbInitEntity(object.Geometry().Store(), EntityKind::Line);
                line.line = {{0, 0, 0}, {10, 0, 0}};
                ASSERT_TRUE(object.AddGeometryEntity(line, {.colour = colour}));
            }
        };
        return wall;
    }

    // Each layer's name and the colours on it.
    std::vector<std::pair<std::string, std::vector<int>>> Layers() {
        std::vector<std::pair<std::string, std::vector<int>>> layers;
        // The qualifier is needed because this method's own name hides the function of the
        // namespace.
        for (const TLayerRec& layer : zk::Layers(drawing)) {
            std::vector<int> colours;
            TModeRec mode = mode_init(drawing);
            mode_lyr(mode, Scan::AllLayers);
            for (const TEntityRec& ent : Entities(mode)) {
                // Objects such as the walls are left out, which is why their own layer shows no
                // colours; a symbol reference does count.
                if (ent.layer == layer.addr && !IsObjectEntityKind(ent.kind)) colours.push_back(ent.colour);
            }
            layers.emplace_back(GetFullLayerName(layer), colours);
        }
        return layers;
    }

    // As a member it exists before a test body adds its first wall, and it is destroyed before the
    // base class is.
    test::SampleClass walls{EntityKind::Wall};
};

TEST_F(ObjectExplode, PutsTheObjectsOfOneLayerOnOneNewLayerAndNumbersTheNextRun) {
    const TEntityRec first = Wall();
    const TEntityRec second = Wall();
    EXPECT_EQ(ExplodeSelected({first.addr, second.addr}, {.plan = false, .in3d = true}), 2);
    EXPECT_EQ(ExplodeSelected({first.addr}, {.plan = true, .in3d = false}), 1);
    // With neither view asked for, nothing is handled and no layer is made, so the list below has
    // no third numbered layer.
    EXPECT_EQ(ExplodeSelected({first.addr}, {.plan = false, .in3d = false}), 0);
    // Both walls of the first run share one layer, giving 2, 3, 2, 3; the second run does not add
    // to it but takes the next number.
    EXPECT_THAT(Layers(), ElementsAre(Pair("Layer001", ElementsAre()), Pair("Layer001_2d_01", ElementsAre(2, 3, 2, 3)),
                                      Pair("Layer001_2d_02", ElementsAre(2, 3))));
}

// A reference gives the entities of its symbol to layers named for the view that their layers are limited to, and
// stays itself.
TEST_F(ObjectExplode, PutsASymbolsPlanOnlyEntitiesOnTheirOwnPlanLayerAndKeepsTheReference) {
    TLayerRec layer = GetLayerChecked(drawing, Vars().layers.current);
    // The limit is set before the symbol is made, so that the symbol's copy of the layer can carry
    // it.
    SetLayerShow2D3DOnly(layer, {.only2d = true});
    Vars().style.colour = 5;  // of the reference; the symbol's line has colour 1
    const TSymbolRec chair = test::SymbolWith("Chair", {test::LineFigure({0, 0, 0}, {10, 0, 0})});
    const TEntityRec reference = test::Added(test::ReferenceTo(chair, settran({100, 0, 0})));
    Vars().display.layerViewLimits = true;

    // The answer counts the reference although no copy came of it: the line's layer is limited to
    // plan and only 3D was asked for.
    EXPECT_EQ(ExplodeSelected({reference.addr}, {.plan = false, .in3d = true}), 1);
    EXPECT_THAT(Layers(), ElementsAre(Pair("Layer001", ElementsAre(5))));  // only 3D-only layers give 3D copies

    EXPECT_EQ(ExplodeSelected({reference.addr}, {.plan = true, .in3d = false}), 1);
    // The copy has the line's colour 1 and not the reference's 5, which stays alone on the first
    // layer.
    EXPECT_THAT(Layers(), ElementsAre(Pair("Layer001", ElementsAre(5)), Pair("2d_Layer001", ElementsAre(1))));
    EXPECT_TRUE(DbGetEntity(drawing, reference.addr));
}

}  // namespace
}  // namespace zk
