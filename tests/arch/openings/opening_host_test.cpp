// A door in a wall is drawn in the plan at its wall's base, which it takes from the wall that its edge is
// linked with, and at the drawing's base once it stands in no wall.
#include <vector>

#include "arch/objects/arch_object.h"
#include "arch/openings/door.h"
#include "arch/openings/window.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "engine/support/command_test.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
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

// The walls of two storeys lie on each other in plan: a window clicked on the upper storey's layer, or at its base
// height, goes into the upper wall and stands as far above the lower one as the upper wall does, where it went into
// the wall drawn first.
TEST_F(OpeningHost, WindowsGoIntoTheWallOfTheStoreyOfTheCurrentLayerOrBaseHeight) {
    constexpr double UpperBase = WallBase + 3200;
    const lgl_addr groundLayer = drawing->Vars().layers.current;
    Result<TLayerRec, LayerError> upperLayer = CreateLayer(*drawing);
    ASSERT_TRUE(upperLayer);
    const auto stampOf = [&](const TEntityRec& ent) { return ArchOf(*ent_get(ent.addr))->WallStamp(); };
    const auto addUpperWall = [&](lgl_addr layer) {
        const Override current(drawing->Vars().layers.current, layer);
        const std::optional<TEntityRec> wall =
            AddWall(*drawing, {.points = {{100, 100, UpperBase}, {4000, 100, UpperBase}}, .height = 3200});
        RebuildChangedArches(*drawing);
        return stampOf(*wall);
    };
    struct Placed {
        Stamp wall;
        double z;
    };
    const auto windowIn = [&](lgl_addr layer, double base) {
        const Override current(drawing->Vars().layers.current, layer);
        const Override height(drawing->Vars().z.base, base);
        TZKWindow window(ObjectOrigin{*drawing, EntityKind::Window});
        window.Record() = {.placed = 1, .inWall = 1, .bySill = 1};
        window.AddPoint({400, 171});
        return Placed{window.WallStamp(), window.Points().GetPoint(0).z};
    };
    const Stamp ground = stampOf(*wall_);
    const Stamp upper = addUpperWall(upperLayer->addr);
    const Placed below = windowIn(groundLayer, DrawingBase);
    EXPECT_EQ(below.wall, ground);
    const Placed above = windowIn(upperLayer->addr, DrawingBase);
    EXPECT_EQ(above.wall, upper);
    EXPECT_DOUBLE_EQ(above.z - below.z, UpperBase - WallBase);

    const Stamp upperOnGroundLayer = addUpperWall(groundLayer);
    EXPECT_EQ(windowIn(groundLayer, UpperBase + 10).wall, upperOnGroundLayer);
    EXPECT_EQ(windowIn(groundLayer, UpperBase + 10).z, above.z);
    EXPECT_EQ(windowIn(groundLayer, WallBase).wall, ground);
}
}  // namespace
}  // namespace zk::test
