// The tool that drags the picked object: the object follows the cursor with it as its next point, and keeps the point
// that is clicked.
#include <gmock/gmock.h>

#include "arch/walls/new_wall.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/selection/sets.h"

namespace zk::test {
namespace {

TEST(DragObjectTool, TheClickedPointBecomesThePickedObjectsNextPoint) {
    Driver app;
    const std::optional<TEntityRec> wall = AddWall(CurrentDrawing(), {.points = {{0, 0}, {200 * 32, 0}}});
    ASSERT_TRUE(wall);
    app.Settle();
    const std::string root = app.MenuTitle();

    app.Code(CodeOf(tool::DragObject));
    EXPECT_EQ(app.MenuTitle(), root) << "with nothing picked, nothing is dragged";

    ssClear(SelectionSet::Picked);
    TEntityRec picked = *ent_get(wall->addr);
    ASSERT_TRUE(ssAdd(SelectionSet::Picked, picked));
    app.Code(CodeOf(tool::DragObject));
    EXPECT_NE(app.MenuTitle(), root);
    app.Pick({200, 100});
    EXPECT_EQ(app.MenuTitle(), root);

    const TEntityRec dragged = *ent_get(wall->addr);
    TZDRKPointList& points = ObjectOf(dragged)->Points();
    ASSERT_EQ(points.Count(), 3);
    EXPECT_NEAR(points.GetPoint(2).x, 200 * 32, 1e-6);
    EXPECT_NEAR(points.GetPoint(2).y, 100 * 32, 1e-6);

    app.Undo();
    EXPECT_EQ(ObjectOf(*ent_get(wall->addr))->Points().Count(), 2) << "one step of the journal";
}

}  // namespace
}  // namespace zk::test
