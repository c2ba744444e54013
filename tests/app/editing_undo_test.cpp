// Each editing command on a small plan of walls, openings and plain entities: it does what was asked, Undo brings back
// every field of what was there before, and Redo every field of what was there after.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <variant>

#include "arch/objects/arch_object.h"
#include "arch/openings/opening.h"
#include "arch/styles/wall_style.h"
#include "arch/walls/wall.h"
#include "arch/walls/wall_entities.h"
#include "driver/driver.h"
#include "driver/entity_dump.h"
#include "driver/plan_text.h"
#include "engine/status/input_field.h"
#include "fileio/dxf/dxf_files.h"
#include "kernel/journal/journal.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/styles/messages.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/support/store_checker.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// A click, a key, a typed value with Enter, the function key with a caption, or Edit > Undo.
struct Typed {
    const char* text;
};
struct Caption {
    const char* text;
};
struct UndoNow {};
using Input = std::variant<Inches, const char*, Typed, Caption, UndoNow>;

struct Counts {
    std::size_t walls, doors, windows, others;
};

struct Edit {
    const char* name;
    std::vector<Input> inputs;      // from the Edit menu, and then left
    Counts after;                   // what the drawing holds afterwards
    std::size_t loose = 0;          // the doors and windows that stand in no wall afterwards
    std::vector<Inches> room = {};  // where the room stands whole afterwards, as moves of the one before
    bool uncut = false;             // the walls are afterwards as they would be without the door
};

void PrintTo(const Edit& edit, std::ostream* out) { *out << edit.name; }

// The room is 10'-0" by 8'-0" from the origin, with its four walls joined at the corners, a door in the wall along
// y = 0 and a window in the wall along y = 96; a curved wall stands beside it, and an arc, a polyline and a text.
const Inches Room[] = {{-10, -10}, {130, 110}};
const Inches All[] = {{-50, -80}, {320, 250}};

const Edit Edits[] = {
    {"MoveAWallOfACorner", {"F1", Inches{0, 0}, Inches{12, 0}, Inches{120, 50}}, {5, 1, 1, 3}},
    {"MoveEverything", {"F1", Inches{0, 0}, Inches{12, 6}, "F3", All[0], All[1]}, {5, 1, 1, 3}, 0, {{12, 6}}},
    {"MoveAndCopyTheRoom",
     {"F1", Inches{0, 0}, Inches{0, 150}, "Shift+F2", "F3", Room[0], Room[1]},
     {9, 2, 2, 4},
     0,
     {{0, 0}, {0, 150}}},
    {"DragTheRoom", {"F1", "F1", "F3", Room[0], Room[1], Inches{0, 0}, Inches{0, 20}}, {5, 1, 1, 3}, 0, {{0, 20}}},
    {"MoveTheDoorAlongItsWall", {"F1", Inches{0, 0}, Inches{20, 0}, Inches{48, 0}}, {5, 1, 1, 3}},
    {"MoveTheDoorOffItsWall", {"F1", Inches{0, 0}, Inches{0, -40}, Inches{48, 0}}, {5, 1, 1, 3}, 1, {}, true},
    {"MoveTheDoorPastTheEndOfItsWall", {"F1", Inches{0, 0}, Inches{70, 0}, Inches{48, 0}}, {5, 1, 1, 3}, 1, {}, true},
    {"MoveTheDoorIntoAnotherWall", {"F1", Inches{0, 0}, Inches{0, 96}, Inches{48, 0}}, {5, 1, 1, 3}},
    {"CopyTheRoom", {"F2", Inches{0, 0}, Inches{0, 150}, "F3", Room[0], Room[1]}, {9, 2, 2, 4}, 0, {{0, 0}, {0, 150}}},
    {"DragACopyOfTheRoom",
     {"F2", "F7", "F3", Room[0], Room[1], Inches{0, 0}, Inches{150, 150}},
     {9, 2, 2, 4},
     0,
     {{0, 0}, {150, 150}}},
    {"CopyTheDoorAlongItsWall", {"F2", Inches{0, 0}, Inches{50, 0}, Inches{48, 0}}, {5, 2, 1, 3}},
    {"ArrayTheRoom",
     {"F2", "F1", Inches{0, 0}, Inches{0, 150}, Typed{"1"}, Typed{"3"}, "F3", Room[0], Room[1]},
     {13, 3, 3, 5},
     0,
     {{0, 0}, {0, 150}, {0, 300}}},
    {"ArrayTheRoomInACircle",
     {"F2", "F2", Inches{-100, 48}, Inches{0, 48}, Typed{"180"}, Typed{"0"}, "F3", Room[0], Room[1]},
     {9, 2, 2, 4}},
    {"RotateAWallOfACorner", {"F3", Inches{120, 48}, "F8", Typed{"90"}, Inches{120, 50}}, {5, 1, 1, 3}},
    {"RotateTheRoom", {"F3", Inches{60, 48}, "F8", Typed{"90"}, "F3", Room[0], Room[1]}, {5, 1, 1, 3}},
    {"DragARotationOfTheRoom",
     {"F3", Inches{60, 48}, "Shift+F3", "F3", Room[0], Room[1], Inches{60, 100}, Inches{100, 48}},
     {5, 1, 1, 3}},
    {"EraseTheWallOfTheDoorAndLeaveTheDoorStanding", {"F7", Inches{10, 0}}, {4, 1, 1, 3}, 1},
    {"EraseTheDoor", {"F7", Inches{48, 0}}, {5, 0, 1, 3}},
    {"EraseEverything", {"F7", "F3", All[0], All[1]}, {0, 0, 0, 0}},
    {"MoveAWallToAnotherLayer",
     {"F1", "F4", Caption{"Layer002"}, "F9", Inches{0, 0}, Inches{12, 0}, Inches{120, 50}},
     {5, 1, 1, 3}},
    {"FlipTheWallOfTheDoor",
     {Caption{"Architect"}, Caption{"Wall Tools"}, Caption{"Flip Walls"}, Inches{10, 0}},
     {5, 1, 1, 3}},
    // The door stays where it was, as it does when its wall is moved away.
    {"SplitTheWallOfTheDoorAtAnInsertedPoint",
     {Caption{"Architect"}, Caption{"Wall Tools"}, Caption{"Insert Point"}, Inches{100, 2.25}, Inches{100, -24}},
     {6, 1, 1, 3},
     1},
    {"CopyAWallToAnotherLayer",
     {"F2", Inches{0, 0}, Inches{0, 150}, "Shift+F1", Caption{"Layer002"}, Inches{10, 0}},
     {6, 1, 1, 3}},
    {"CutAGapOutOfTheWallOfTheDoor",
     {Caption{"Architect"}, Caption{"Cut-Out"}, Inches{90, 2.25}, Inches{100, 2.25}},
     {6, 1, 1, 3}},
    {"SwitchALayerOff", {"l", Caption{"On/Off"}, Caption{"Layer002"}}, {5, 1, 1, 3}},
    {"LockALayer", {"l", Caption{"Lock/Unlock"}, Caption{"Layer002"}}, {5, 1, 1, 3}},
    {"RenameALayer", {"l", Caption{"Name"}, Caption{"Layer002"}, Typed{"Garden"}}, {5, 1, 1, 3}},
    {"EraseALayer", {"l", Caption{"Erase Layer"}, Caption{"Layer001"}, "y"}, {0, 0, 0, 0}},
    {"DeleteALayer", {"l", Caption{"Delete Layer"}, Caption{"Layer002"}, "y"}, {5, 1, 1, 3}},
};

// Mistakes that must leave the drawing as it was, so that Undo then takes back the text, which was drawn last.
const Edit Mistakes[] = {
    {"EscapeAfterTheFirstPointOfADoor", {Caption{"Architect"}, Caption{"Door"}, Inches{100, 0}, "Escape"}},
    {"RightClickAfterTheFirstPointOfADoor", {Caption{"Architect"}, Caption{"Door"}, Inches{100, 0}, "Shift+F10"}},
    {"NonsenseForTheSecondPointOfADoor",
     {Caption{"Architect"}, Caption{"Door"}, Inches{100, 0}, Typed{"banana"}, "Shift+F10"}},
    {"KeysOfAnotherMenuInADoor", {Caption{"Architect"}, Caption{"Door"}, Inches{100, 0}, "F7", "F3", "Escape"}},
    {"ADoorThatWouldReachPastTheEndOfItsWall",
     {Caption{"Architect"}, Caption{"Door"}, Inches{110, 0}, Inches{130, 5}, "Shift+F10"}},
    {"EscapeAfterTheFirstPointOfAWindow", {Caption{"Architect"}, Caption{"Window"}, Inches{100, 96}, "Escape"}},
    {"EscapeAfterTheFirstPointOfAWall", {Caption{"Architect"}, Caption{"Walls"}, Inches{200, 200}, "Escape"}},
    {"NonsenseForTheLengthOfAWall",
     {Caption{"Architect"}, Caption{"Walls"}, Inches{200, 200}, Typed{"banana"}, "Escape"}},
    {"RightClickForTheAngleOfAWall",
     {Caption{"Architect"}, Caption{"Walls"}, Inches{200, 200}, Typed{"5"}, "Shift+F10", "Shift+F10"}},
    {"RightClickForTheSecondPointOfAWindowByItsMiddle",
     {Caption{"Architect"}, Caption{"Window"}, "F1", Inches{100, 96}, "Shift+F10", "F1"}},
    {"EscapeAtTheSideOfAWall",
     {Caption{"Architect"}, Caption{"Walls"}, Inches{200, 200}, Typed{"5"}, Typed{"0"}, "Escape"}},
    {"RightClickAtTheSideOfAWall",
     {Caption{"Architect"}, Caption{"Walls"}, Inches{200, 200}, Typed{"5"}, Typed{"0"}, "Shift+F10"}},
    {"TheLayersKeyAfterTheFirstPointOfADoor",
     {Caption{"Architect"}, Caption{"Door"}, Inches{100, 0}, "l", Caption{"Exit"}}},
    {"TheLayersKeyAfterTheFirstPointOfAWall",
     {Caption{"Architect"}, Caption{"Walls"}, Inches{200, 200}, "l", Caption{"Exit"}}},
    {"TheElevationKeyAfterTheFirstPointOfAWall",
     {Caption{"Architect"}, Caption{"Walls"}, Inches{200, 200}, "z", "Shift+F10", "Shift+F10"}},
    {"NonsenseForTheFirstPointOfAMove", {"F1", Typed{"5x"}, Typed{"1,,2"}}},
    {"NonsenseForTheSecondPointOfAWall",
     {Caption{"Architect"}, Caption{"Walls"}, Inches{200, 200}, Typed{"5x"}, Typed{"=1+"}, "Shift+F10"}},
    {"MoveSelectingNothing", {"F1", Inches{0, 0}, Inches{12, 0}, Inches{500, 500}}},
    {"KeysOfAnotherMenuInAMove", {"F1", Inches{0, 0}, "F7", "F3", "Escape"}},
    {"NonsenseForAnAngle", {"F3", Inches{60, 48}, "F8", Typed{"banana"}, "Escape"}},
};

// What a drawing holds, as the tests compare it, and the work of a user on it.
class Dumps : public TestWithParam<Edit> {
protected:
    explicit Dumps(const DriverOptions& options = {}) : app(options) {}

    static TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

    Counts Count() const {
        Counts counts{};
        for (const TEntityRec& ent : app.Entities()) {
            ++(ent.kind == EntityKind::Wall     ? counts.walls
               : ent.kind == EntityKind::Door   ? counts.doors
               : ent.kind == EntityKind::Window ? counts.windows
                                                : counts.others);
        }
        return counts;
    }

    // Every field of every entity but those that name places in the store, the plan lines of each wall as its
    // corners and openings cleaned them, the wall that holds each opening, and the layers.
    std::vector<std::string> Everything() const {
        std::vector<std::string> lines;
        const std::vector<TEntityRec> entities = app.Entities();
        std::vector<TZKWalls*> walls;
        for (const TEntityRec& ent : entities) walls.push_back(ent.kind == EntityKind::Wall ? WallOf(ent) : nullptr);
        for (const TEntityRec& ent : entities) {
            TEntityRec plain = ent;
            plain.addr = plain.next = plain.prev = plain.layer = plain.exportOwner = {};
            plain.drawing = {};
            plain.attributes = {};
            plain.selectionBits = 0;
            plain.scratch = 0;
            if (ent.kind == EntityKind::Polyline) plain.polyline.vertices = plain.polyline.voids = {};
            if (ObjectOf(ent)) plain.object.header = {}, plain.object.instance = {};
            std::string line = DumpEntity(ent) + " ";
            for (const std::byte b : std::as_bytes(std::span(&plain, 1)))
                line += fmt::format("{:02x}", std::to_integer<int>(b));
            if (TZKEntityObj* object = ObjectOf(ent)) {
                line += " stream ";
                for (const std::byte b : object->SaveToStream()) line += fmt::format("{:02x}", std::to_integer<int>(b));
            }
            if (TZKWalls* wall = WallOf(ent)) {
                std::vector<std::string> plan;
                for (const WallPlanLine& planLine : ShapeOfWall(*wall).plan) plan.push_back(SegmentText(planLine.line));
                std::ranges::sort(plan);
                line += fmt::format(" plan {}", fmt::join(plan, " | "));
            }
            if (auto* opening = dynamic_cast<TZKArchOpening*>(ObjectOf(ent))) {
                const auto host = std::ranges::find(walls, opening->FindHostWall());
                line += fmt::format(" in wall {} span {}", opening->FindHostWall() ? host - walls.begin() : -1,
                                    SegmentText(opening->Span()));
            }
            lines.push_back(std::move(line));
        }
        for (const TLayerRec& layer : Layers(CurrentDrawing())) {
            lines.push_back(fmt::format("{}: on {}, lock {}, colour {}, current {}", GetFullLayerName(layer), layer.on,
                                        !LayerUnlocked(layer), +layer.colour, layer.addr == Vars().layers.current));
        }
        return lines;
    }

    // The plan lines of every wall, and the span of every door and window that stands in a wall, each moved back by
    // a vector.
    std::multiset<std::string> Plans(Inches by = {0, 0}, bool openings = true) const {
        const Point back = by.InUnits();
        std::multiset<std::string> plans;
        for (const TEntityRec& ent : app.Entities()) {
            if (TZKWalls* wall = WallOf(ent)) {
                for (const WallPlanLine& line : ShapeOfWall(*wall).plan)
                    plans.insert(SegmentText({line.line.from - back, line.line.to - back}));
            }
            auto* opening = dynamic_cast<TZKArchOpening*>(ObjectOf(ent));
            if (openings && opening && opening->IsAssociated()) {
                const Segment span = opening->Span();
                plans.insert(fmt::format("{} {}", GetEntKindName(ent.kind, CaseRule::Lower),
                                         SegmentText({span.from - back, span.to - back})));
            }
        }
        return plans;
    }

    // Each door and window that is fitted into a wall finds that wall; the number of those that stand free.
    std::size_t LooseOpenings() const {
        std::size_t loose = 0;
        for (const TEntityRec& ent : app.Entities()) {
            auto* opening = dynamic_cast<TZKArchOpening*>(ObjectOf(ent));
            if (!opening || ent.kind == EntityKind::CutOut) continue;
            if (!opening->IsAssociated()) {
                ++loose;
            } else {
                EXPECT_NE(opening->FindHostWall(), nullptr) << DumpEntity(ent) << " is fitted into no wall";
            }
        }
        return loose;
    }

    void Work(const std::vector<Input>& inputs) {
        for (const Input& input : inputs) {
            if (const auto* at = std::get_if<Inches>(&input)) app.Pick(*at);
            if (const auto* key = std::get_if<const char*>(&input)) app.Key(*key);
            if (const auto* typed = std::get_if<Typed>(&input)) app.Type(typed->text);
            if (const auto* caption = std::get_if<Caption>(&input)) app.Press(caption->text);
            if (std::holds_alternative<UndoNow>(input)) app.Undo();
        }
        // Ctrl+C copies from the field where a value is asked for, and leaves the command everywhere else.
        for (int n = 0; n < 3 && ShownInputField().visible; ++n) app.Key("Shift+F10");
        app.Key("Ctrl+C").Key(";");
    }

    Driver app;
};

// The room of the plan, with its door and window, a curved wall and plain entities on the first of two layers.
class EditingUndo : public Dumps {
public:
    // The room, as wall objects, and its openings.
    void DrawRoom() {
        app.Press("Architect").Press("Walls").Pick({0, 0}).Type("10").Type("0").Pick({120, 96});
        app.Type("10").Type("180").Type("8").Type("270").Key("Shift+F10");
        app.Press("Door").Pick({30, 0}).Pick({66, 2.25}).Key("Shift+F10");
        app.Press("Window").Pick({40, 96}).Pick({76, 96}).Key("Shift+F10").Key("Shift+F10").Key("Shift+F10");
        app.Key(";");
    }

protected:
    EditingUndo() {
        Vars().input.ortho = false;
        app.Key("Escape");
        app.Key("l").Press("New Layers").Type("1").Key(";").Key(";");
        DrawRoom();
        // A quarter of a curved wall while walls are on, and then plain entities.
        app.Press("Curves").Press("Centre, Angle").Pick({180, 0}).Pick({220, 0}).Type("90");
        app.Key("Ctrl+C").Key(";");
        app.Press("Architect").Press("Walls").Key("Shift+F10").Key(";");
        app.Press("Curves").Press("Centre, Angle").Pick({250, 50}).Pick({270, 50}).Type("90").Key("Ctrl+C").Key(";");
        app.Press("Curves").Press("Polyline").Pick({150, 150}).Pick({150, 180}).Pick({180, 180}).Key("Shift+F10");
        app.Key("Ctrl+C").Key(";");
        app.Press("Text").Pick({60, 40}).Type("ROOM").Press("Exit").Key("Ctrl+C").Key(";");
    }
};

TEST_P(EditingUndo, DoesWhatWasAskedAndUndoesAndRedoesEveryField) {
    const Edit& edit = GetParam();
    std::multiset<std::string> uncut;
    if (edit.uncut) {
        Work({"F7", "F1", Inches{48, 0}});
        uncut = Plans({0, 0}, false);
        app.Undo();
    }
    const auto before = Everything();
    ASSERT_EQ(app.Entities().size(), 10U);
    std::multiset<std::string> room;
    for (const std::string& line : Plans()) {
        const double x = std::stod(line.substr(line.find_first_of("-0123456789")));
        if (x < 150) room.insert(line);  // leaving out the curved wall
    }

    Work(edit.inputs);
    const auto after = Everything();
    EXPECT_NE(after, before);
    const Counts counts = Count();
    EXPECT_EQ(std::tie(counts.walls, counts.doors, counts.windows, counts.others),
              std::tie(edit.after.walls, edit.after.doors, edit.after.windows, edit.after.others));
    EXPECT_EQ(LooseOpenings(), edit.loose);
    if (edit.uncut) {
        EXPECT_EQ(Plans({0, 0}, false), uncut);
    }
    for (const Inches by : edit.room) {
        const std::multiset<std::string> plans = Plans(by);
        EXPECT_TRUE(std::ranges::includes(plans, room)) << "moved by " << by.x << ", " << by.y;
    }

    app.Undo();
    EXPECT_THAT(Everything(), ElementsAreArray(before));
    EXPECT_EQ(LooseOpenings(), 0U);
    app.Redo();
    EXPECT_THAT(Everything(), ElementsAreArray(after));
    EXPECT_EQ(LooseOpenings(), edit.loose);
    app.Undo();
    EXPECT_THAT(Everything(), ElementsAreArray(before));
    EXPECT_TRUE(IsSound(CurrentDrawing()));
}

using EditingRun = EditingUndo;

// The journal keeps what erased walls and openings generated; a save and a reopen between an erase, its undo and its
// redo find the drawing as each step left it.
TEST_F(EditingRun, ErasedWallsThatComeBackAreSavedAndReopenedAsTheyWere) {
    app.New("kept.qaf");
    Vars().input.ortho = false;
    DrawRoom();
    const auto before = Everything();
    ASSERT_EQ(Count().walls, 4U);
    const auto reopened = [&] {
        app.Save().Close().Open("kept.qaf");
        return Everything();
    };
    Work({"F7", "F3", Inches{-20, -20}, Inches{60, 120}});  // the western wall, and the door's beside it
    const auto erased = Everything();
    EXPECT_EQ(Count().walls, 3U);
    app.Save();
    app.Undo();
    EXPECT_THAT(Everything(), ElementsAreArray(before));
    app.Redo();
    EXPECT_THAT(Everything(), ElementsAreArray(erased));
    app.Undo();
    EXPECT_THAT(reopened(), ElementsAreArray(before));
    Work({"F7", "F3", Inches{-20, -20}, Inches{60, 120}});
    EXPECT_THAT(reopened(), ElementsAreArray(erased));
    EXPECT_EQ(LooseOpenings(), 0U);
    EXPECT_TRUE(IsSound(CurrentDrawing()));
}

// Several edits in a row, the later ones on what the earlier ones made, undone and redone step by step.
TEST_F(EditingRun, WalksBackAndForthThroughARunOfEdits) {
    // An area, once chosen, stays the way of selecting until another is chosen.
    const std::vector<std::vector<Input>> run = {
        {"F1", Inches{0, 0}, Inches{20, 0}, Inches{48, 0}},  // the door along its wall
        {"F2", Inches{0, 0}, Inches{0, 150}, "F3", Room[0], Room[1]},
        {"F7", "F1", Inches{120, 50}},  // a wall of a corner
        {"F3", Inches{60, 198}, "F8", Typed{"90"}, "F3", Inches{-10, 140}, Inches{130, 260}},
        {"F7", "F1", Inches{68, 0}},  // the door
    };
    std::vector<std::vector<std::string>> states{Everything()};
    for (const auto& inputs : run) {
        Work(inputs);
        states.push_back(Everything());
        EXPECT_NE(states.back(), states[states.size() - 2]);
    }
    for (std::size_t n = states.size() - 1; n > 0; --n) {
        app.Undo();
        EXPECT_THAT(Everything(), ElementsAreArray(states[n - 1])) << "after undoing edit " << n;
        EXPECT_EQ(LooseOpenings(), 0U);
    }
    for (std::size_t n = 1; n < states.size(); ++n) {
        app.Redo();
        EXPECT_THAT(Everything(), ElementsAreArray(states[n])) << "after redoing edit " << n;
    }
    EXPECT_TRUE(IsSound(CurrentDrawing()));
}

// A paste of the whole plan is one step and one line of the history, which undo and redo take back and bring back
// whole.
TEST_F(EditingRun, PastesThePlanAsOneStepThatUndoesAndRedoesWhole) {
    Work({"F7", "F1", Inches{150, 165}});  // the polyline
    const auto before = Everything();
    app.Menu("mEditSelect").Press("Area").Pick(All[0]).Pick(All[1]).Menu("mEditCopy");
    TZKUndoBuf& journal = CurrentDrawing().Journal();
    const int lines = journal.Count();
    app.Menu("mEditPaste").Pick({100, 200}).Key("Shift+F10").Key(";");

    const Counts counts = Count();
    EXPECT_EQ(std::tie(counts.walls, counts.doors, counts.windows, counts.others), std::tuple(10, 2, 2, 4));
    std::vector<std::string> added;
    for (int index = lines; index < journal.Count(); ++index) {
        const std::string line = journal.Describe(index);
        if (line.starts_with("Add")) added.push_back(line);
    }
    EXPECT_THAT(added, ElementsAre(StartsWith("Add 9 Entities, from (")));
    const auto after = Everything();

    app.Undo();
    EXPECT_THAT(Everything(), ElementsAreArray(before));
    app.Redo();
    EXPECT_THAT(Everything(), ElementsAreArray(after));
    EXPECT_EQ(LooseOpenings(), 0U);
    app.Undo();
    EXPECT_THAT(Everything(), ElementsAreArray(before));
    EXPECT_TRUE(IsSound(CurrentDrawing()));
}

// An array of the room is one record for all its copies, however the walls take their doors and windows along.
TEST_F(EditingRun, ArraysTheRoomInOneRecordOfItsCopies) {
    TZKUndoBuf& journal = CurrentDrawing().Journal();
    const int lines = journal.Count();
    Work({"F2", "F1", Inches{0, 0}, Inches{0, 150}, Typed{"1"}, Typed{"3"}, "F3", Room[0], Room[1]});
    std::vector<std::string> added;
    for (int index = lines; index < journal.Count(); ++index) {
        if (journal.Describe(index).starts_with("Add")) added.push_back(journal.Describe(index));
    }
    EXPECT_THAT(added, ElementsAre(StartsWith("Add 14 Entities, from (")));
}

// A wall moved between two others meets them as one drawn there would, and one turned end for end meets its corners as
// it did.
TEST_F(EditingRun, WallsMeetTheirNeighboursAfreshWhereTheyAreMovedOrTurned) {
    Work({Caption{"Architect"}, Caption{"Walls"}, "Shift+F10"});  // a click draws walls from now on
    const auto innerWall = [&](double x) { Work({Inches{x, 0}, Inches{x, 96}, "Shift+F10"}); };
    const auto room = Plans();
    innerWall(92);
    const auto drawnThere = Plans();
    app.Undo();
    ASSERT_EQ(Plans(), room);

    innerWall(80);
    const auto drawnHere = Plans();
    Work({"F1", Inches{0, 0}, Inches{12, 0}, Inches{80, 50}});
    EXPECT_THAT(Plans(), ContainerEq(drawnThere));
    app.Undo();
    EXPECT_THAT(Plans(), ContainerEq(drawnHere));
    app.Redo();
    EXPECT_THAT(Plans(), ContainerEq(drawnThere));

    const auto unturned = Everything();
    Work({"F3", Inches{120, 48}, "F8", Typed{"180"}, "F1", Inches{120, 50}});
    EXPECT_NE(Everything(), unturned);
    EXPECT_THAT(Plans(), ContainerEq(drawnThere));
    EXPECT_EQ(LooseOpenings(), 0U);
}

using Mistake = EditingUndo;

TEST_P(Mistake, LeavesNothingHalfMadeAndNoStepToUndo) {
    // Faces of two looks, so that a new wall asks for its side: one more question to get wrong.
    std::string style = GetMsg(msg::DefaultWallStyle);
    dynamic_cast<TWallStyleObj&>(Styles(CurrentDrawing()).List(EntityKind::Wall).GetOrAddStyle(style))
        .LineAt(1)
        .inherit = false;
    const auto before = Everything();
    Work(GetParam().inputs);
    EXPECT_THAT(Everything(), ElementsAreArray(before));
    EXPECT_EQ(LooseOpenings(), 0U);

    app.Undo();
    const Counts counts = Count();
    EXPECT_EQ(std::tie(counts.walls, counts.doors, counts.windows, counts.others), std::tuple(5, 1, 1, 2));
    EXPECT_TRUE(IsSound(CurrentDrawing()));
}

// Undo in the middle of a command takes back the text, which was drawn last, and leaves no half-made entity.
const Edit UndoMidway[] = {
    {"AfterTheFirstPointOfAMove", {"F1", Inches{0, 0}, UndoNow{}, "Shift+F10"}, {5, 1, 1, 2}},
    {"BeforeTheSelectionOfAMove", {"F1", Inches{0, 0}, Inches{12, 0}, UndoNow{}, "Shift+F10"}, {5, 1, 1, 2}},
    {"AfterTheFirstPointOfADoor",
     {Caption{"Architect"}, Caption{"Door"}, Inches{100, 0}, UndoNow{}, "Shift+F10"},
     {5, 1, 1, 2}},
    {"AfterTheFirstPointOfAWall",
     {Caption{"Architect"}, Caption{"Walls"}, Inches{200, 200}, UndoNow{}, "Shift+F10"},
     {5, 1, 1, 2}},
    {"AfterTheCentreOfARotation", {"F3", Inches{60, 48}, UndoNow{}, "Shift+F10"}, {5, 1, 1, 2}},
};

using UndoInACommand = EditingUndo;

TEST_P(UndoInACommand, TakesBackTheLastStepAndRedoBringsItBack) {
    const auto before = Everything();
    Work(GetParam().inputs);
    const Counts counts = Count();
    const Counts& expected = GetParam().after;
    EXPECT_EQ(std::tie(counts.walls, counts.doors, counts.windows, counts.others),
              std::tie(expected.walls, expected.doors, expected.windows, expected.others));
    EXPECT_EQ(LooseOpenings(), 0U);

    app.Redo();
    EXPECT_THAT(Everything(), ElementsAreArray(before));
    EXPECT_TRUE(IsSound(CurrentDrawing()));
}

// A dimension, symbol references, a rich text, an ellipse and filled polygons, as a DXF file brings them.
class ImportedEdits : public Dumps {
protected:
    ImportedEdits() : Dumps({.newDrawing = false}) {
        const FilePath file = app.PathOf("kinds.dxf");
        std::filesystem::copy_file(DxfTestFolder() / "all_r2018.dxf", file);
        app.InDialog([](OpenDialog&) {}).Open(file);
        Vars().input.ortho = false;
    }
};

const Edit OnImported[] = {
    {"Move", {"F1", Inches{0, 0}, Inches{12, 6}, "F3", All[0], All[1]}},
    {"Copy", {"F2", Inches{0, 0}, Inches{0, 150}, "F3", All[0], All[1]}},
    {"Rotate", {"F3", Inches{0, 0}, "F8", Typed{"90"}, "F3", All[0], All[1]}},
    {"Array", {"F2", "F1", Inches{0, 0}, Inches{150, 0}, Typed{"2"}, Typed{"1"}, "F3", All[0], All[1]}},
    {"Erase", {"F7", "F3", All[0], All[1]}},
};

TEST_P(ImportedEdits, UndoAndRedoEveryField) {
    const auto before = Everything();
    ASSERT_THAT(app.Entities(), SizeIs(Gt(10U)));
    Work(GetParam().inputs);
    const auto after = Everything();
    EXPECT_NE(after, before);
    app.Undo();
    EXPECT_THAT(Everything(), ElementsAreArray(before));
    app.Redo();
    EXPECT_THAT(Everything(), ElementsAreArray(after));
    EXPECT_TRUE(IsSound(CurrentDrawing()));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ImportedEdits, ValuesIn(OnImported), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(EveryEdit, EditingUndo, ValuesIn(Edits), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Newcomers, Mistake, ValuesIn(Mistakes), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Newcomers, UndoInACommand, ValuesIn(UndoMidway), PrintToStringParamName());

}  // namespace
}  // namespace zk::test
