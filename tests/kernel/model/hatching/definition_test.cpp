#include "kernel/model/hatching/definition.h"

#include "base/scoped.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/entity_hooks.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

// A wall that the store no longer takes back, as one whose length its editing has made nothing: its hatch can be
// neither taken off nor laid, and what it holds stays whole.
TEST_F(DrawingTest, AHatchDefinitionStaysOnAnEntityThatCannotBeWrittenBack) {
    EntityHooks& hooks = EntityFloorHooks();
    TEntityRec wall = InitEntity(EntityKind::Wall);
    {
        const Override accepted(hooks.objectHasLength, [](const TEntityRec&) { return true; });
        ASSERT_TRUE(ent_add(wall));
        ASSERT_TRUE(StoreHatchDefinition(wall, {.pattern = "brick"}, 0));
    }
    const Override refused(hooks.objectHasLength, [](const TEntityRec&) { return false; });

    EXPECT_FALSE(RemoveHatchDefinition(wall));
    EXPECT_FALSE(StoreHatchDefinition(wall, {.pattern = "sand"}, 0));
    EXPECT_FALSE(ReplaceHatchDefinition(wall, {.pattern = "sand"}, Redraw::No));
    EXPECT_TRUE(IsSound(drawing));
    const std::optional<THatchDefRec> kept = GetHatchDefinition(DbGetEntityOrFail(drawing, wall.addr));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->pattern.view(), "brick");
}

}  // namespace
}  // namespace zk::test
