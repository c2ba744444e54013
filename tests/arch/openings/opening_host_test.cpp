// A door in a wall is drawn in the plan at its wall's base, which it takes from the wall that its edge is
// linked with, and at the drawing's base once it stands in no wall.
#include <vector>

#include "arch/objects/arch_object.h"
#include "arch/openings/door.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "engine/support/command_test.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/private_layer.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

constexpr double WallBase = 480, DrawingBase = 96;

class OpeningHost : public CommandTest {
protected:
    OpeningHost() {
        RegisterArch();
        RegisterDisplay();
        ScreenOf(*drawing).Resize(400, 300);
        drawing->Vars().z.base = DrawingBase;
        wall_ = AddWall(*drawing, {.points = {{100, 100, WallBase}, {4000, 100, WallBase}}, .height = 3200});
        EXPECT_TRUE(wall_);
        RebuildChangedArches(*drawing);
    }

    // Placed by two clicks near a face of the wall, as the commands place them.
    template <class Opening>
    TEntityRec Add(EntityKind kind, double from, double to) {
        Opening opening(ObjectOrigin{*drawing, kind});
        opening.Record() = {.placed = 1, .inWall = 1, .bySill = 1};
        opening.AddPoint({from, 171});
        opening.AddPoint({to, 180});
        EXPECT_EQ(opening.Points().Count(), PointsInWall);
        TEntityRec ent = DbInitEntity(*drawing, kind, opening);
        EXPECT_TRUE(ent_add(ent));
        RebuildChangedArches(*drawing);
        return ent;
    }

    // The heights of the plan lines that the build generated.
    std::vector<double> PlanLineHeights(const TEntityRec& opening) {
        RebuildChangedArches(*drawing);
        RedrawAll(*drawing);
        const std::optional<TEntityRec> ent = ent_get(opening.addr);
        TZKEntityObj* object = ent ? ObjectOf(*ent) : nullptr;
        if (!object) return {};
        std::vector<double> heights;
        TEntityRec part;
        for (std::size_t i = 0; i < object->Geometry().Count(); ++i) {
            if (object->Geometry().Read(i, part) && part.kind == EntityKind::Line) {
                heights.push_back(part.line.from.z);
                heights.push_back(part.line.to.z);
            }
        }
        return heights;
    }

    std::optional<TEntityRec> wall_;
};

TEST_F(OpeningHost, DoorsStandAtTheBaseOfTheirWallAndAtTheDrawingsWithoutOne) {
    const TEntityRec door = Add<TZKDoor>(EntityKind::Door, 400, 600);
    const TEntityRec otherDoor = Add<TZKDoor>(EntityKind::Door, 2000, 2200);
    for (const TEntityRec& opening : {door, otherDoor}) {
        const std::vector<double> heights = PlanLineHeights(opening);
        ASSERT_FALSE(heights.empty());
        EXPECT_THAT(heights, testing::Each(WallBase));
    }

    ASSERT_TRUE(ent_del(*wall_));
    for (const TEntityRec& opening : {door, otherDoor}) {
        const std::vector<double> heights = PlanLineHeights(opening);
        ASSERT_FALSE(heights.empty());
        EXPECT_THAT(heights, testing::Each(DrawingBase));
    }
}

// Loose once their wall has gone, they wait for the next one: a wall drawn under them takes them in, and one drawn
// elsewhere leaves them loose.
TEST_F(OpeningHost, DoorsLeftByTheirWallAreTakenInByTheNextWallDrawnUnderThem) {
    const TEntityRec door = Add<TZKDoor>(EntityKind::Door, 400, 600);
    const TEntityRec otherDoor = Add<TZKDoor>(EntityKind::Door, 2000, 2200);
    ASSERT_TRUE(ent_del(*wall_));
    RebuildChangedArches(*drawing);
    const auto associated = [&](const TEntityRec& opening) {
        const std::optional<TEntityRec> ent = ent_get(opening.addr);
        const TZKArch* object = ent ? ArchOf(*ent) : nullptr;
        return object && object->IsAssociated();
    };
    ASSERT_FALSE(associated(door));

    ASSERT_TRUE(AddWall(*drawing, {.points = {{100, 4000, WallBase}, {4000, 4000, WallBase}}, .height = 3200}));
    RebuildChangedArches(*drawing);
    EXPECT_FALSE(associated(door));
    EXPECT_FALSE(associated(otherDoor));

    ASSERT_TRUE(AddWall(*drawing, {.points = {{100, 100, WallBase}, {4000, 100, WallBase}}, .height = 3200}));
    RebuildChangedArches(*drawing);
    for (const TEntityRec& opening : {door, otherDoor}) {
        EXPECT_TRUE(associated(opening));
        EXPECT_THAT(PlanLineHeights(opening),
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(WallBase)));
    }
}

}  // namespace
}  // namespace zk::test
