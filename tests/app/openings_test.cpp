// Doors and windows put into walls with their commands, and what becomes of the wall when they are edited.
#include <gmock/gmock.h>

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <bit>
#include <filesystem>

#include "arch/openings/generators/door_generator.h"
#include "arch/openings/opening.h"
#include "arch/openings/piece_entities.h"
#include "arch/styles/door_style.h"
#include "arch/styles/line_wall_styles.h"
#include "arch/styles/style_prompt.h"
#include "arch/styles/wall_style.h"
#include "arch/styles/window_style.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/wall_lines.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "display/draw_entity.h"
#include "display/screen.h"
#include "drawwindow/ui/interface_settings.h"
#include "driver/driver.h"
#include "engine/input/feed.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/state_table.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/walks/point_walk.h"
#include "kernel/support/figures.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/plotting.h"
#include "widgets/file_dialog.h"

namespace zk::test {
namespace {

using namespace testing;

// A stretch along a wall's face, in inches.
struct Stretch {
    double from, to;
    bool operator==(const Stretch&) const = default;
};

void PrintTo(const Stretch& s, std::ostream* out) { *out << '[' << s.from << ", " << s.to << ']'; }

constexpr double Inch = 32;
constexpr double Face = 2.25;  // a wall of the default style lies this far to either side of its reference line

class Openings : public Test {
protected:
    Openings() {
        Vars().input.ortho = false;
        Vars().selection.aperture = 5;
    }

    static TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

    // Along x or along y, from and to points in inches.
    TEntityRec Wall(Inches from, Inches to) {
        const auto wall = AddWall(CurrentDrawing(), {.points = {from.InUnits(), to.InUnits()}});
        EXPECT_TRUE(wall);
        ent_draw_dl(*wall, DrawMode::Draw);
        app.Settle();
        return *wall;
    }

    Driver& Start(CommandCode code) {
        PostCommand(code);
        return app.Settle();
    }

    std::vector<TEntityRec> OfKind(EntityKind kind) const {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : app.Entities()) {
            if (ent.kind == kind) found.push_back(ent);
        }
        return found;
    }

    // What the plan shows of the wall along the line at `across` inches from the x axis, as stretches of x.
    std::vector<Stretch> PlanAlongX(const TEntityRec& wall, double across) const {
        return PlanAlong(
            wall, across, [](Point p) { return p.x; }, [](Point p) { return p.y; });
    }
    std::vector<Stretch> PlanAlongY(const TEntityRec& wall, double across) const {
        return PlanAlong(
            wall, across, [](Point p) { return p.y; }, [](Point p) { return p.x; });
    }

    std::vector<Stretch> PlanAlong(const TEntityRec& wall, double across, double (*along)(Point),
                                   double (*beside)(Point)) const {
        std::vector<Stretch> stretches;
        DrawPipe pipe;
        WalkGeometry({.owner = wall, .pipe = pipe, .in3d = false}, [&](TEntityRec& ent, const TWalkContext&) {
            if (ent.kind != EntityKind::Line) return;
            const Point a = ent.line.from / Inch, b = ent.line.to / Inch;
            if (std::abs(beside(a) - across) > 1e-6 || std::abs(beside(b) - across) > 1e-6) return;
            const double from = std::min(along(a), along(b)), to = std::max(along(a), along(b));
            stretches.push_back({std::round(from * 1000) / 1000, std::round(to * 1000) / 1000});
        });
        std::ranges::sort(stretches, {}, &Stretch::from);
        std::vector<Stretch> merged;
        for (const Stretch& s : stretches) {
            if (!merged.empty() && s.from <= merged.back().to + 1e-6) {
                merged.back().to = std::max(merged.back().to, s.to);
            } else {
                merged.push_back(s);
            }
        }
        return merged;
    }

    // To the bit, since a zero met as a negative one is equal to a positive one but need not stay so.
    static std::array<std::byte, sizeof(Box)> Bits(const std::optional<Box>& box) {
        EXPECT_TRUE(box);
        return std::bit_cast<std::array<std::byte, sizeof(Box)>>(box.value_or(Box{}));
    }

    // An object's box as a build for the plan alone measures it, which leaves out its 3D representation, and as the
    // walk of all that it generated gives it once the 3D is built.
    static std::pair<Box, Box> MeasuredAndWalkedBoxes(const TEntityRec& ent) {
        TZKEntityObj& object = *ObjectOf(ent);
        object.ClearGeometry(Clearing::Stale);
        const std::optional<Box> measured = ent_extent(ent);
        EXPECT_TRUE(object.Geometry().Lacks3d());
        DrawPipe pipe;
        std::vector<EntityKind> model;
        WalkGeometry({.owner = ent, .pipe = pipe, .in3d = true},
                     [&](TEntityRec& part, const TWalkContext&) { model.push_back(part.kind); });
        EXPECT_FALSE(object.Geometry().Lacks3d());
        EXPECT_THAT(model, Contains(AnyOf(EntityKind::Polygon, EntityKind::Slab)));
        object.Geometry().extents.reset();
        return {measured.value_or(Box{}), ent_extent(ent).value_or(Box{})};
    }

    // Its box from what a build for the plan that nothing measures keeps, with the box of its 3D representation that
    // such a build works out without making it; nothing where it works out none.
    static std::optional<Box> WorkedOutBox(const TEntityRec& ent) {
        TZKEntityObj& object = *ObjectOf(ent);
        object.ClearGeometry(Clearing::Stale);
        DrawPipe pipe = pipe_initview(*ent.drawing);
        pipe.arcExtremes = true;
        Box box;
        WalkGeometry({.owner = ent, .pipe = pipe, .in3d = false}, [&](TEntityRec& part, const TWalkContext& at) {
            EntSegmentWalk(pipe, part, at.matrix, [&](const WalkedPoint& point) {
                box.Grow(point.Placed());
                return Visit::GoOn;
            });
        });
        EXPECT_TRUE(object.Geometry().Lacks3d());
        if (!object.Geometry().leftOut) return std::nullopt;
        box.Grow(*object.Geometry().leftOut);
        return box;
    }

    // What the one opening is built of.
    std::size_t Pieces() const {
        std::size_t count = 0;
        for (const TEntityRec& ent : app.Entities()) {
            if (ent.kind != EntityKind::Door && ent.kind != EntityKind::Window) continue;
            DrawPipe pipe;
            WalkGeometry({.owner = ent, .pipe = pipe, .in3d = true},
                         [&](TEntityRec&, const TWalkContext&) { ++count; });
            WalkGeometry({.owner = ent, .pipe = pipe, .in3d = false},
                         [&](TEntityRec&, const TWalkContext&) { ++count; });
        }
        return count;
    }

    Driver app;
};

// The default door is 36 inches wide, with jambs of 1 inch beside it that the wall's lines stop short of.
TEST_F(Openings, ADoorCutsItsWallAndTheGapClosesWhenItGoes) {
    Wall({0, 0}, {200, 0});
    Start(tool::DoorObject).Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
    ASSERT_THAT(OfKind(EntityKind::Door), SizeIs(1));
    const std::vector<Stretch> cut{{0, 49}, {87, 200}};
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], Face), ElementsAreArray(cut));
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], -Face), ElementsAreArray(cut));

    app.Undo();
    EXPECT_THAT(OfKind(EntityKind::Door), IsEmpty());
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], Face), ElementsAre(Stretch{0, 200}));

    app.Redo();
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], Face), ElementsAreArray(cut));

    app.Press("Erase").Key("F3").Pick({40, -20}).Pick({100, 20});
    app.Key("Shift+F10");
    EXPECT_THAT(OfKind(EntityKind::Door), IsEmpty());
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], -Face), ElementsAre(Stretch{0, 200}));
}

// The markers that a door hides are drawn in the drawing area's colour, which they take again when it changes: else
// they would stand out against the new one until the door was next built.
TEST_F(Openings, HideTheirMarkersInTheNewColourOfTheDrawingArea) {
    Wall({0, 0}, {200, 0});
    Start(tool::DoorObject).Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
    ASSERT_THAT(OfKind(EntityKind::Door), SizeIs(1));
    const auto hiddenMarkers = [&] {
        std::vector<int> colours;
        DrawPipe pipe;
        WalkGeometry({.owner = OfKind(EntityKind::Door)[0], .pipe = pipe, .in3d = false},
                     [&](TEntityRec& ent, const TWalkContext&) {
                         if (ent.kind == EntityKind::Marker && ent.noPrint) colours.push_back(ent.colour);
                     });
        return colours;
    };
    ASSERT_THAT(hiddenMarkers(), AllOf(Not(IsEmpty()), Each(HiddenMarkerColour())));

    InterfaceSettings settings = LoadInterfaceSettings(1366);
    const Rgb before = ScreenBackground();
    const Finally putBack([before] { SetScreenBackground(before); });
    const int colourBefore = HiddenMarkerColour();
    settings.drawingArea = before == Rgb{255, 255, 255} ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    WriteInterfaceSettings(settings);
    app.Settle();
    ASSERT_NE(HiddenMarkerColour(), colourBefore);
    EXPECT_THAT(hiddenMarkers(), AllOf(Not(IsEmpty()), Each(HiddenMarkerColour())));
}

TEST_F(Openings, PasteIntoAnotherDrawingAsObjectsThatCutTheirWall) {
    Wall({0, 0}, {200, 0});
    Start(tool::DoorObject).Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
    app.Menu("mEditSelect").Press("Area").Pick({-10, -50}).Pick({210, 50}).Menu("mEditCopy");
    app.New("second.qaf").Menu("mEditPaste").Press("In Place").Key("Shift+F10");

    std::vector<EntityKind> kinds;
    for (const TEntityRec& ent : app.Entities()) kinds.push_back(ent.kind);
    EXPECT_THAT(kinds, UnorderedElementsAre(EntityKind::Wall, EntityKind::Door));
    ASSERT_THAT(OfKind(EntityKind::Wall), SizeIs(1));
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], Face), ElementsAre(Stretch{0, 49}, Stretch{87, 200}));
}

TEST_F(Openings, LeaveAWallThatTheyAreMovedOffAndCutTheWallThatTheyAreMovedOnto) {
    Wall({0, 0}, {200, 0});
    Wall({0, 80}, {200, 80});
    Start(tool::DoorObject).Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
    const std::vector<Stretch> cut{{0, 49}, {87, 200}};
    const std::vector<Stretch> whole{{0, 200}};

    const auto moveDoor = [&](Inches from, Inches to) {
        app.Press("Move")
            .Pick(from)
            .Pick(to)
            .Key("F3")
            .Pick({from.x - 15, from.y - 45})
            .Pick({from.x + 45, from.y + 45});
        app.Key("Shift+F10");
    };
    moveDoor({50, 0}, {50, 40});
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], Face), ElementsAreArray(whole));
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[1], 80 + Face), ElementsAreArray(whole));

    moveDoor({50, 40}, {50, 0});
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], Face), ElementsAreArray(cut));

    moveDoor({50, 0}, {50, 80});
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], Face), ElementsAreArray(whole));
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[1], 80 + Face), ElementsAreArray(cut));
}

// A room's walls and the door in one of them move as one selection, however the selection orders them, and come
// back with the undo: each wall is joined where all of them have gone, and the door cuts its wall there.
TEST_F(Openings, MoveWithTheirWallsAndComeBackWithTheUndo) {
    Wall({0, 0}, {200, 0});
    Wall({200, 0}, {200, 120});
    Wall({0, 120}, {0, 0});
    Start(tool::DoorObject).Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
    ASSERT_THAT(OfKind(EntityKind::Door), SizeIs(1));
    const auto faces = [&](double shift) {
        const std::vector<TEntityRec> walls = OfKind(EntityKind::Wall);
        return std::vector{PlanAlongX(walls[0], shift + Face), PlanAlongX(walls[0], shift - Face),
                           PlanAlongY(walls[1], 200 - Face), PlanAlongY(walls[2], Face)};
    };
    const auto before = faces(0);
    ASSERT_THAT(before[0], SizeIs(2));  // the door's gap

    app.Press("Move").Pick({0, 0}).Pick({0, 40}).Key("F3").Pick({-20, -20}).Pick({230, 140});
    app.Key("Shift+F10");
    const auto moved = faces(40);
    EXPECT_EQ(moved[0], before[0]);
    EXPECT_EQ(moved[1], before[1]);
    for (const auto& side : {moved[2], moved[3]}) {
        ASSERT_THAT(side, SizeIs(1));
        EXPECT_GT(side[0].from, 30);
    }

    app.Undo();
    EXPECT_EQ(faces(0), before);
    ASSERT_THAT(OfKind(EntityKind::Door), SizeIs(1));
}

TEST_F(Openings, AreRefusedWithoutAWallOrAWidth) {
    Wall({0, 0}, {200, 0});
    Start(tool::DoorObject).Pick({50, 60});
    EXPECT_THAT(app.ErrorLine(), HasSubstr("no wall there"));
    app.Pick({50, 0}).Pick({50, 0});
    EXPECT_THAT(app.ErrorLine(), HasSubstr("its two points were the same"));
    EXPECT_THAT(app.MessageLine(), HasSubstr("hinge side"));
    app.Key("Shift+F10");
    EXPECT_THAT(OfKind(EntityKind::Door), IsEmpty());
}

// A curved wall is built of straight pieces, about 5.5" long at a 10' radius, and an opening stands in one: a wider
// one is refused for that, and one that reaches past an end of the wall, curved or straight, for that.
TEST_F(Openings, AreRefusedWiderThanAPieceOfACurvedWallOrPastTheEndOfAWall) {
    const auto arc = AddWall(CurrentDrawing(), {.points = {Inches{0, 0}.InUnits(), Inches{240, 0}.InUnits()},
                                                .bulges = {1}});  // a half circle through (120, -120)
    ASSERT_TRUE(arc);
    ent_draw_dl(*arc, DrawMode::Draw);
    Wall({0, 200}, {200, 200});
    const std::string widerThanAPiece = "wider than a straight piece of the curved wall";
    const std::string pastTheEnd = "would reach past the end of the wall";

    Start(tool::DoorObject).Pick({120, -120}).Pick({156, -120});
    EXPECT_THAT(app.ErrorLine(), HasSubstr(widerThanAPiece));
    app.Pick({0.46, -10.46}).Pick({0.46, 30});
    EXPECT_THAT(app.ErrorLine(), HasSubstr(pastTheEnd));
    app.Pick({180, 200}).Pick({216, 200});
    EXPECT_THAT(app.ErrorLine(), HasSubstr(pastTheEnd));
    app.Key("Shift+F10");
    Start(tool::WindowObject).Pick({120, -120}).Pick({156, -120});
    EXPECT_THAT(app.ErrorLine(), HasSubstr(widerThanAPiece));
    app.Key("Shift+F10");
    EXPECT_THAT(OfKind(EntityKind::Door), IsEmpty());
    EXPECT_THAT(OfKind(EntityKind::Window), IsEmpty());
}

// By its jambs, an opening of a style with a fixed width keeps that width and says so; a shipped style of any width
// follows the clicks.
TEST_F(Openings, FollowTheClickedJambsUnlessTheirStyleFixesTheWidth) {
    struct Case {
        CommandCode command;
        const char* anyWidth;
        const char* said;
    };
    double y = 0;
    for (const auto& [command, anyWidth, said] :
         {Case{tool::DoorObject, "Door, any width", "The door was made"},
          Case{tool::WindowObject, "Window, any width", "The window was made"}}) {
        SCOPED_TRACE(anyWidth);
        const TEntityRec fixed = Wall({0, y}, {200, y});
        const TEntityRec free = Wall({0, y + 100}, {200, y + 100});
        Start(command).Pick({50, y + 1}).Pick({110, y - 10});
        EXPECT_THAT(PlanAlongX(fixed, y + Face), ElementsAre(Stretch{0, 49}, Stretch{87, 200}));
        EXPECT_THAT(app.ErrorLine(),
                    AllOf(HasSubstr(std::string(said) + " 3'-0\" wide"), HasSubstr("not as wide as you clicked")));

        app.Pick({50, y + 1}).Pick({86, y - 10});
        EXPECT_THAT(app.ErrorLine(), Not(HasSubstr(said)));

        app.InDialog([&](OpenDialog& dialog) { dialog.Set("styles", anyWidth).Click("Load"); }).Key("Shift+F3");
        app.Pick({50, y + 101}).Pick({110, y + 90}).Key("Shift+F10");
        // The objects were made anew as the style editor closed, so the wall is read again.
        EXPECT_THAT(PlanAlongX(*ent_get(free.addr), y + 100 + Face), ElementsAre(Stretch{0, 49}, Stretch{111, 200}));
        EXPECT_THAT(app.ErrorLine(), Not(HasSubstr(said)));
        y += 300;
    }
}

// Placed by its middle, a window reaches as far to either side; the first point goes to the wall's reference line.
TEST_F(Openings, TakeTheirWidthFromTheMiddleWhenPlacedByIt) {
    Wall({0, 0}, {200, 0});
    Start(tool::WindowObject).Key("F1").Pick({100, -2}).Pick({120, 5}).Key("Shift+F10");
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], -Face), ElementsAre(Stretch{0, 81}, Stretch{119, 200}));
}

// A door's swing is drawn in plan only, a window's sill reaches out of the wall: both are measured, and a plot to fit
// leaves as much paper below the plan as above it.
TEST_F(Openings, AreMeasuredWithWhatTheyShowInPlanSoThatAPlotToFitHoldsThem) {
    Wall({0, 0}, {120, 0});
    Wall({120, 0}, {120, 120});
    Wall({120, 120}, {0, 120});
    Wall({0, 120}, {0, 0});
    Start(tool::DoorObject).Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
    Start(tool::WindowObject).Pick({40, 119}).Pick({60, 130}).Key("Shift+F10");
    ASSERT_THAT(OfKind(EntityKind::Door), SizeIs(1));
    ASSERT_THAT(OfKind(EntityKind::Window), SizeIs(1));

    const std::optional<Box> door = ent_extent(OfKind(EntityKind::Door)[0], ExtentsMode::Plain);
    const std::optional<Box> window = ent_extent(OfKind(EntityKind::Window)[0], ExtentsMode::Plain);
    ASSERT_TRUE(door && window);
    EXPECT_DOUBLE_EQ(door->min.y / Inch, -38.25);  // 36 inches out of the face
    EXPECT_DOUBLE_EQ(door->max.y / Inch, 3.75);
    EXPECT_LT(window->min.y / Inch, 120 - Face);
    EXPECT_GT(window->max.y / Inch, 120 + Face);
    for (const Recompute recompute : {Recompute::No, Recompute::Yes}) {
        EXPECT_DOUBLE_EQ(extents_dwg(CurrentDrawing(), recompute).min.y / Inch, -38.25);
    }

    const Result<PrintJob> job = RunPlot(AllLayersOn(CurrentDrawing()), {}, Framing::Fit);
    ASSERT_TRUE(job);
    int lowest = job->plot.printable.top, highest = job->plot.printable.bottom;
    for (const PlotCommand& command : job->plot.commands) {
        if (const auto* lines = std::get_if<PlotLines>(&command.mark)) {
            for (const DevicePoint p : lines->points) {
                lowest = std::min(lowest, p.y);
                highest = std::max(highest, p.y);
            }
        }
    }
    const int below = lowest - job->plot.printable.bottom, above = job->plot.printable.top - highest;
    EXPECT_GT(below, 0);
    EXPECT_NEAR(below, above, 2);
}

// Shift+F4 in either command replaces the style of its own kind only: the door's leaves the window alone.
TEST_F(Openings, TakeAnotherStyleFromTheReplaceKeyOfTheirCommand) {
    Wall({0, 0}, {200, 0});
    Start(tool::DoorObject).Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
    Start(tool::WindowObject).Pick({120, 1}).Pick({140, -10}).Key("Shift+F10");
    for (const auto& [kind, command] :
         {std::pair(EntityKind::Door, tool::DoorObject), std::pair(EntityKind::Window, tool::WindowObject)}) {
        std::string wide = "Wide";
        Styles(CurrentDrawing()).List(kind).GetOrAddStyle(wide);
        const EntityKind other = kind == EntityKind::Door ? EntityKind::Window : EntityKind::Door;
        const std::string untouched = ObjectOf(OfKind(other)[0])->GetStyleName();

        Start(command);
        app.InDialog([](OpenDialog& dialog) { dialog.Set("Make it", "Wide").Ok(); });
        app.Key("Shift+F4");
        EXPECT_EQ(app.MenuTitle(), "Replace Styles");
        app.Press("Replace All");
        EXPECT_EQ(app.ErrorLine(), "1 entity was changed.");
        EXPECT_EQ(ObjectOf(OfKind(kind)[0])->GetStyleName(), "Wide");
        EXPECT_EQ(ObjectOf(OfKind(other)[0])->GetStyleName(), untouched);
        app.Key("Shift+F10");
        EXPECT_EQ(app.MenuTitle(), kind == EntityKind::Door ? "Door" : "Window");
        app.Key("Shift+F10");
    }
}

// One style of each type, which goes with the command that places it.
struct OpeningType {
    const char* name;
    EntityKind kind;
    int type;
};

void PrintTo(const OpeningType& type, std::ostream* out) { *out << type.name; }

const OpeningType EveryType[] = {
    {"HingedDoor", EntityKind::Door, 0},   {"DoubleDoor", EntityKind::Door, 1},
    {"FoldingDoor", EntityKind::Door, 2},  {"DoubleFolding", EntityKind::Door, 3},
    {"BypassDoor", EntityKind::Door, 4},   {"PocketDoor", EntityKind::Door, 5},
    {"OverheadDoor", EntityKind::Door, 6}, {"FixedWindow", EntityKind::Window, 0},
    {"Casement", EntityKind::Window, 1},   {"Awning", EntityKind::Window, 2},
    {"Hopper", EntityKind::Window, 3},     {"DoubleHung", EntityKind::Window, 4},
    {"Slider", EntityKind::Window, 5},
};

class EveryOpening : public Openings, public WithParamInterface<OpeningType> {
protected:
    EveryOpening() {
        Drawing& drawing = CurrentDrawing();
        auto style = NewStyle(drawing, kind(), StyleStart::BuiltIn);
        if (auto* door = dynamic_cast<TDoorStyleObj*>(style.get())) door->record.type = DoorType(GetParam().type);
        if (auto* window = dynamic_cast<TWindowStyleObj*>(style.get())) {
            window->record.type = WindowType(GetParam().type);
        }
        Styles(drawing).List(kind()).Add(GetParam().name, std::move(style));
        CurrentStyleName(Vars(), kind()) = GetParam().name;
    }

    EntityKind kind() const { return GetParam().kind; }
    CommandCode Command() const { return kind() == EntityKind::Door ? tool::DoorObject : tool::WindowObject; }

    // Each wall's plan along its face, from its start.
    std::vector<std::vector<Stretch>> Faces(double across, bool alongY = false) const {
        std::vector<std::vector<Stretch>> faces;
        for (const TEntityRec& wall : OfKind(EntityKind::Wall)) {
            faces.push_back(alongY ? PlanAlongY(wall, across) : PlanAlongX(wall, across));
        }
        return faces;
    }

    void SelectAll() { app.Key("F3").Pick({-280, -160}).Pick({280, 140}); }
};

// A wall along x from -20 to 120 inches, with an opening 36 wide from 20, and jambs that it stops short of.
TEST_P(EveryOpening, CutsItsWallAndStaysInItWhenBothAreMovedRotatedOrCopied) {
    const std::vector<Stretch> cut{{-20, 19}, {57, 120}};
    const std::vector<Stretch> whole{{-20, 120}};
    Wall({-20, 0}, {120, 0});
    Start(Command()).Pick({20, 1}).Pick({40, -10}).Key("Shift+F10");
    ASSERT_THAT(OfKind(kind()), SizeIs(1));
    EXPECT_THAT(Faces(Face), ElementsAre(cut));
    EXPECT_THAT(Faces(-Face), ElementsAre(cut));

    app.Press("Move").Pick({0, 0}).Pick({0, 50});
    SelectAll();
    app.Key("Shift+F10");
    EXPECT_THAT(Faces(50 + Face), ElementsAre(cut));

    app.Press("Rotate").Pick({0, 0}).Key("F8").Type("90");
    SelectAll();
    app.Key("Shift+F10");
    EXPECT_THAT(Faces(-50 - Face, true), ElementsAre(cut));

    app.Press("Copy").Pick({0, 0}).Pick({150, 0});
    SelectAll();
    app.Key("Shift+F10");
    ASSERT_THAT(OfKind(kind()), SizeIs(2));
    EXPECT_THAT(Faces(-50 + Face, true), ElementsAre(cut, IsEmpty()));
    EXPECT_THAT(Faces(100 + Face, true), ElementsAre(IsEmpty(), cut));

    app.Press("Erase").Key("F3").Pick({-70, 10}).Pick({-30, 60});
    app.Key("Shift+F10");
    EXPECT_THAT(OfKind(kind()), SizeIs(1));
    EXPECT_THAT(Faces(-50 + Face, true), ElementsAre(whole, IsEmpty()));
    app.Undo();
    EXPECT_THAT(Faces(-50 + Face, true), ElementsAre(cut, IsEmpty()));
    app.Redo();
    EXPECT_THAT(Faces(-50 + Face, true), ElementsAre(whole, IsEmpty()));
}

// Neither the opening nor the wall that it cuts builds its 3D representation for its box, which is the same all the
// same.
TEST_P(EveryOpening, GivesTheBoxOfWhatItBuildsWithoutBuildingThe3d) {
    Wall({-20, 0}, {120, 0});
    Start(Command()).Pick({20, 1}).Pick({40, -10}).Key("Shift+F10");
    for (const EntityKind kind : {kind(), EntityKind::Wall}) {
        ASSERT_THAT(OfKind(kind), SizeIs(1));
        const TEntityRec ent = OfKind(kind)[0];
        EXPECT_TRUE(ObjectOf(ent)->Geometry().Lacks3d()) << "drawn in plan";
        const std::optional<Box> workedOut = WorkedOutBox(ent);
        const auto [measured, walked] = MeasuredAndWalkedBoxes(ent);
        if (kind == EntityKind::Wall) {
            EXPECT_EQ(Bits(workedOut), Bits(walked));
        }
        EXPECT_EQ(Bits(measured), Bits(walked)) << static_cast<int>(kind);
        EXPECT_GT(measured.max.z, measured.min.z);
    }
}

// Styles that make each kind of piece of the 3D that a door or window is built of: blocks, slabs with and without
// holes, polygons, 3D lines and cylinders, alone and together, each in a wall of its own.
TEST_F(Openings, EveryPartGivesTheBoxOfWhatItBuildsWithoutBuildingThe3d) {
    struct Variant {
        const char* name;
        void (*doorChange)(TDoorStyleRec&);
        void (*windowChange)(TWindowStyleRec&);
    };
    const Variant variants[] = {
        {"PlainDoor", [](TDoorStyleRec&) {}, nullptr},
        {"NoKnobsNoStops",
         [](TDoorStyleRec& door) {
             door.knob.on = false;
             door.stop.on = false;
         },
         nullptr},
        {"BoardedDoorWithoutSill",
         [](TDoorStyleRec& door) {
             door.sill.on = false;
             door.header.on = false;
             door.casing.jamb = door.casing.head = {true, 24, 96, 16};
             door.trim.jamb = door.trim.head = {true, 16, 64, 8};
         },
         nullptr},
        {"OverheadOfFivePanels",
         [](TDoorStyleRec& door) {
             door.type = DoorType::Overhead;
             door.panels.count = 5;
         },
         nullptr},
        {"PlainWindow", nullptr, [](TWindowStyleRec&) {}},
        {"ThickGlass", nullptr, [](TWindowStyleRec& window) { window.glass.thickness = 8; }},
        {"MuntinSlabs", nullptr,
         [](TWindowStyleRec& window) {
             window.muntins.on = true;
             window.muntins.edge = MuntinEdge::Full;
         }},
        {"MuntinLinesWithoutSash", nullptr,
         [](TWindowStyleRec& window) {
             window.muntins.on = true;
             window.muntins.slabs = false;
             window.muntins.edge = MuntinEdge::None;
             window.sash.on = false;
         }},
        {"BoardedDoubleHungPair", nullptr,
         [](TWindowStyleRec& window) {
             window.type = WindowType::DoubleHung;
             window.quantity = 2;
             window.casing.jamb = window.casing.head = window.casing.sill = {true, 24, 96, 16};
             window.trim.jamb = window.trim.head = window.trim.sill = {true, 16, 64, 8};
         }},
    };
    Drawing& drawing = CurrentDrawing();
    double y = 0;
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.name);
        const EntityKind kind = variant.doorChange ? EntityKind::Door : EntityKind::Window;
        auto style = NewStyle(drawing, kind, StyleStart::BuiltIn);
        if (auto* door = dynamic_cast<TDoorStyleObj*>(style.get())) variant.doorChange(door->record);
        if (auto* window = dynamic_cast<TWindowStyleObj*>(style.get())) variant.windowChange(window->record);
        Styles(drawing).List(kind).Add(variant.name, std::move(style));
        CurrentStyleName(Vars(), kind) = variant.name;

        const std::size_t before = OfKind(kind).size();
        Wall({-20, y}, {120, y});
        Start(kind == EntityKind::Door ? tool::DoorObject : tool::WindowObject)
            .Pick({20, y + 1})
            .Pick({40, y - 10})
            .Key("Shift+F10");
        const std::vector<TEntityRec> placed = OfKind(kind);
        ASSERT_THAT(placed, SizeIs(before + 1));
        const auto [measured, walked] = MeasuredAndWalkedBoxes(placed.back());
        EXPECT_EQ(Bits(measured), Bits(walked));
        EXPECT_GT(measured.max.z, measured.min.z);
        y += 200;
    }
}

// Walls of each number of lines, straight and curved, joined in a corner and a tee and holding a door and a window.
TEST_F(Openings, WallsGiveTheBoxOfWhatTheyBuildWithoutBuildingThe3d) {
    Drawing& drawing = CurrentDrawing();
    for (int lines = TWallStyleObj::FewestLines; lines <= TWallStyleObj::MostLines; ++lines) {
        const std::string name = "Lines" + std::to_string(lines);
        auto style = NewStyle(drawing, EntityKind::Wall, StyleStart::BuiltIn);
        static_cast<TWallStyleObj&>(*style).SetNLines(lines);
        Styles(drawing).List(EntityKind::Wall).Add(name, std::move(style));
        const double y = 300 * (lines - TWallStyleObj::FewestLines);
        const std::vector<WallSpec> walls{
            {.points = {Inches{0, y}.InUnits(), Inches{200, y}.InUnits(), Inches{200, y + 150}.InUnits()},
             .style = name},
            {.points = {Inches{100, y}.InUnits(), Inches{100, y + 150}.InUnits()}, .style = name},
            {.points = {Inches{300, y}.InUnits(), Inches{400, y + 100}.InUnits()}, .bulges = {0.4}, .style = name},
        };
        for (const WallSpec& wall : walls) ent_draw_dl(AddWall(drawing, wall).value(), DrawMode::Draw);
    }
    app.Settle();
    Start(tool::DoorObject).Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
    Start(tool::WindowObject).Pick({201, 50}).Pick({210, 70}).Key("Shift+F10");
    ASSERT_THAT(OfKind(EntityKind::Door), SizeIs(1));
    ASSERT_THAT(OfKind(EntityKind::Window), SizeIs(1));

    const std::vector<TEntityRec> walls = OfKind(EntityKind::Wall);
    ASSERT_THAT(walls, SizeIs(9));
    for (const TEntityRec& wall : walls) {
        const std::optional<Box> workedOut = WorkedOutBox(wall);
        const auto [measured, walked] = MeasuredAndWalkedBoxes(wall);
        EXPECT_EQ(Bits(measured), Bits(walked)) << ObjectOf(wall)->GetStyleName();
        EXPECT_EQ(Bits(workedOut), Bits(walked)) << ObjectOf(wall)->GetStyleName();
    }
}

// The drawing holds the styles that it uses, so nothing is lost where the style files are missing.
TEST_P(EveryOpening, IsTheSameAfterReopeningWithoutTheStyleFiles) {
    Wall({-20, 0}, {120, 0});
    Start(Command()).Pick({20, 1}).Pick({40, -10}).Key("Shift+F10");
    const std::vector<Stretch> cut{{-20, 19}, {57, 120}};
    ASSERT_THAT(Faces(Face), ElementsAre(cut));
    const std::size_t pieces = Pieces();

    app.Save().Close();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(app.PathOf(""))) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".zkdoor" || extension == ".zkwindow" || extension == ".zkwall") {
            std::filesystem::remove(entry.path());
        }
    }
    app.Open("plan.qaf");
    ASSERT_THAT(OfKind(kind()), SizeIs(1));
    EXPECT_EQ(OfKind(kind())[0].kind, kind());
    EXPECT_EQ(ObjectOf(OfKind(kind())[0])->GetStyleName(), GetParam().name);
    EXPECT_THAT(Faces(Face), ElementsAre(cut));
    EXPECT_EQ(Pieces(), pieces);
}

INSTANTIATE_TEST_SUITE_P(Openings, EveryOpening, ValuesIn(EveryType), PrintToStringParamName());

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

class StyleEditors : public Openings {
protected:
    const TDoorStyleRec& CurrentDoor() {
        Drawing& drawing = CurrentDrawing();
        return static_cast<TDoorStyleObj&>(Styles(drawing).GetCurrentStyle(EntityKind::Door)).record;
    }
};

// The editor works on a copy: OK puts it into the drawing's style, Cancel drops it.
TEST_F(StyleEditors, ApplyTheCopyOnOkAndLeaveTheStyleAloneOnCancel) {
    Start(tool::DoorObject);
    const TDoorStyleRec before = CurrentDoor();

    app.InDialog([](OpenDialog& dialog) {
        EXPECT_FALSE(dialog.IsEnabled("Apply"));
        dialog.Set("Door height", "6.6").Set("Door type", "Double hinged");
        EXPECT_TRUE(dialog.IsEnabled("Apply"));
        dialog.Cancel();
    });
    app.Key("Shift+F3");
    EXPECT_EQ(CurrentDoor().height, before.height);
    EXPECT_EQ(CurrentDoor().type, before.type);

    app.InDialog([](OpenDialog& dialog) { dialog.Set("Door height", "6.6").Set("Door type", "Double hinged"); });
    app.Key("Shift+F3");
    EXPECT_EQ(CurrentDoor().height, 78 * Inch);
    EXPECT_EQ(CurrentDoor().type, DoorType::DoubleHinged);
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// Set Current and Save leave the change in the working copy, and OK or the save puts it into the drawing's style.
TEST_F(StyleEditors, KeepAChangeThroughSetCurrentAndSave) {
    Drawing& drawing = CurrentDrawing();
    Styles(drawing).List(EntityKind::Door).Add("Wide", NewStyle(drawing, EntityKind::Door));
    const auto door = [&](const char* name) {
        return static_cast<TDoorStyleObj*>(Styles(drawing).List(EntityKind::Door).Find(name))->record;
    };
    Start(tool::DoorObject);

    app.InDialog([](OpenDialog& dialog) {
        dialog.Set("styles", "Wide").Set("Door height", "6.6").Click("Set Current");
        EXPECT_EQ(dialog.Text("Door height"), "6.6");
        EXPECT_TRUE(dialog.IsEnabled("Apply"));
    });
    app.Key("Shift+F3");
    EXPECT_EQ(CurrentStyleName(Vars(), EntityKind::Door), "Wide");
    EXPECT_EQ(door("Wide").height, 78 * Inch);

    app.InDialog([](OpenDialog& dialog) {
        dialog.Set("Door height", "7.0").Click("Save");
        EXPECT_FALSE(dialog.IsEnabled("Apply"));
        dialog.Cancel();
    });
    app.Key("Shift+F3");
    EXPECT_EQ(door("Wide").height, 84 * Inch);
    EXPECT_TRUE(FileExists(GetPathDir(PathEntry::DoorTypes) / "Wide.zkdoor"));
}

// The three heights stay consistent, and what a type of door cannot have is out of reach.
TEST_F(StyleEditors, KeepTheHeightsTogetherAndTheOpeningWithinWhatTheTypeAllows) {
    Start(tool::DoorObject);
    app.InDialog([](OpenDialog& dialog) {
        dialog.Set("Sill height", "0.2").Set("Door height", "6.6");  // placed by its sill, so the head follows
        EXPECT_EQ(dialog.Text("Head height"), "6.8");
        dialog.Set("Head height", "7.0");
        EXPECT_EQ(dialog.Text("Sill height"), "0.6");
        dialog.Set("Fixed width", "0");
        EXPECT_EQ(dialog.Text("Fixed width"), "0.0.1/32");

        dialog.Set("Opening angle in plan", "150").Set("Door type", "Folding");
        EXPECT_EQ(dialog.Text("Opening angle in plan"), "90");
        dialog.Set("Door type", "Overhead");
        EXPECT_FALSE(dialog.IsEnabled("Opening angle in plan"));
        dialog.Cancel();
    });
    app.Key("Shift+F3");
}

// The drawing's styles stand first unless the setting mixes them in with the files, all in name order.
TEST_F(StyleEditors, ListTheDrawingsStylesAndTheStyleFiles) {
    for (const char* name : {"B", "D"}) {
        ASSERT_TRUE(
            WriteFile(GetPathDir(PathEntry::DoorTypes) / (std::string(name) + ".zkdoor"), "[General]\nDoor Type=0\n"));
    }
    Drawing& drawing = CurrentDrawing();
    for (const char* name : {"C", "A"})
        Styles(drawing).List(EntityKind::Door).Add(name, NewStyle(drawing, EntityKind::Door));

    const auto listed = [&] {
        std::vector<std::string> names;
        app.InDialog([&](OpenDialog& dialog) {
            const auto& list = dynamic_cast<QListWidget&>(dialog.Control("styles"));
            for (int i = 0; i < list.count(); ++i) {
                const std::string name = list.item(i)->text().toStdString();
                if (name.size() == 1) names.push_back(name);
            }
            dialog.Cancel();
        });
        Start(tool::DoorObject).Key("Shift+F3").Key("Shift+F10");
        return names;
    };
    EXPECT_THAT(listed(), ElementsAre("A", "C", "B", "D"));
    Write_Ini_Bool("External Types", "LoadedStylesOnTop", false);
    EXPECT_THAT(listed(), ElementsAre("A", "B", "C", "D"));
}

// A style file is listed as its name is spelt, and loads under that name: "Béton.zkdoor" was listed as "BÃ©ton",
// and came into the drawing as a style of that name.
TEST_F(StyleEditors, ListAndLoadAStyleFileAsItsNameIsSpelt) {
    ASSERT_TRUE(WriteFile(GetPathDir(PathEntry::DoorTypes) / "B\u00e9ton.zkdoor", "[General]\nDoor Type=0\n"));
    Start(tool::DoorObject);
    app.InDialog([](OpenDialog& dialog) {
        const auto& list = dynamic_cast<QListWidget&>(dialog.Control("styles"));
        std::vector<std::string> names;
        for (int i = 0; i < list.count(); ++i) names.push_back(list.item(i)->text().toStdString());
        EXPECT_THAT(names, Contains("B\u00e9ton"));
        dialog.Set("styles", "B\xe9ton").Click("Load");  // as the program spells it
    });
    app.Key("Shift+F3");
    EXPECT_TRUE(Styles(CurrentDrawing()).List(EntityKind::Door).Find("B\xe9ton"));
}

// A symbol that stands in for the leaf must be in the drawing once the style is; one that cannot be read is dropped.
TEST_F(StyleEditors, SwitchOffASymbolThatCannotBeReadWhenTheStyleIsApplied) {
    Start(tool::DoorObject);
    app.InDialog([](OpenDialog& dialog) {
        dialog.Click("Door").Set("Symbol", "No such leaf").Click("User defined");
        EXPECT_TRUE(dialog.IsChecked("User defined"));
    });
    app.Key("Shift+F3");
    EXPECT_FALSE(CurrentDoor().symbol3d.on);
}

// A leaf that is a symbol gives the door its size, and the frame around it is added.
TEST_F(StyleEditors, SizeTheDoorByTheSymbolThatStandsInForItsLeaf) {
    const Point leaf{900, 40, 2000};
    SymbolWith("Leaf", {LineFigure({0, 0, 0}, leaf)});
    Start(tool::DoorObject);
    const Point expected = DoorSizeAround(CurrentDoor(), leaf);
    app.InDialog([](OpenDialog& dialog) {
        dialog.Click("Door").Set("Symbol", "Leaf").Click("User defined");
        EXPECT_FALSE(dialog.IsEnabled("Leaf thickness"));
        dialog.Click("General");
        EXPECT_FALSE(dialog.IsEnabled("Door height"));
    });
    app.Key("Shift+F3");
    EXPECT_TRUE(CurrentDoor().symbol3d.on);
    EXPECT_DOUBLE_EQ(CurrentDoor().fixedWidth, expected.x);
    EXPECT_DOUBLE_EQ(CurrentDoor().height, expected.z);
    EXPECT_DOUBLE_EQ(CurrentDoor().leaf.thickness, expected.y);
    EXPECT_DOUBLE_EQ(CurrentDoor().headHeight, CurrentDoor().sillHeight + expected.z);
}

// The symbol of a part is chosen in the file dialog that every feature shares, starting in the folder of such symbols.
TEST_F(StyleEditors, ChooseTheSymbolOfAPartInTheSharedFileDialog) {
    const FilePath chosen = GetPathDir(PathEntry::DoorSymbols) / "Leaf.zsy";
    std::vector<FileRequest> asked;
    const ScopedFileChooser chooser([&](const FileRequest& request) {
        asked.push_back(request);
        return FileChoice{.names = {chosen}};
    });
    Start(tool::DoorObject);
    app.InDialog([](OpenDialog& dialog) {
        dialog.Click("Door");
        // Each part that may be a symbol has a button of that caption; the leaf's is the first on the page.
        for (QPushButton* button : dialog.Window().findChildren<QPushButton*>()) {
            if (button->isVisible() && button->text().startsWith("Symbol")) return button->click();
        }
        ADD_FAILURE() << "The page has no button that chooses a symbol.";
    });
    app.Key("Shift+F3");
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked[0].purpose, FilePurpose::Open);
    EXPECT_EQ(asked[0].folder, GetPathDir(PathEntry::DoorSymbols));
    EXPECT_THAT(asked[0].filter, HasSubstr("*.zsy"));
    EXPECT_EQ(CurrentDoor().symbol3d.name, FilePath(chosen).replace_extension().string());
}

// The folder whose style files are listed is chosen in the program's one folder browser, and is kept.
TEST_F(StyleEditors, ListTheStyleFilesOfAFolderChosenInTheFolderBrowser) {
    Start(tool::DoorObject);
    const FilePath before = GetPathDir(PathEntry::DoorTypes);
    app.InDialog([&](OpenDialog& editor) {
        app.InDialog([](OpenDialog& browser) {
            EXPECT_EQ(browser.Title(), "Browse Folder");
            browser.Click("New Folder");
        });
        app.InDialog([](OpenDialog& name) { name.Set("EditName", "Harbour"); });
        editor.Click("Folder");
    });
    app.Key("Shift+F3");
    EXPECT_TRUE(FolderExists(before / "Harbour"));
    EXPECT_EQ(FilePath(GetPathDir(PathEntry::DoorTypes)).lexically_normal(), (before / "Harbour/").lexically_normal());
}

// A wall of more lines gets a page for each, and the control line may then be the third.
TEST_F(StyleEditors, GiveAWallStyleMoreLinesOnOk) {
    Drawing& drawing = CurrentDrawing();
    const auto wall = [&] { return &static_cast<TWallStyleObj&>(Styles(drawing).GetCurrentStyle(EntityKind::Wall)); };
    ASSERT_EQ(wall()->NLines(), 2);

    app.InDialog([](OpenDialog& dialog) {
        dialog.Set("Lines", "3");
        dialog.Click("Line 3").Set("Distance from the line before", "0.4");
        dialog.Click("General").Set("Control line", "Third line");
    });
    app.Menu("mWallstyle");
    EXPECT_EQ(wall()->NLines(), 3);
    EXPECT_EQ(wall()->LineAt(2).offset, 4 * Inch);
    EXPECT_EQ(wall()->GetWallSide(), static_cast<int>(WallJustification::ThirdLine));
}

// The walls and doors of a style that OK changes are drawn anew in it: a wall kept what it had generated in the style
// as it was, while the door took the new thickness, so that the door stood out of its wall, and a door kept its width,
// until the drawing was opened again.
TEST_F(StyleEditors, RebuildTheWallsAndDoorsOfTheStyleThatOkChanges) {
    Wall({0, 0}, {200, 0});
    const auto wall = [&] { return OfKind(EntityKind::Wall)[0]; };  // its object is made anew
    Start(tool::DoorObject).Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
    const std::vector<Stretch> cut = PlanAlongX(wall(), -Face);
    ASSERT_THAT(cut, SizeIs(2));

    app.InDialog([](OpenDialog& dialog) { dialog.Click("Line 2").Set("Distance from the line before", "0.8"); });
    app.Menu("mWallstyle");
    EXPECT_THAT(PlanAlongX(wall(), -Face), IsEmpty());
    EXPECT_EQ(PlanAlongX(wall(), -4), cut);
    EXPECT_EQ(PlanAlongX(wall(), 4), cut);
    const std::optional<Box> box = ent_extent(wall(), ExtentsMode::Plain);
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->min.y / Inch, -4);
    EXPECT_DOUBLE_EQ(box->max.y / Inch, 4);

    // A door of the fixed width of its style takes the width that the style is given, as it would once opened again.
    Start(tool::DoorObject);
    app.InDialog([](OpenDialog& dialog) { dialog.Set("Fixed width", "2.6"); });
    app.Key("Shift+F3").Key("Shift+F10");
    const std::vector<Stretch> narrower = PlanAlongX(wall(), -4);
    ASSERT_THAT(narrower, SizeIs(2));
    EXPECT_EQ(narrower[0], cut[0]);
    EXPECT_DOUBLE_EQ(narrower[1].from, cut[1].from - 6);
}

// Materials read for a part stay in the drawing only when the style that uses them is kept.
TEST_F(StyleEditors, ImportAMaterialForAWallLineAndDropItWithTheCopy) {
    Drawing& drawing = CurrentDrawing();
    const auto wall = [&] { return &static_cast<TWallStyleObj&>(Styles(drawing).GetCurrentStyle(EntityKind::Wall)); };
    const FilePath oak = GetPathDir(PathEntry::MaterialBase, CreateFolder::Yes) / "Oak.ini";
    ASSERT_TRUE(WriteFile(oak, "[Material]\nName=Wood\n[Wood]\nRGBDiffus=1, 0.2\n"));
    const ScopedFileChooser chooser([&](const FileRequest&) { return FileChoice{.names = {oak}}; });

    for (const bool keep : {false, true}) {
        app.InDialog([keep](OpenDialog& dialog) {
            dialog.Click("Line 1").Click("Drawn like the wall").Click("Import");
            EXPECT_TRUE(dialog.IsEnabled("Apply"));
            keep ? dialog.Ok() : dialog.Cancel();
        });
        app.Menu("mWallstyle");
        const auto material = FindMaterialByName(drawing, "Oak");
        EXPECT_EQ(material.has_value(), keep);
        if (material) {
            EXPECT_EQ(wall()->LineAt(0).look.material, material->number);
        }
    }
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// Edits one style block, as a text object's editor does, and notes what came back.
class StyleCaller final : public Command {
public:
    StyleCaller(TEntityStyleRec& style, std::optional<bool>& changed) : style_(style), changed_(changed) {}

private:
    Next Prompt() override {
        if (std::exchange(asked_, true)) return Next::Return();
        return EditEntityStyle(style_, [this](StylePromptArgs& answer) { changed_ = answer.changed; });
    }

    TEntityStyleRec& style_;
    std::optional<bool>& changed_;
    bool asked_ = false;
};

struct StyleKeys {
    const char* name;
    std::vector<std::string> keys;
    bool changed;
    int weight, colour;
};

void PrintTo(const StyleKeys& row, std::ostream* out) { *out << row.name; }

class StylePrompt : public Openings, public WithParamInterface<StyleKeys> {};

// One field at a time: its value ends the prompt, and so does a key that is none of its own.
TEST_P(StylePrompt, ChangesOneFieldAndReturns) {
    TEntityStyleRec style = InitEntityStyle();
    std::optional<bool> changed;
    RegisterState(StateId::DoorObject, [&](const std::any&) { return std::make_unique<StyleCaller>(style, changed); });
    Start(tool::DoorObject);
    for (const std::string& key : GetParam().keys) key.starts_with("=") ? app.Type(key.substr(1)) : app.Key(key);
    EXPECT_EQ(changed, GetParam().changed);
    EXPECT_EQ(style.weight, GetParam().weight);
    EXPECT_EQ(style.colour, GetParam().colour);
}

const StyleKeys StyleKeyRows[] = {
    {"Weight", {"F2", "=3"}, true, 3, 1},
    {"OtherKey", {"Shift+F1"}, false, 1, 1},
    {"Exit", {"Shift+F10"}, false, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Openings, StylePrompt, ValuesIn(StyleKeyRows), PrintToStringParamName());

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

class LineWallForm : public Openings {
protected:
    std::vector<std::string> StyleNames() {
        const auto text = ReadFile(LineWallStyleFile());
        std::vector<std::string> names;
        for (const auto& style : ReadLineWallStyles(text ? *text : "", CurrentDrawing())) names.push_back(style.name);
        return names;
    }
};

// The form starts from the drawing's settings; OK applies the shown style and keeps every style in the file.
TEST_F(LineWallForm, SavesANamedStyleAndAppliesTheShownOneOnOk) {
    std::vector<TLineWallStyleRec> many;
    for (int i = 0; i < 61; ++i) many.push_back({.name = fmt::format("S{:02}", i)});
    ASSERT_TRUE(SaveLineWallStyles(many));

    app.InDialog([](OpenDialog& dialog) { dialog.Click("Four lines").Set("Cavity", "0.2"); });
    Start(tool::WallStyles);
    EXPECT_EQ(Vars().walls.kind, WallKind::FourLine);
    EXPECT_EQ(Vars().walls.cavity, 2 * Inch);
    EXPECT_EQ(Vars().walls.mode, DrawingMode::Walls);
    EXPECT_THAT(StyleNames(), SizeIs(61));  // none past the sixtieth is lost

    app.InDialog([](OpenDialog& dialog) { dialog.Set("names", "S05").Set("Wall width", "0.6").Cancel(); });
    Start(tool::WallStyles);
    EXPECT_EQ(Vars().walls.kind, WallKind::FourLine);
}

// F5 of the walls menu opens the line wall form while walls are drawn as lines, and the wall style editor otherwise.
TEST_F(LineWallForm, OpensFromTheWallsMenuAsTheWallStyleEditorDoesForObjectWalls) {
    for (const bool objects : {false, true}) {
        Vars().walls.objects = objects;
        std::string title;
        app.InDialog([&title](OpenDialog& dialog) {
            title = dialog.Title();
            dialog.Cancel();
        });
        app.Press("Architect").Key("F5");
        EXPECT_EQ(title, objects ? "Wall Styles" : "Line Walls") << objects;
        app.Key("Shift+F10");
    }
}

// A key macro names the style; the dialog is not shown.
TEST_F(LineWallForm, AppliesTheStyleThatAKeyMacroNames) {
    ASSERT_TRUE(SaveLineWallStyles({{.name = "THICK", .width = 300}}));
    for (const char c : std::string_view("THICK")) KeyBufferPushBack(static_cast<Key>(c));
    KeyBufferPushBack(Key::Enter);
    Start(tool::WallStyles);
    EXPECT_EQ(Vars().walls.width, 300);
}

}  // namespace
}  // namespace zk::test
