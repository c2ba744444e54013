/*
 * Feeds an entity capture with drawn segments, polygons and marks, and reads the drawing back to
 * see what was stored. One capture serves a whole test, so its count and its stopped state build
 * up over the calls. Stored() walks the drawing by itself, which sets the capture's own count
 * against what really lies there.
 */
#include "macro/builtins/entity_capture.h"

#include <gmock/gmock.h>

#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

using test::DrawingTest;

class MacroCapture : public DrawingTest {
protected:
    std::vector<TEntityRec> Stored() {
        std::vector<TEntityRec> found;
        TModeRec all = mode_init(*drawing);
        for (lgl_addr at = ent_first(all); at;) {
            TEntityRec ent = GetEntityOrFail(at);
            at = ent_next(ent, all);
            found.push_back(ent);
        }
        return found;
    }

    EntityCapture capture{*drawing, Vars().layers.current, Vars().style};
    DrawPipe pipe;
    const Matrix shift = settran({100, 0, 0});
};

TEST_F(MacroCapture, MakesTransformedLinesAndPolygons) {
    capture.AddSegment(pipe, {0, 0, 0}, {10, 0, 0}, shift, Vars().style, DrawMode::Draw, *drawing);
    TEntityRec source = DbInitEntity(*drawing, EntityKind::Polygon);
    source.polygon.count = 4;
    // Fills more vertices than the count of 4 covers. Vertex 3 is (3, 1), which the shift by 100
    // takes to (103, 1).
    for (int i = 0; i < 36; ++i) source.polygon.vertices[i] = {double(i), 1, 0};
    capture.AddPolygon(pipe, GeneratedPolygon{source, source, shift});
    // A mark makes no entity: the count below stays at the line and the polygon.
    capture.AddMark(pipe, {5, 5, 0}, MarkStyle::Cross, shift, Vars().style, DrawMode::Draw);

    const std::vector<TEntityRec> made = Stored();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(capture.Count(), 2);
    EXPECT_EQ(made[0].kind, EntityKind::Line3d);
    EXPECT_EQ(made[0].line.to, (Point{110, 0, 0}));
    EXPECT_EQ(made[1].kind, EntityKind::Polygon);
    EXPECT_EQ(made[1].polygon.count, 4);
    EXPECT_EQ(made[1].polygon.vertices[3], (Point{103, 1, 0}));
}

TEST_F(MacroCapture, StopsAtTheFirstEntityThatCannotBeAdded) {
    capture.AddSegment(pipe, {0, 0, 0}, {10, 0, 0}, {}, Vars().style, DrawMode::Draw, *drawing);
    ASSERT_TRUE(DbLockLayer(*drawing, Vars().layers.current));
    capture.AddSegment(pipe, {0, 0, 0}, {20, 0, 0}, {}, Vars().style, DrawMode::Draw, *drawing);
    ASSERT_TRUE(DbUnlockLayer(*drawing, Vars().layers.current));
    // The layer is open again here, so this line could be stored. What keeps it out is the stop
    // left by the failed call before it.
    capture.AddSegment(pipe, {0, 0, 0}, {30, 0, 0}, {}, Vars().style, DrawMode::Draw, *drawing);
    EXPECT_TRUE(capture.Stopped());
    EXPECT_EQ(capture.Count(), 1);
    EXPECT_EQ(Stored().size(), 1u);
}

}  // namespace
}  // namespace zk
