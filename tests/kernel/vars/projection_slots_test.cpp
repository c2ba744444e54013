/*
 * Checks which slots of the saved view flags are written and read for a projection kind.
 */
#include "kernel/vars/projection_slots.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

TEST(ProjectionSlots, SideViewsWriteTheParallelSlotButNeverNeedSettingUp) {
    using enum ProjectionKind;
    SavedViewVars views{.notSetUp = {}};
    // Three kinds are set to true, yet one slot of four ends up set and Left still reads false.
    for (const ProjectionKind kind : {Left, Isometric, ProjectionKind{-1}}) SetViewKindFlag(views, kind, true);

    EXPECT_THAT(views.notSetUp, testing::ElementsAre(false, true, false, false));
    EXPECT_TRUE(GetViewKindFlag(views, Parallel));
    EXPECT_FALSE(GetViewKindFlag(views, Left));
    EXPECT_TRUE(GetViewKindFlag(views, Isometric));
}

}  // namespace
}  // namespace zk
