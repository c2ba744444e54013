// Doors and windows that move with their walls follow the move instead of being built again, and give what a build
// would; any other edit that reaches them has them built.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "arch/openings/door.h"
#include "arch/openings/window.h"
#include "arch/register.h"
#include "arch/styles/door_style.h"
#include "arch/styles/wall_style.h"
#include "arch/support/generated.h"
#include "arch/support/placed_opening.h"
#include "arch/walls/new_wall.h"
#include "display/list/display_list.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "engine/selection/copy_batch.h"
#include "engine/selection/editing.h"
#include "engine/support/command_test.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// Every entity in the display list, by its address, with its segments to the bit, in the order of the addresses.
std::vector<std::string> ListedIn(Drawing& drawing) {
    const ZKDispList& list = DisplayListOf(drawing);
    std::vector<std::string> listed;
    for (std::uint32_t slot = 0; slot < list.SlotCount(); ++slot) {
        const std::optional<ListedEntity> entity = list.InSlot(slot);
        if (!entity) continue;
        std::string& text = listed.emplace_back(fmt::format("{}/{}:", entity->addr.page, entity->addr.offset));
        list.ForEachSegment(*entity, nullptr, [&](DLItem::Type type, Segment s) {
            text += fmt::format(" {} {:a} {:a} {:a} {:a}", static_cast<int>(type), s.from.x, s.from.y, s.to.x, s.to.y);
        });
    }
    std::ranges::sort(listed);
    return listed;
}

// What the drawing shows, three ways: what each object generated, the display list and the picture.
struct Shown {
    std::vector<std::string> generated;
    std::vector<std::string> listed;
    std::vector<Pixel> picture;
};

class OpeningFollow : public CommandTest {
protected:
    OpeningFollow() {
        RegisterArch();
        RegisterDisplay();
        ScreenOf(*drawing).Resize(400, 300);
        drawing->Vars().view.originX = -1500;
        drawing->Vars().view.originY = -1500;
        drawing->Vars().view.zoom = 0.08;
    }

    // Two rooms with a wall across; two doors in the south wall, one in the wall across, and a window in each of the
    // north and east walls. The openings are the last five entities. At the width of their styles only the first door
    // is fitted into its wall: the others reach past the ends of theirs.
    void AddPlan() {
        for (const Segment& side :
             {Segment{{100, 100}, {2000, 100}}, Segment{{2000, 100}, {2000, 1500}}, Segment{{2000, 1500}, {100, 1500}},
              Segment{{100, 1500}, {100, 100}}, Segment{{1000, 100}, {1000, 1500}}})
            ASSERT_TRUE(AddWall(*drawing, {.points = {side.from, side.to}}));
        const OpeningSwitches door{.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
        const OpeningSwitches window{.placed = 1, .inWall = 1, .bySill = 1, .open2d = 50};
        AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, door, {300, 100}, {500, 68});
        AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, door, {1300, 100}, {1500, 132});
        AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, door, {1000, 600}, {1000, 800});
        AddPlacedOpening<TZKWindow>(*drawing, EntityKind::Window, window, {1300, 1500}, {1700, 1532});
        AddPlacedOpening<TZKWindow>(*drawing, EntityKind::Window, window, {2000, 500}, {2000, 900});
        // Shown in 3D as well, every object is built with its model from now on.
        for (const TEntityRec& ent : Entities(mode_init(*drawing))) ObjectOf(ent)->Show3d();
        Rebuilt();
        Step();
    }

    void Step() { drawing->Journal().PlaceStopPoint(); }

    // As the program shows it once it waits again, with the display list as a redraw of what stands lists it.
    Shown Show() {
        Shown shown{.generated = ShownIn(*drawing)};
        RepairPicture(*drawing);
        const auto pixels = ScreenOf(*drawing).Frame().Pixels();
        shown.picture.assign(pixels.begin(), pixels.end());
        RedrawAll(*drawing);
        shown.listed = ListedIn(*drawing);
        return shown;
    }

    // What a build of everything gives, with the display list and the picture made afresh.
    Shown Rebuilt() {
        RegenerateAndRedraw(*drawing);
        return Show();
    }

    std::vector<lgl_addr> Addresses() { return SelectedAddresses(mode_init(*drawing)); }

    // How many times each opening has been built, in the order of their entities.
    std::vector<int> OpeningBuilds() {
        std::vector<int> builds;
        for (const TEntityRec& ent : Entities(mode_init(*drawing))) {
            if (IsOneOf(ent.kind, EntityKind::Door, EntityKind::Window)) builds.push_back(ObjectOf(ent)->BuildCount());
        }
        return builds;
    }
};

// The objects, or the entities in the display list, that differ, by their places.
std::vector<std::size_t> Differing(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) places.push_back(i);
    }
    return places;
}

// What the openings generated, the last five objects.
std::vector<std::string> OfOpenings(const std::vector<std::string>& generated) {
    return {generated.end() - std::min<std::ptrdiff_t>(5, std::ssize(generated)), generated.end()};
}

void ExpectSame(const Shown& shown, const Shown& expected, const std::string& when, bool walls = true) {
    if (!walls) {
        EXPECT_THAT(Differing(OfOpenings(shown.generated), OfOpenings(expected.generated)), IsEmpty())
            << when << ": the openings that differ";
        return;
    }
    EXPECT_THAT(Differing(shown.generated, expected.generated), IsEmpty()) << when << ": the objects that differ";
    EXPECT_THAT(Differing(shown.listed, expected.listed), IsEmpty()) << when << ": the listed entities that differ";
    EXPECT_TRUE(shown.picture == expected.picture) << when << ": the pictures differ";
}

// What becomes of an opening at an edit: built again, moved where it stands, or either, as long as it shows what a
// build shows.
enum class Then { Built, Moved, Either };

// An edit of the plan, and what becomes of each of the five openings at the edit, and at its undo and its redo.
struct Case {
    const char* name;
    std::function<void(Drawing&, const std::vector<lgl_addr>&)> edit;
    std::vector<Then> atEdit;
    std::vector<Then> atUndoAndRedo;
    // Whether the walls, and so the display list and the picture, show what a build shows as well.
    bool wallsAsBuilt = true;
};

constexpr int FirstOpening = 5;
constexpr Then B = Then::Built, M = Then::Moved, E = Then::Either;
const std::vector<Then> AllBuilt(5, B), AllMoved(5, M);

void MoveAll(Point by) { EXPECT_EQ(TransformSelection(mode_init(), Translation(by)), 10); }

TDoorStyleRec& DoorStyle(Drawing& drawing, lgl_addr door) {
    auto* style = dynamic_cast<TDoorStyleObj*>(
        Styles(drawing).List(EntityKind::Door).Find(ArchOf(*DbGetEntity(drawing, door))->GetStyleName()));
    EXPECT_TRUE(style);
    return style->record;
}

const std::vector<Case> Cases{
    {"the whole plan on the grid",
     [](Drawing&, const std::vector<lgl_addr>&) {
         MoveAll({512, 64});
     },
     AllMoved, AllMoved},
    {"the whole plan off the grid",
     [](Drawing&, const std::vector<lgl_addr>&) {
         MoveAll({100.3, -7.1});
     },
     AllBuilt, AllBuilt},
    {"the whole plan mirrored",
     [](Drawing&, const std::vector<lgl_addr>&) {
         EXPECT_EQ(TransformSelection(mode_init(), Enlargement({1000, 800, 0}, {-1, 1, 1})), 10);
     },
     AllBuilt, AllBuilt},
    {"the whole plan scaled",
     [](Drawing&, const std::vector<lgl_addr>&) {
         EXPECT_EQ(TransformSelection(mode_init(), Enlargement({0, 0, 0}, {2, 2, 1})), 10);
     },
     AllBuilt, AllBuilt},
    {"the whole plan scaled off the grid",
     [](Drawing&, const std::vector<lgl_addr>&) {
         EXPECT_EQ(TransformSelection(mode_init(), Enlargement({123.4, 56.7, 0}, {1.37, 1.37, 1})), 10);
     },
     AllBuilt, AllBuilt},
    // The west wall and the wall across are scaled, which moves the tee of the wall across along the south wall under
    // the first door, which reaches past it: the door's edges and the wall's, split together where the tee stood, are
    // merged together once it has gone.
    {"the west room scaled under a wide door",
     [](Drawing&, const std::vector<lgl_addr>&) {
         TModeRec west = mode_init();
         mode_box_pt(west, {0, 0}, {1100, 1600});
         EXPECT_EQ(TransformSelection(west, Enlargement({100, 100, 0}, {1.37, 1.37, 1})), 2);
     },
     {E, E, E, E, E},
     {E, E, E, E, E}},
    {"the whole plan turned square",
     [](Drawing&, const std::vector<lgl_addr>&) {
         EXPECT_EQ(TransformSelection(mode_init(), Rotation({1000, 800, 0}, std::numbers::pi / 2)), 10);
     },
     AllBuilt, AllBuilt},
    // The south wall slides along itself: its doors stay, and the walls that meet it join it again.
    {"a wall moved alone under its doors",
     [](Drawing&, const std::vector<lgl_addr>& at) {
         ASSERT_TRUE(Modify(at[0], [](TEntityRec& ent) { MoveEntity(ent, {-64, 0}); }));
     },
     {B, B, E, E, E},
     {E, E, E, E, E}},
    // The door goes across its wall, which fits it back into the wall's faces where it stood.
    {"a door moved alone across its wall",
     [](Drawing&, const std::vector<lgl_addr>& at) {
         ASSERT_TRUE(Modify(at[FirstOpening], [](TEntityRec& ent) { MoveEntity(ent, {0, 16}); }));
     },
     {B, M, M, M, M},
     {B, M, M, M, M}},
    // The style changes where no undo reaches: the doors built with it at the move follow its undo and redo.
    {"the door style widened, then the whole plan moved",
     [](Drawing& drawing, const std::vector<lgl_addr>& at) {
         DoorStyle(drawing, at[FirstOpening]).casing.jamb.width += 32;
         MoveAll({512, 64});
     },
     {B, B, B, M, M},
     AllMoved},
    // Only the first door is fitted into its wall, and takes its frame from the wall's faces: at the width of their
    // styles, the other four reach past the ends of their walls, which keeps them out of the walls, and they keep the
    // frames that they were placed with.
    {"the wall style thickened, then the whole plan moved",
     [](Drawing& drawing, const std::vector<lgl_addr>& at) {
         WallOf(*DbGetEntity(drawing, at[0]))->WallStyle().LineAt(1).offset += 32;
         MoveAll({512, 64});
     },
     {B, E, E, E, E},
     {E, E, E, E, E}},
};

// Each edit, its undo and its redo show what a build of everything shows: what every object generated, the display
// list and the picture, to the bit. An opening that the edit did not move with its wall and its wall's neighbours is
// built again each time; those that moved with them are moved where they stand.
class OpeningEdits : public OpeningFollow, public WithParamInterface<Case> {};

TEST_P(OpeningEdits, ShowWhatABuildShowsAndBuildOnlyWhatDidNotMoveWithItsWall) {
    const Case& test = GetParam();
    AddPlan();
    const std::vector<lgl_addr> at = Addresses();
    ASSERT_THAT(at, SizeIs(10));
    const Shown before = Show();
    std::vector<int> builds = OpeningBuilds();
    // What became of each since the last look: a follow moves what the build left, where it stands.
    const auto expectThen = [&](const std::vector<Then>& expected, const char* step) {
        const std::vector<int> now = OpeningBuilds();
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (expected[i] == Then::Either) continue;
            EXPECT_EQ(now[i] > builds[i], expected[i] == Then::Built) << "opening " << i << " at " << step;
        }
        builds = now;
    };

    test.edit(*drawing, at);
    Step();
    const Shown edited = Show();

    expectThen(test.atEdit, "the edit");
    drawing->Journal().Undo();
    const Shown undone = Show();
    expectThen(test.atUndoAndRedo, "the undo");
    drawing->Journal().Redo();
    const Shown redone = Show();
    expectThen(test.atUndoAndRedo, "the redo");

    const bool walls = test.wallsAsBuilt;
    ExpectSame(redone, Rebuilt(), "the redo", walls);
    drawing->Journal().Undo();
    ExpectSame(Show(), Rebuilt(), "the undo", walls);
    ExpectSame(undone, Show(), "the undo rebuilt", walls);
    drawing->Journal().Redo();
    ExpectSame(Show(), edited, "the edit", walls);
    ExpectSame(Rebuilt(), edited, "the edit rebuilt", walls);
}

// The markers that an opening hides are drawn in the background's colour: a follow of a move after the background
// changed would keep them in the colour that they were made in, which a build no longer gives.
TEST_F(OpeningFollow, IsBuiltAgainWhereItsHiddenMarkersHaveAnotherBackgroundSinceItsBuild) {
    const Palette kept = ThePalette();
    const Finally putBack([&] { ThePalette() = kept; });
    for (std::uint8_t i = 1; i < 16; ++i) ThePalette().SetPaletteColor(i, {200, std::uint8_t(16 * i), 0});
    SetScreenBackground(ThePalette().GetColorRGB(3));
    AddPlan();
    // As the settings show another background: the view is drawn again, and nothing is built.
    SetScreenBackground(ThePalette().GetColorRGB(9));
    UpdateDisplay(*drawing, UpdatePanes | UpdateView);
    const std::vector<int> builds = OpeningBuilds();

    MoveAll({512, 64});
    Step();
    const Shown moved = Show();
    const std::vector<int> after = OpeningBuilds();
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_GT(after[i], builds[i]) << "opening " << i;
    ExpectSame(moved, Rebuilt(), "the move");
    drawing->Journal().Undo();
    ExpectSame(Show(), Rebuilt(), "the undo");
}

// As in "the west room scaled under a wide door", with a door that runs against the south wall: its pieces are merged
// the other way round.
TEST_F(OpeningFollow, MergesAWideDoorThatRunsAgainstItsWallWhereATeeHasLeftIt) {
    for (const Segment& side :
         {Segment{{100, 100}, {2000, 100}}, Segment{{2000, 100}, {2000, 1500}}, Segment{{2000, 1500}, {100, 1500}},
          Segment{{100, 1500}, {100, 100}}, Segment{{1000, 100}, {1000, 1500}}})
        ASSERT_TRUE(AddWall(*drawing, {.points = {side.from, side.to}}));
    const OpeningSwitches door{.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
    AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, door, {1600, 100}, {300, 68});
    Rebuilt();
    Step();

    TModeRec west = mode_init();
    mode_box_pt(west, {0, 0}, {1100, 1600});
    EXPECT_EQ(TransformSelection(west, Enlargement({100, 100, 0}, {1.37, 1.37, 1})), 2);
    Step();
    const Shown edited = Show();
    ExpectSame(edited, Rebuilt(), "the edit");
    drawing->Journal().Undo();
    const Shown undone = Show();
    ExpectSame(undone, Rebuilt(), "the undo");
}

INSTANTIATE_TEST_SUITE_P(Openings, OpeningEdits, ValuesIn(Cases), [](const TestParamInfo<Case>& info) {
    std::string name;
    bool upper = true;
    for (const char c : std::string(info.param.name)) {
        if (c == ' ') {
            upper = true;
            continue;
        }
        if (std::isalnum(static_cast<unsigned char>(c))) name += upper ? static_cast<char>(std::toupper(c)) : c;
        upper = false;
    }
    return name;
});

}  // namespace
}  // namespace zk::test
