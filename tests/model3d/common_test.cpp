// What every modelling tool shares: picks in the plane of a parallel view, and adding as a tool does.
#include "engine/prompts/view_plane.h"
#include "engine/support/command_test.h"
#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/views/view.h"
#include "model3d/common/add_solid.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

class ModelCommon : public CommandTest {
protected:
    ModelCommon() {
        ViewMatrices& matrices = CurrentMatrices(*drawing);
        // The turn and the shift together tell points from directions: a picked point takes both
        // on the way back, while the vector (0, 0, 5) is only turned, to (0, 5, 0).
        matrices.full = setrotate(HalfPi, Axis::X) * settran({10, 0, 0});
        matrices.inverse = *matinvert(matrices.full);
    }
};

TEST_F(ModelCommon, OnlyTheParallelViewsTakePicksThroughTheInverseView) {
    using enum ProjectionKind;
    const Point picked{100, 50, 0};
    const Point inWorld = xform_pnt(picked, CurrentMatrices(*drawing).inverse);
    // If the view left the point where it was, the two outcomes compared below would look the
    // same.
    ASSERT_THAT(inWorld, Not(IsPoint(picked)));
    for (const ProjectionKind kind : {Plan, Parallel, Oblique, Perspective, Isometric, Right, Left, Front, Back}) {
        Vars().view.projection = kind;
        const bool parallel = kind == Parallel || kind == Right || kind == Left || kind == Front || kind == Back;
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(PicksInViewPlane(), parallel);
        EXPECT_THAT(FromViewPlane(picked), IsPoint(parallel ? inWorld : picked));
        EXPECT_THAT(VectorFromViewPlane({0, 0, 5}), IsPoint(parallel ? Point{0, 5, 0} : Point{0, 0, 5}));
        EXPECT_THAT(mat_origin(PlacementFromViewPlane(settran(picked))), IsPoint(parallel ? inWorld : picked));
    }
}

TEST_F(ModelCommon, AddingMakesAGroupOfItsOwnUnlessAChainGoesOn) {
    TEntityRec first = InitEntity(EntityKind::Line3d);
    first.line = {{0, 0, 0}, {10, 0, 0}};
    // Copied before the first line is added, so the second takes no address over from it.
    TEntityRec second = first;
    ASSERT_TRUE(AddSolid(first, {.closeGroup = false}));
    EXPECT_FALSE(DbIsGroupEnd(*drawing, first.addr));
    // By default the chain does not go on: the open group ends with the first line and the second
    // makes a group of its own, so both are ends.
    ASSERT_TRUE(AddSolid(second));
    EXPECT_TRUE(DbIsGroupEnd(*drawing, first.addr));
    EXPECT_TRUE(DbIsGroupEnd(*drawing, second.addr));
}

TEST_F(ModelCommon, ALockedLayerRefusesAndNothingIsAdded) {
    ASSERT_TRUE(DbLockLayer(*drawing, Vars().layers.current));
    TEntityRec ent = InitEntity(EntityKind::Line3d);
    ent.line = {{0, 0, 0}, {10, 0, 0}};
    // Tells the fixture that the coming failure is wanted, so it is set before the call.
    failureExpected = true;
    EXPECT_FALSE(AddSolid(ent));
    EXPECT_THAT(AllEntities(), IsEmpty());
}

}  // namespace
}  // namespace zk::test
