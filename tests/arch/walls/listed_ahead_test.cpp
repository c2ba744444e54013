// The walls, doors and windows whose parts threads record ahead of a regenerate's walk are listed and painted as the
// walk alone lists and paints them, to the bit, also where input stops the walk within an object.
#include "display/listing_ahead.h"

#include <fmt/format.h>

#include <bit>
#include <climits>
#include <string>
#include <vector>

#include "arch/openings/door.h"
#include "arch/openings/window.h"
#include "arch/register.h"
#include "arch/support/placed_opening.h"
#include "arch/walls/new_wall.h"
#include "base/settings/preferences.h"
#include "display/list/display_list.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "engine/support/command_test.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "platform/break_poll.h"

namespace zk::test {
namespace {

using namespace testing;

std::string Exactly(Point p) { return fmt::format("({:a} {:a})", p.x, p.y); }

class ListedAhead : public CommandTest {
protected:
    ListedAhead() {
        RegisterArch();
        ScreenOf(*drawing).Resize(320, 240);
        drawing->Vars().view.zoom = 0.02;
    }

    // Rooms of walls that meet in corners, tees and crossings, with windows, whose parts are lines and markers, and
    // doors, whose swings the walk lists itself; one window is highlighted, which the walk lists itself too.
    void DrawRooms(int rooms) {
        const OpeningSwitches switches{.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
        for (int row = 0; row <= rooms; ++row) {
            for (int column = 0; column < rooms; ++column) {
                const Point along{column * 1000.0, row * 1000.0}, up{row * 1000.0, column * 1000.0};
                ASSERT_TRUE(AddWall(*drawing, {.points = {along, along + Point{1000, 0}}}));
                ASSERT_TRUE(AddWall(*drawing, {.points = {up, up + Point{0, 1000}}}));
                if ((row + column) % 2 == 0) {
                    AddPlacedOpening<TZKWindow>(*drawing, EntityKind::Window, switches, up + Point{0, 300},
                                                up + Point{20, 600});
                } else {
                    AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, switches, along + Point{200, 0},
                                              along + Point{500, 20});
                }
            }
        }
        RebuildChangedArches(*drawing);
        TModeRec search = mode_init(*drawing);
        mode_lyr(search, Scan::AllLayers);
        mode_enttype(search, EntityKind::Window);
        for (TEntityRec& window : Entities(search)) {
            ASSERT_TRUE(ssAdd(SelectionSet::Highlight, window));
            break;
        }
    }

    // Every slot of the display list, with each entity within it, its items and their vertices to the bit, and the
    // picture.
    std::vector<std::string> Redrawn() {
        RedrawAll(*drawing);
        const ZKDispList& list = DisplayListOf(*drawing);
        const ItemStore& store = list.Store();
        std::vector<std::string> seen;
        const auto describe = [&](const auto& self, const DLEntity& entity, std::string& text) -> void {
            text += fmt::format("[{}:{} {} {}{} {}-{} {} {} {} {:a}", entity.addr.page, entity.addr.offset,
                                static_cast<int>(entity.kind), Exactly({entity.extents.left, entity.extents.bottom}),
                                Exactly({entity.extents.right, entity.extents.top}), entity.minScale, entity.maxScale,
                                entity.itemCount, entity.pattern != nullptr, entity.lettersLeftOut, entity.textHeight);
            store.ForEachItem(entity, [&](const DLItem& item) {
                if (item.type == DLItem::Type::Entity) return self(self, store.entities[item.first], text);
                text += fmt::format(" <{} {} {} {} {}", static_cast<int>(item.type), item.mark, item.width, item.colour,
                                    item.count);
                store.ForEachSegment(item, [&](Segment line) { text += Exactly(line.from) + Exactly(line.to); });
                text += ">";
            });
            text += "]";
        };
        for (std::uint32_t slot = 0; slot < list.SlotCount(); ++slot) {
            const std::optional<ListedEntity> listed = list.InSlot(slot);
            std::string text = listed ? fmt::format("{}:{}", listed->addr.page, listed->addr.offset) : "empty";
            if (listed && listed->record) describe(describe, *listed->record, text);
            if (listed && listed->line) text += Exactly(listed->line->from) + Exactly(listed->line->to);
            seen.push_back(text);
        }
        seen.push_back(fmt::format("complete {}", list.IsComplete()));
        std::string pixels;
        for (const Pixel pixel : ScreenOf(*drawing).Picture().Picture().Pixels())
            pixels += fmt::format("{:08x}", std::bit_cast<std::uint32_t>(pixel));
        seen.push_back(pixels);
        return seen;
    }
};

// The first regenerate builds the objects, and notes the order in which the walk meets them; each after it lists them
// from what the threads recorded, on one, two and six threads beside the walk.
TEST_F(ListedAhead, ListWhatTheWalkListsAlone) {
    DrawRooms(12);
    RedrawAll(*drawing);
    std::vector<std::string> alone;
    {
        const ObjectsListedAhead::From never(INT_MAX, 0);
        alone = Redrawn();
    }
    ASSERT_THAT(alone, Contains(HasSubstr("<")));
    for (const int threads : {1, 2, 6}) {
        SCOPED_TRACE(threads);
        const ObjectsListedAhead::From always(1, threads);
        EXPECT_EQ(Redrawn(), alone);
        // The walls and windows but the highlighted one, and none of the doors.
        EXPECT_GT(always.Listed(), 300);
        EXPECT_LT(always.Listed(), 13 * 12 * 2 + 13 * 12 / 2);
    }
}

// Input stops the walk after the part at which it looks: the object listed from a recording keeps only the parts
// before, as the walk would have listed them, and nothing after it is listed.
TEST_F(ListedAhead, StopWhereTheWalkStopsForInput) {
    DrawRooms(8);
    RedrawAll(*drawing);
    const Override often(Prefs().maxEntities, 7);
    for (const int polls : {1, 5, 40, 123}) {
        SCOPED_TRACE(polls);
        const auto interrupted = [&](int threads) {
            const ObjectsListedAhead::From ahead(threads == 0 ? INT_MAX : 1, threads);
            BreakSource::Time now;
            int polled = 0;
            const BreakSource source([&] { return ++polled == polls ? Break::Interrupt : Break::None; },
                                     [&] { return now += BreakPollInterval; });
            std::vector<std::string> seen = Redrawn();
            if (polls >= 40) {
                EXPECT_EQ(ahead.Listed() > 0, threads > 0);
            }
            return seen;
        };
        const std::vector<std::string> alone = interrupted(0);
        EXPECT_EQ(alone.end()[-2], "complete false");
        EXPECT_EQ(interrupted(3), alone);
    }
}

}  // namespace
}  // namespace zk::test
