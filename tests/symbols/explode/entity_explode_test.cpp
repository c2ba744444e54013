/*
 * Explodes a closed polyline with height in two fill modes and looks at the kinds of entity left
 * in the drawing. Both modes run in one test and one drawing, so each pass has to clear away its
 * results before the next.
 */
#include "symbols/explode/entity_explode.h"

#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/support/figures.h"
#include "kernel/support/test_drawing.h"

namespace zk {
namespace {

using testing::Each;
using testing::Not;

class FillExplode : public test::DrawingTest {
protected:
    // A square of polyline that stands 96 units high.
    lgl_addr Block() {
        TEntityRec square = test::ChainFigure({{{0, 0, 0}}, {{100, 0, 0}}, {{100, 100, 0}}, {{0, 100, 0}}});
        square.polyline.closed = true;
        square.polyline.heightZ = 96;
        square.polyline.surface = true;
        return test::Added(square).addr;
    }

    std::vector<EntityKind> Kinds() {
        TModeRec mode = mode_init(drawing);
        mode_lyr(mode, Scan::AllLayers);
        std::vector<EntityKind> kinds;
        for (const TEntityRec& ent : Entities(mode)) kinds.push_back(ent.kind);
        return kinds;
    }
};

// Fills to triangles give a polyline with height as slabs; fills to polygons give its faces.
TEST_F(FillExplode, GivesAPolylineWithHeightAsSlabsOnlyInTriangleMode) {
    for (const ExplodeMode mode : {ExplodeMode::Triangles, ExplodeMode::Polygons}) {
        const lgl_addr block = Block();
        // A new run for each mode starts the counter at zero, so one polyline must give exactly 1.
        ExplodeRun run;
        ExplodeTextsAndFills(mode, {block}, run);
        EXPECT_EQ(run.polylinesTessellated, 1);
        const std::vector<EntityKind> kinds = Kinds();
        // Each() also holds for an empty list, so without this check an explosion that left
        // nothing would pass.
        ASSERT_FALSE(kinds.empty());
        if (mode == ExplodeMode::Triangles) {
            EXPECT_THAT(kinds, Each(EntityKind::Slab));
        } else {
            EXPECT_THAT(kinds, Each(Not(EntityKind::Slab)));
        }
        // Whatever this pass left is deleted, or the slabs of the first mode would be counted
        // among the faces of the second.
        for (TEntityRec ent : Entities([&] {
                 TModeRec all = mode_init(drawing);
                 mode_lyr(all, Scan::AllLayers);
                 return all;
             }())) {
            (void)ent_del(ent);
        }
    }
}

}  // namespace
}  // namespace zk
