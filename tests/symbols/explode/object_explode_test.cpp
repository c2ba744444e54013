#include "symbols/explode/object_explode.h"

#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/test_drawing.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::Pair;

class ObjectExplode : public test::DrawingTest {
protected:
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
        for (const TLayerRec& layer : zk::Layers(drawing)) {
            std::vector<int> colours;
            TModeRec mode = mode_init(drawing);
            mode_lyr(mode, Scan::AllLayers);
            for (const TEntityRec& ent : Entities(mode)) {
                if (ent.layer == layer.addr && !IsObjectEntityKind(ent.kind)) colours.push_back(ent.colour);
            }
            layers.emplace_back(GetFullLayerName(layer), colours);
        }
        return layers;
    }

    test::SampleClass walls{EntityKind::Wall};
};

TEST_F(ObjectExplode, PutsTheObjectsOfOneLayerOnOneNewLayerAndNumbersTheNextRun) {
    const TEntityRec first = Wall();
    const TEntityRec second = Wall();
    EXPECT_EQ(ExplodeObjects({first.addr, second.addr}, {.plan = false, .in3d = true}), 2);
    EXPECT_EQ(ExplodeObjects({first.addr}, {.plan = true, .in3d = false}), 1);
    EXPECT_EQ(ExplodeObjects({first.addr}, {.plan = false, .in3d = false}), 0);
    EXPECT_THAT(Layers(), ElementsAre(Pair("Layer001", ElementsAre()), Pair("Layer001_2d_01", ElementsAre(2, 3, 2, 3)),
                                      Pair("Layer001_2d_02", ElementsAre(2, 3))));
}

}  // namespace
}  // namespace zk
