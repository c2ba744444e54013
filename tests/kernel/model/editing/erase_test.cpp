#include "kernel/model/editing/erase.h"

#include "base/text/lines.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using EraseTest = DrawingTest;

TEST_F(EraseTest, KeepsOnlyTheLastEraseAndMarksWhereEachRunCameFrom) {
    const lgl_addr first = Vars().layers.current, second = AddLayer(), locked = AddLayer();
    for (int number = 0; const lgl_addr layer : {first, first, second, locked}) AddLine(++number, layer);
    DbLockLayer(drawing, locked);
    TModeRec all = mode_init();
    mode_lyr(all, Scan::AllLayers);

    EXPECT_EQ(EraseModeEntities(all), 3);
    EXPECT_EQ(GetErrLineText(), "3 entities erased.");
    std::vector<lgl_addr> marks;
    for (const TEntityRec& ent : Entities(GetLayerChecked(CurrentDrawing(), Vars().layers.erased))) {
        marks.push_back(ent.attributes.empty() ? lgl_addr{} : atr_get(ent.attributes.first)->address);
    }
    EXPECT_THAT(marks, ElementsAre(first, lgl_addr{}, second));
    EXPECT_THAT(LinesOn(locked), ElementsAre(4));

    AddLine(5);
    EraseModeEntities(all);
    EXPECT_THAT(LinesOn(Vars().layers.erased), ElementsAre(5));
    EXPECT_TRUE(IsSound(drawing));
}

}  // namespace
}  // namespace zk::test
