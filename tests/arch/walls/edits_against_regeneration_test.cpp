// What each edit of a plan of some 150 walls leaves on the screen is what a regeneration of the same drawing
// draws, with the walls' shapes and lists made on the threads or by the walk alone, and what the drawing saved and
// opened again draws.
#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "arch/commands/walls_menu.h"
#include "arch/network/edge_network.h"
#include "arch/openings/door.h"
#include "arch/openings/window.h"
#include "arch/register.h"
#include "arch/styles/door_style.h"
#include "arch/styles/wall_style.h"
#include "arch/support/placed_opening.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/walls_ahead.h"
#include "display/draw_entity.h"
#include "display/list/display_list.h"
#include "display/listing_ahead.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "engine/selection/copy_batch.h"
#include "engine/selection/editing.h"
#include "engine/support/command_test.h"
#include "kernel/journal/journal.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/search/search.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/records/events.h"

namespace zk::test {
namespace {

using namespace testing;

std::string Exactly(Point p) { return fmt::format("({:a} {:a})", p.x, p.y); }

// To a part in a trillion: a wall that an edit moved keeps what its build gave, moved, which may differ in the last bit
// from what a build where it stands gives.
std::string Nearly(Point p) { return fmt::format("({:.12g} {:.12g})", p.x, p.y); }

// The screen: every object that the display list holds, by its address, with its items, and the picture.
struct Screen {
    std::vector<std::string> listed;
    std::vector<Pixel> picture;
    bool complete = false;
};

class EditsAgainstRegeneration : public CommandTest {
protected:
    static constexpr int Rooms = 13;

    EditsAgainstRegeneration() {
        RegisterArch();
        Show();
    }

    // Every regeneration works the walls' shapes out, and lists what it built, on threads beside the walk, as one of a
    // larger plan does.
    const WallShapesAheadFrom ahead_{1};
    const ObjectsListedAhead::From listedAhead_{1, 6};

    // A screen whose colours tell the pens apart.
    void Show() {
        RegisterDisplay();
        for (std::uint8_t i = 1; i < 16; ++i) ThePalette().SetPaletteColor(i, {200, std::uint8_t(16 * i), 0});
        SetScreenBackground({0, 0, 40});
        ScreenOf(*drawing).Resize(640, 480);
        CurrentViewVars& view = drawing->Vars().view;
        view.scaleIndex = 0;
        view.originX = -500;
        view.originY = -500;
        view.zoom = 0.034;
    }

    // A grid of rooms whose walls run one to three rooms long, with some left out, so that the walls meet in corners,
    // tees and crossings, some of them curved, in two styles and on two layers, with doors and windows in a third of
    // them.
    void DrawPlan(unsigned seed) {
        std::mt19937 random(seed);
        const auto chance = [&](unsigned percent) { return random() % 100 < percent; };
        TStyleStringList& styles = Styles(*drawing).List(EntityKind::Wall);
        std::string thick = "Thick";
        dynamic_cast<TWallStyleObj&>(styles.GetOrAddStyle(thick)).SetNLines(3);
        const lgl_addr first = drawing->Vars().layers.current;
        Result<TLayerRec, LayerError> made = CreateLayer(*drawing);
        ASSERT_TRUE(made);
        const lgl_addr second = made->addr;
        const OpeningSwitches switches{.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
        for (const bool across : {true, false}) {
            for (int line = 0; line <= Rooms; ++line) {
                for (int start = 0; start < Rooms;) {
                    const int rooms = std::min<int>(Rooms - start, 1 + static_cast<int>(random() % 3));
                    const bool present = chance(85);
                    const Point direction = across ? Point{1, 0} : Point{0, 1};
                    const Point from =
                        across ? Point{start * 1000.0, line * 1000.0} : Point{line * 1000.0, start * 1000.0};
                    const double length = rooms * 1000.0;
                    start += rooms;
                    const bool onSecond = chance(20);
                    WallSpec wall{.points = {from, from + direction * length}};
                    if (chance(8)) wall.bulges = {chance(50) ? 0.2 : -0.2};
                    if (chance(25)) wall.style = thick;
                    const bool opening = wall.bulges.empty() && chance(33);
                    const double at = 100.0 + static_cast<double>(random() % static_cast<unsigned>(length - 700));
                    const bool door = chance(50);
                    if (!present) continue;
                    if (across) runs_.push_back(wall.points);
                    drawing->Vars().layers.current = onSecond ? second : first;
                    ASSERT_TRUE(AddWall(*drawing, wall));
                    if (!opening) continue;
                    const Point side{-direction.y * 20, direction.x * 20};
                    if (door) {
                        AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, switches, from + direction * at,
                                                  from + direction * (at + 300) + side);
                    } else {
                        AddPlacedOpening<TZKWindow>(*drawing, EntityKind::Window, switches, from + direction * at,
                                                    from + direction * (at + 400) + side);
                    }
                }
            }
        }
        drawing->Vars().layers.current = first;
        RebuildChangedArches(*drawing);
        RedrawAll(*drawing);
        drawing->Journal().PlaceStopPoint();
    }

    // Places where a wall across ends against the middle of one along, or crosses it.
    std::vector<Point> Tees() const {
        std::vector<Point> tees;
        for (const std::vector<Point>& run : runs_) {
            for (double x = run[0].x + 1000; x < run[1].x; x += 1000) tees.push_back({x, run[0].y});
        }
        return tees;
    }

    std::vector<std::vector<Point>> runs_;
    // What the screen shows once the program waits again: what the waiting stores, such as an opening's new stamp,
    // is in the drawing by then.
    Screen Shown() {
        Events().waitingForInput(*drawing);
        RebuildChangedArches(*drawing);
        RepairPicture(*drawing);
        return Seen();
    }

    Screen Regenerated(bool exactly = false) {
        RegenerateAndRedraw(*drawing);
        return Seen(exactly);
    }

    // With no shapes worked out and no parts listed on threads beside the walk.
    Screen RegeneratedByTheWalkAlone(bool exactly = false) {
        const WallShapesAheadFrom never(INT_MAX);
        const ObjectsListedAhead::From none(INT_MAX, 0);
        return Regenerated(exactly);
    }

    // To the bit, or nearly.
    Screen Seen(bool exactly = false) {
        const auto at = [&](Point p) { return exactly ? Exactly(p) : Nearly(p); };
        const ZKDispList& list = DisplayListOf(*drawing);
        const ItemStore& store = list.Store();
        Screen seen;
        const auto describe = [&](const auto& self, const DLEntity& entity, std::string& text) -> void {
            text += fmt::format(
                "[{} {}{} {}-{} {}", static_cast<int>(entity.kind), at({entity.extents.left, entity.extents.bottom}),
                at({entity.extents.right, entity.extents.top}), entity.minScale, entity.maxScale, entity.itemCount);
            store.ForEachItem(entity, [&](const DLItem& item) {
                if (item.type == DLItem::Type::Entity) return self(self, store.entities[item.first], text);
                text += fmt::format(" <{} {} {} {} {}", static_cast<int>(item.type), item.mark, item.width, item.colour,
                                    item.count);
                store.ForEachSegment(item, [&](Segment line) { text += at(line.from) + at(line.to); });
                text += ">";
            });
            text += "]";
        };
        for (std::uint32_t slot = 0; slot < list.SlotCount(); ++slot) {
            const std::optional<ListedEntity> listed = list.InSlot(slot);
            if (!listed) continue;
            std::string text = fmt::format("{}:{}", listed->addr.page, listed->addr.offset);
            if (listed->record) describe(describe, *listed->record, text);
            if (listed->line) text += at(listed->line->from) + at(listed->line->to);
            seen.listed.push_back(std::move(text));
        }
        std::ranges::sort(seen.listed);
        seen.complete = list.IsComplete();
        const auto pixels = ScreenOf(*drawing).Picture().Picture().Pixels();
        seen.picture.assign(pixels.begin(), pixels.end());
        return seen;
    }

    // Where two screens differ: the objects listed otherwise, and the pixels painted otherwise.
    static void ExpectSame(const Screen& shown, const Screen& expected, std::string_view what) {
        std::vector<std::string> onlyShown, onlyExpected;
        std::ranges::set_difference(shown.listed, expected.listed, std::back_inserter(onlyShown));
        std::ranges::set_difference(expected.listed, shown.listed, std::back_inserter(onlyExpected));
        const auto heads = [](const std::vector<std::string>& listed) {
            std::string text;
            for (const std::string& one : listed) text += "\n" + one;
            return text;
        };
        EXPECT_TRUE(onlyShown.empty()) << what << ": listed but not by the other:" << heads(onlyShown);
        EXPECT_TRUE(onlyExpected.empty()) << what << ": listed by the other only:" << heads(onlyExpected);
        EXPECT_EQ(shown.complete, expected.complete) << what;
        ASSERT_EQ(shown.picture.size(), expected.picture.size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < shown.picture.size(); ++i) differ += shown.picture[i] != expected.picture[i];
        EXPECT_EQ(differ, 0U) << what << ": pixels that differ";
        EXPECT_LT(std::ranges::count(shown.picture, shown.picture.front()), std::ssize(shown.picture)) << "blank";
    }

    // The screen that the edit left against the regenerations, then its undo and its redo likewise.
    void ExpectAsRegenerated(std::string_view what) {
        SCOPED_TRACE(what);
        drawing->Journal().PlaceStopPoint();
        const auto check = [&](std::string_view when) {
            const Screen shown = Shown();
            ClearAndRegen(*drawing);
            ExpectSame(Seen(), shown, fmt::format("{} drawn again from the list", when));
            ExpectSame(shown, Regenerated(), fmt::format("{} against a regeneration", when));
            ExpectSame(Regenerated(true), RegeneratedByTheWalkAlone(true),
                       fmt::format("{}: a regeneration against the walk alone", when));
        };
        check("edit");
        drawing->Journal().Undo();
        check("undo");
        drawing->Journal().Redo();
        check("redo");
    }

    // The edits that a user makes, in turn, each compared as it leaves the screen, undone and redone.
    void RunEdits() {
        const OpeningSwitches switches{.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
        const std::vector<Point> tees = Tees();
        ASSERT_GT(tees.size(), 20U);
        const std::optional<TEntityRec> tee = AddWall(*drawing, {.points = {{3500, 3000}, {3500, 3600}}});
        ASSERT_TRUE(tee);
        ent_draw_dl(*tee, DrawMode::Draw);
        ExpectAsRegenerated("a wall that tees into another");
        for (const std::size_t which : {tees.size() / 5, tees.size() / 2, tees.size() - 3}) {
            for (const Point offset : {Point{60, 0}, Point{-360, 0}, Point{-150, 0}}) {
                const Point at = tees[which] + offset;
                ent_draw_dl(AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, switches, at, at + Point{300, 20}),
                            DrawMode::Draw);
                ExpectAsRegenerated(fmt::format("a door at the tee at {} from {}", Exactly(tees[which]), Exactly(at)));
            }
        }
        ent_draw_dl(AddPlacedOpening<TZKWindow>(*drawing, EntityKind::Window, switches, {6300, 4000}, {6700, 4020}),
                    DrawMode::Draw);
        ExpectAsRegenerated("a window");
        TransformSelection(Within({1900, 1900}, {4100, 4100}), Translation({130, 70}));
        ExpectAsRegenerated("a move");
        TransformSelection(Within({7900, 900}, {10100, 3100}), Enlargement({8000, 1000}, {1.25, 1}));
        ExpectAsRegenerated("a stretch");
        TransformSelection(Within({900, 7900}, {3100, 10100}), Rotation({2000, 9000}, 0.3));
        ExpectAsRegenerated("a rotation");
        TransformSelection(Within({8900, 8900}, {11100, 11100}), Enlargement({10000, 10000}, {-1, 1}));
        ExpectAsRegenerated("a mirror");
        EraseModeEntities(Within({5900, 5900}, {8100, 8100}), {.keepForRecall = false});
        ExpectAsRegenerated("an erase");
    }

    TModeRec Within(Point from, Point to) {
        TModeRec mode = mode_init(*drawing);
        mode_lyr(mode, Scan::AllLayers);
        mode_box_pt(mode, from, to);
        return mode;
    }
};

// Two walls in a row, and a window drawn beside their joint along neither of them: placed from the joint along the
// first wall, it reaches past that wall's end into the second, which takes it, and keeps it once the drawing is
// regenerated or opened again.
TEST_F(EditsAgainstRegeneration, AWindowBesideAJointTakenByTheNextWallKeepsItsWall) {
    ASSERT_TRUE(AddWall(*drawing, {.points = {{6000, 3000}, {6000, 4000}}}));
    const std::optional<TEntityRec> next = AddWall(*drawing, {.points = {{6000, 4000}, {6000, 7000}}});
    ASSERT_TRUE(next);
    RebuildChangedArches(*drawing);
    RedrawAll(*drawing);
    const OpeningSwitches switches{.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
    const TEntityRec window =
        AddPlacedOpening<TZKWindow>(*drawing, EntityKind::Window, switches, {6300, 4000}, {6700, 4020});
    ent_draw_dl(window, DrawMode::Draw);
    ExpectAsRegenerated("a window beside the joint");
    const auto arch = [&](lgl_addr address) { return dynamic_cast<TZKArch*>(ObjectIndex(*drawing).ObjectOf(address)); };
    ASSERT_TRUE(arch(window.addr) && arch(next->addr));
    EXPECT_EQ(arch(window.addr)->WallStamp(), arch(next->addr)->WallStamp());
    const Screen before = Shown();
    DrawingTest::Reopen();
    Show();
    RedrawAll(*drawing);
    ExpectSame(Shown(), before, "opened again");
}

// A wall moved along the next one, so that the two overlap, with a door that it holds across their joint: the door
// splits the piece of the next wall that lies along its own, as the next wall is split where it joins after them.
TEST_F(EditsAgainstRegeneration, ADoorOnAWallMovedOverTheNextSplitsBoth) {
    const OpeningSwitches switches{.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
    ASSERT_TRUE(AddWall(*drawing, {.points = {{8000, 2000}, {10000, 2000}}}));
    AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, switches, {8700, 2000}, {9000, 2020});
    ASSERT_TRUE(AddWall(*drawing, {.points = {{10000, 2000}, {13000, 2000}}}));
    RebuildChangedArches(*drawing);
    RedrawAll(*drawing);
    ExpectSame(Shown(), Regenerated(), "the walls against their regeneration");
    TransformSelection(Within({7900, 700}, {10100, 3300}), Translation({300, 0}));
    ExpectAsRegenerated("the wall moved over the next");
}

// Two walls that overlap, with a door on the second that starts where they do, and a door added on the first that
// ends there, then taken away again: the pieces that it split go back together, but where the second's door starts.
TEST_F(EditsAgainstRegeneration, ADoorWhereTwoWallsOverlapComesAndGoes) {
    const OpeningSwitches switches{.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
    ASSERT_TRUE(AddWall(*drawing, {.points = {{8000, 2000}, {10300, 2000}}}));
    ASSERT_TRUE(AddWall(*drawing, {.points = {{10000, 2000}, {13000, 2000}}}));
    AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, switches, {10200, 2000}, {10500, 2020});
    RebuildChangedArches(*drawing);
    RedrawAll(*drawing);
    drawing->Journal().PlaceStopPoint();
    ent_draw_dl(AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, switches, {9000, 2000}, {9300, 2020}),
                DrawMode::Draw);
    ExpectAsRegenerated("a door where the walls overlap");
}

// A thick wall stretched along a thin one that goes on from the middle of a third, so that the two overlap from the
// tee: the third's face opens where the thick one meets it, after the stretch as once the drawing is regenerated.
TEST_F(EditsAgainstRegeneration, AWallStretchedOverTheNextAtATeeOpensTheFaceAsARegeneration) {
    std::string thick = "Thick";
    dynamic_cast<TWallStyleObj&>(Styles(*drawing).List(EntityKind::Wall).GetOrAddStyle(thick)).SetNLines(3);
    ASSERT_TRUE(AddWall(*drawing, {.points = {{8000, 3000}, {9000, 3000}}, .style = thick}));
    ASSERT_TRUE(AddWall(*drawing, {.points = {{9000, 3000}, {10000, 3000}}}));
    ASSERT_TRUE(AddWall(*drawing, {.points = {{9000, 2000}, {9000, 4000}}}));
    RebuildChangedArches(*drawing);
    RedrawAll(*drawing);
    ExpectSame(Shown(), Regenerated(), "the walls against their regeneration");
    TransformSelection(Within({7900, 2800}, {9100, 3200}), Enlargement({8000, 3000}, {1.25, 1}));
    ExpectAsRegenerated("the thick wall stretched");
}

// Two bundles of walls drawn over each other a fraction of a unit apart, as walls traced twice by hand are, crossing
// each other: a move of one bundle, undone and redone again and again, gives each wall the same edges at each return,
// and no more than the walls were drawn or moved with. The splits that a bundle makes at the points of the crossing,
// all within the join tolerance of each other, stayed on the walls that it left, each held by the others' pieces
// there, and more were made at each return.
TEST_F(EditsAgainstRegeneration, WallsOverEachOtherKeepTheirEdgesThroughUndoAndRedo) {
    constexpr int Walls = 10;
    for (int i = 0; i < Walls; ++i) {
        ASSERT_TRUE(AddWall(*drawing, {.points = {{0, 0.1 * i}, {2000, 0.13 * i}}}));
        ASSERT_TRUE(AddWall(*drawing, {.points = {{800 + 0.1 * i, -1000}, {1200 + 0.07 * i, 1000}}}));
    }
    RebuildChangedArches(*drawing);
    RedrawAll(*drawing);
    drawing->Journal().PlaceStopPoint();
    // Each wall's edges, by its address, and the most that a wall holds.
    struct Edges {
        std::vector<std::string> walls;
        std::size_t most = 0;
    };
    const auto edges = [&] {
        Edges found;
        EdgeNetwork& network = *EdgeNetwork::Of(*drawing);
        ObjectIndex(*drawing).ForEachObject([&](TZKEntityObj& object) {
            const auto* wall = dynamic_cast<const TZKArch*>(&object);
            if (!wall || wall->IsWithdrawn()) return;
            std::string text = fmt::format("{}:{}", object.EntityAddr().page, object.EntityAddr().offset);
            const TArchEdgeList held = network.EdgesOf(*wall);
            for (const TArchEdge* edge : held) text += Nearly(edge->line.from) + Nearly(edge->line.to);
            found.walls.push_back(std::move(text));
            found.most = std::max(found.most, held.size());
        });
        std::ranges::sort(found.walls);
        return found;
    };
    const Edges drawn = edges();
    TransformSelection(Within({-100, -100}, {2100, 100}), Translation({0.3, 0.05}));
    Shown();
    drawing->Journal().PlaceStopPoint();
    const Edges moved = edges();
    drawing->Journal().Undo();
    Shown();
    const Edges undone = edges();
    EXPECT_LE(undone.most, drawn.most);
    drawing->Journal().Redo();
    Shown();
    const Edges redone = edges();
    EXPECT_LE(redone.most, moved.most);
    for (int round = 0; round < 3; ++round) {
        drawing->Journal().Undo();
        Shown();
        EXPECT_EQ(edges().walls, undone.walls) << "undo " << round;
        drawing->Journal().Redo();
        Shown();
        EXPECT_EQ(edges().walls, redone.walls) << "redo " << round;
    }
}

class SeededEdits : public EditsAgainstRegeneration, public WithParamInterface<std::tuple<unsigned, bool>> {};

// A seeded plan, with the walls' numbers shown and hidden: with them hidden, the threads build the walls too.
TEST_P(SeededEdits, EachEditShowsWhatARegenerationDraws) {
    const auto [seed, numbersHidden] = GetParam();
    drawing->Vars().walls.hideVertexNumbers = numbersHidden;
    ASSERT_NO_FATAL_FAILURE(DrawPlan(seed));
    ExpectSame(Shown(), Regenerated(), "the plan against its regeneration");
    ExpectSame(Shown(), RegeneratedByTheWalkAlone(), "the plan against the walk alone");

    RunEdits();
    const Screen before = Shown();
    DrawingTest::Reopen();
    Show();
    RedrawAll(*drawing);
    ExpectSame(Shown(), before, "opened again");
}

INSTANTIATE_TEST_SUITE_P(Seeded, SeededEdits, Combine(Values(1U, 2U, 3U, 4U), Bool()));

// A change of how walls look that is no step of the journal: a switch of their marks, rebuilt as the walls menu
// rebuilds them, or their style changed as its editor changes it.
struct LookChange {
    const char* name;
    void (*make)(Drawing&);
};

void FlipNumbers(Drawing& drawing) {
    drawing.Vars().walls.hideVertexNumbers = !drawing.Vars().walls.hideVertexNumbers;
    RedrawWalls(drawing);
}

void FlipJoinMarks(Drawing& drawing) {
    drawing.Vars().walls.plainVertexMarks = !drawing.Vars().walls.plainVertexMarks;
    RedrawWalls(drawing);
}

void ThickenTheStyle(Drawing& drawing) {
    auto& style = dynamic_cast<TWallStyleObj&>(
        Styles(drawing).List(EntityKind::Wall).GetOrAddStyle(CurrentStyleName(drawing.Vars(), EntityKind::Wall)));
    style.SetNLines(3);
    RegenerateAndRedraw(drawing);
}

// The door is of a fixed width, which the door takes up when it is next read.
void WidenTheDoorStyle(Drawing& drawing) {
    auto& style = dynamic_cast<TDoorStyleObj&>(
        Styles(drawing).List(EntityKind::Door).GetOrAddStyle(CurrentStyleName(drawing.Vars(), EntityKind::Door)));
    style.record.fixedWidth = 1600;
    RegenerateAndRedraw(drawing);
}

// A step that gives back, when it is undone or redone, a wall that it took away before the change.
enum class StepAcross { UndoOfAnErase, UndoOfAMove, UndoOfAMoveOfAll, RedoOfAnAddition };

class StepsAcrossASwitch : public EditsAgainstRegeneration,
                           public WithParamInterface<std::tuple<LookChange, StepAcross>> {
protected:
    // A room of four walls, with a wall across it and a door in one of them, near enough for the numbers to show,
    // with the numbers and the marks of joins shown.
    void DrawRoom() {
        drawing->Vars().view.zoom = 0.12;
        drawing->Vars().walls.hideVertexNumbers = false;
        drawing->Vars().walls.plainVertexMarks = false;
        for (const auto& [from, to] : {std::pair<Point, Point>{{0, 0}, {4000, 0}},
                                       {{4000, 0}, {4000, 3000}},
                                       {{4000, 3000}, {0, 3000}},
                                       {{0, 3000}, {0, 0}},
                                       {{2000, 0}, {2000, 3000}}}) {
            ASSERT_TRUE(AddWall(*drawing, {.points = {from, to}}));
        }
        AddPlacedOpening<TZKDoor>(*drawing, EntityKind::Door, {.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90},
                                  {500, 0}, {1300, 20});
        RebuildChangedArches(*drawing);
        RedrawAll(*drawing);
        drawing->Journal().PlaceStopPoint();
    }
};

// The walls' marks and the styles change outside the journal, as every display setting does: a step undone or redone
// after the change gives back walls and doors drawn for the marks and the styles as they now stand, as a regeneration
// draws them, and never as they were built before the change.
TEST_P(StepsAcrossASwitch, GiveBackObjectsDrawnForTheMarksAndStylesAsTheyStand) {
    const auto [change, step] = GetParam();
    ASSERT_NO_FATAL_FAILURE(DrawRoom());
    switch (step) {
    case StepAcross::UndoOfAnErase:
        EraseModeEntities(Within({1900, -100}, {2100, 3100}), {.keepForRecall = false});
        break;
    case StepAcross::UndoOfAMove: TransformSelection(Within({1900, -100}, {2100, 3100}), Translation({500, 0})); break;
    case StepAcross::UndoOfAMoveOfAll:
        TransformSelection(Within({-500, -500}, {4500, 3500}), Translation({512, 256}));
        break;
    case StepAcross::RedoOfAnAddition: ASSERT_TRUE(AddWall(*drawing, {.points = {{0, 1500}, {2000, 1500}}})); break;
    }
    ASSERT_NO_FATAL_FAILURE(Shown());
    drawing->Journal().PlaceStopPoint();
    if (step == StepAcross::RedoOfAnAddition) {
        drawing->Journal().Undo();
        Shown();
    }

    const Screen before = Shown();
    change.make(*drawing);
    const Screen after = Shown();
    ASSERT_TRUE(after.listed != before.listed || after.picture != before.picture) << change.name << " shows nothing";
    if (step == StepAcross::RedoOfAnAddition) {
        drawing->Journal().Redo();
    } else {
        drawing->Journal().Undo();
    }
    ExpectSame(Shown(), Regenerated(), fmt::format("the step undone or redone after {}", change.name));
}

INSTANTIATE_TEST_SUITE_P(Looks, StepsAcrossASwitch,
                         Combine(Values(LookChange{"the switch of numbers", FlipNumbers},
                                        LookChange{"the switch of join marks", FlipJoinMarks},
                                        LookChange{"the style thickened", ThickenTheStyle},
                                        LookChange{"the door style widened", WidenTheDoorStyle}),
                                 Values(StepAcross::UndoOfAnErase, StepAcross::UndoOfAMove,
                                        StepAcross::UndoOfAMoveOfAll, StepAcross::RedoOfAnAddition)));

}  // namespace
}  // namespace zk::test
