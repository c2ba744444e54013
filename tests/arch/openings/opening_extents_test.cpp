// A door or window drawn in plan leaves out its 3D and works out its box as a wall does, of the pieces that their
// points bound, and keeps its knobs' cylinders to be walked, so that the first measure after a draw builds nothing
// again and keeps the box of a measured build.
#include <gmock/gmock.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "arch/openings/door.h"
#include "arch/openings/window.h"
#include "arch/register.h"
#include "arch/styles/door_style.h"
#include "arch/styles/window_style.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/walls_ahead.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "engine/support/command_test.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/objects/private_layer.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/styles/style_lists.h"

namespace zk::test {
namespace {

// A style of a door or window.
struct Kind {
    std::string style;
    EntityKind kind;
};

class OpeningExtents : public CommandTest {
protected:
    OpeningExtents() {
        RegisterArch();
        RegisterDisplay();
        ScreenOf(*drawing).Resize(320, 240);
        drawing->Vars().view.zoom = 0.06;
    }

    void AddDoorStyle(std::string name, const std::function<void(TDoorStyleRec&)>& make) {
        auto& style = dynamic_cast<TDoorStyleObj&>(Styles(*drawing).List(EntityKind::Door).GetOrAddStyle(name));
        make(style.record);
        kinds.push_back({name, EntityKind::Door});
    }

    void AddWindowStyle(std::string name, const std::function<void(TWindowStyleRec&)>& make) {
        auto& style = dynamic_cast<TWindowStyleObj&>(Styles(*drawing).List(EntityKind::Window).GetOrAddStyle(name));
        make(style.record);
        kinds.push_back({name, EntityKind::Window});
    }

    // In the wall along x from the point, opened in plan and in 3D.
    template <class Opening>
    void AddOpening(const Kind& kind, Point at) {
        Opening opening(ObjectOrigin{*drawing, kind.kind});
        opening.Record() = {.placed = 1, .inWall = 1, .bySill = 1, .open2d = 60, .open3d = 30};
        opening.SetStyleName(kind.style);
        opening.AddPoint(at + Point{300, 0});
        opening.AddPoint(at + Point{800, -32});
        TEntityRec ent = DbInitEntity(*drawing, kind.kind, opening);
        ASSERT_TRUE(ent_add(ent));
        openings.push_back(ent.addr);
    }

    std::vector<Kind> kinds;
    std::vector<lgl_addr> openings;
};

// Of every type of door and window, with its parts in each shape that they take, drawn in plan by builds one at a time
// and by the shape threads: the first measure after the draw builds nothing again, and every box is the one that a
// measured build keeps, to the bit.
TEST_F(OpeningExtents, AfterADrawAreThoseOfAMeasuredBuildAndBuildNothingAgain) {
    for (int type = 0; type <= static_cast<int>(DoorType::Overhead); ++type) {
        const auto typed = [type](TDoorStyleRec& door) { door.type = DoorType(type); };
        AddDoorStyle(fmt::format("door {}", type), typed);
        AddDoorStyle(fmt::format("door {} without knobs", type), [&](TDoorStyleRec& door) {
            typed(door);
            door.knob.on = false;
        });
        // Knobs that reach beyond all else, whose box only their walk tells.
        AddDoorStyle(fmt::format("door {} with long knobs", type), [&](TDoorStyleRec& door) {
            typed(door);
            door.knob.extension = 600;
        });
    }
    for (int type = 0; type <= static_cast<int>(WindowType::Sliding); ++type) {
        const auto typed = [type](TWindowStyleRec& window) { window.type = WindowType(type); };
        AddWindowStyle(fmt::format("window {}", type), typed);
        AddWindowStyle(fmt::format("window {} with muntins", type), [&](TWindowStyleRec& window) {
            typed(window);
            window.quantity = 2;
            window.muntins.on = true;
            window.muntins.edge = MuntinEdge::Half;
            window.glass.thickness = 0;
        });
        AddWindowStyle(fmt::format("window {} with slabs for muntins", type), [&](TWindowStyleRec& window) {
            typed(window);
            window.muntins.on = true;
            window.muntins.slabs = true;
            window.glass.thickness = 8;
        });
        AddWindowStyle(fmt::format("window {} without a sash", type), [&](TWindowStyleRec& window) {
            typed(window);
            window.sash.on = false;
            window.sill.on = false;
        });
    }
    // A sash whose hole reaches out beyond it, as a style file may have it.
    AddWindowStyle("window with a sash inside out", [](TWindowStyleRec& window) {
        window.sash.width = -400;
        window.glass.on = false;
    });
    for (std::size_t i = 0; i < kinds.size(); ++i)
        ASSERT_TRUE(AddWall(*drawing, {.points = {{0, 100 + 1000.0 * i}, {1200, 100 + 1000.0 * i}}}));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const Point at{0, 100 + 1000.0 * i};
        kinds[i].kind == EntityKind::Door ? AddOpening<TZKDoor>(kinds[i], at) : AddOpening<TZKWindow>(kinds[i], at);
        ASSERT_FALSE(HasFailure());
    }
    RebuildChangedArches(*drawing);

    for (const int workers : {0, 3}) {
        SCOPED_TRACE(workers);
        const WallShapesAheadFrom ahead(workers ? 1 : INT_MAX, workers);
        for (const Handle<TZKEntityObj>& object : ObjectIndex(*drawing).Objects())
            object->ClearGeometry(Clearing::Stale);
        RedrawAll(*drawing);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            SCOPED_TRACE(kinds[i].style);
            const TEntityRec ent = *DbGetEntity(*drawing, openings[i]);
            TZKEntityObj& object = *ObjectOf(ent);
            ASSERT_TRUE(object.HasCurrentGeometry(BuiltParts::Plan));
            EXPECT_TRUE(object.Geometry().Lacks3d());
            EXPECT_TRUE(object.KeepsBoxOfLeftOut());
            const int builds = object.BuildCount();
            const std::optional<Box> afterDraw = ent_extent(ent);
            EXPECT_EQ(object.BuildCount(), builds);

            object.Geometry().extents.reset();
            object.Geometry().leftOutWhole = false;
            const std::optional<Box> built = ent_extent(ent);
            EXPECT_EQ(object.BuildCount(), builds + 1);
            ASSERT_TRUE(afterDraw && built);
            EXPECT_GT(built->max.z, built->min.z);
            EXPECT_EQ(std::memcmp(&*afterDraw, &*built, sizeof(Box)), 0);
        }
    }
}

}  // namespace
}  // namespace zk::test
