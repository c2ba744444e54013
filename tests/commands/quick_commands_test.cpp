/*
 * Drives the commands that work at once from a key code, most of them while another command is
 * waiting for input. The fixture registers the command groups, sets a short list of scales and
 * starts the program; the tests then send keys and picks and look at the drawing variables, the
 * shown view, the menu labels and the error line. Some call the code table directly and read the
 * keys that it queues instead of letting them act. Variables, the key buffer and registered states
 * are shared, so the order of steps within a test matters.
 */
#include <chrono>
#include <filesystem>

#include "arch/register.h"
#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "commands/command_table.h"
#include "commands/register.h"
#include "dims/register.h"
#include "edit2d/register.h"
#include "engine/command_flags.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/input/global_keys.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/menu/messages.h"
#include "engine/navigation/messages.h"
#include "engine/prompts/ask_key.h"
#include "engine/status/status_line.h"
#include "engine/support/command_test.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/vars/scales.h"
#include "macro/aliases/alias_file.h"
#include "macro/register.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"
#include "text/register.h"
#include "text/spreadsheet/spreadsheet_object.h"
#include "tools2d/register.h"
#include "view3d/register.h"
#include "view3d/views/quick_views.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// ZoomIn raises the zoom and ZoomOut lowers it, in steps through the list of scales. The codes in
// braces are keys without a name here.
constexpr Key ZoomIn = Key::PageDown, ZoomOut = Key::PageUp, PreviousView{514}, ZoomWindow{530}, Extents{31};

// The scales are 4, 2, 1, 1/2 and 1/4 pixels to the unit, and the view starts at the third.
class QuickCommandsTest : public CommandTest {
protected:
    QuickCommandsTest() {
        RegisterArch();
        RegisterView3d();
        RegisterMacro();
        RegisterCommands();
        // The list runs from the largest scale to the smallest and its index counts from 1, so
        // index 3 is the scale 1. An index of 0 is used below for a zoom that is not in the list.
        // Both are set before Start.
        Vars().lists.scales = {{{{"4", 4}, {"2", 2}, {"1", 1}, {"1/2", 0.5}, {"1/4", 0.25}}}, 5};
        Vars().view.scaleIndex = 3;
        Start();
    }

    // Computed anew at each call, so a view or window kept from before a key still shows the old
    // state and can be compared with the new one.
    View Shown() { return CurrentView(drawing); }

    // Registers a command that returns at once under the given state, so that a menu can lead
    // there without the real command. The registration outlasts the call, and a test that needs
    // the state free again has to unregister it.
    static void Pretend(StateId id) {
        struct Waiting final : Command {
            Next Prompt() override { return Next::Return(); }
        };
        RegisterState(id, [](const std::any&) { return std::make_unique<Waiting>(); });
    }

    // The keys that a menu code queues.
    static std::vector<Key> KeysOf(CommandCode code) {
        // Keys left from an earlier step would be counted with the new ones. The loop below
        // empties the buffer again, so the queued keys are only listed and never act on the
        // waiting command.
        KeyBufferClear();
        (void)QuickCommands().CarryOut(code);
        std::vector<Key> queued;
        while (KeyBufferHasKeys()) queued.push_back(KeyBufferPop());
        return queued;
    }

    // Draws a chain of lines, one fewer than the points, and ends it, so that the next call starts
    // a new chain instead of joining on.
    void Draw(std::initializer_list<Point> points) {
        for (const Point p : points) Pick(p);
        Press(Key::ShiftF10);
    }

    lgl_addr AddLayer(bool on) {
        // The record is a copy: a change to it reaches the drawing only through lyr_put. The
        // current layer stays as it was.
        TLayerRec layer = *CreateLayer(drawing);
        layer.on = on;
        lyr_put(layer);
        return layer.addr;
    }

    void Switch(lgl_addr address, bool on) {
        TLayerRec layer = GetLayerChecked(CurrentDrawing(), address);
        layer.on = on;
        lyr_put(layer);
    }

    // Keeps only the first letter of each name, in the order of the list, so tests that use it
    // need names that differ there.
    std::vector<std::string> SavedNames() {
        std::vector<std::string> names;
        for (const SavedViewRec& view : SavedViews(drawing)) names.emplace_back(view.name.view().substr(0, 1));
        return names;
    }
};

TEST_F(QuickCommandsTest, PanZoomAndTogglesLeaveACommandWhereItWas) {
    // One pick leaves a line half drawn, with its rubber band tied to the first point. That is the
    // state which the keys below must not disturb.
    Pick({100, 100});
    const TSavedLabels menu = ShownLabels();
    const std::string prompt = GetMsgLineText();
    const Point last = Cursor().lastPoint;
    const auto expectUndisturbed = [&](int code) {
        EXPECT_EQ(ShownLabels(), menu) << code;
        EXPECT_EQ(GetMsgLineText(), prompt) << code;
        EXPECT_EQ(Cursor().lastPoint, last) << code;
        EXPECT_TRUE(Rubber().line && !Rubber().box && Rubber().anchor == last) << code;
    };
    // Some codes move the view, so the comparisons look only at what belongs to the waiting
    // command: labels, prompt, last point and rubber band.
    for (const int code : {27, 31, 327, 328, 331, 329, 337, 338, 514, 515, 515, 537, 569, 571, 2100, 6600, 6601}) {
        Press(Key{code});
        expectUndisturbed(code);
    }

    // The zoom window asks for two corners of its own, with a pan between them. Neither corner may
    // end up as a point of the line that is waiting.
    Press(ZoomWindow);
    Pick({50, 50});
    Press(Key::Up);
    Pick({400, 300});
    expectUndisturbed(CodeOf(ZoomWindow));
    EXPECT_EQ(Vars().view.zoom, 2);

    Press(Key{375});
    Pick({300, 200});
    expectUndisturbed(375);
    EXPECT_THAT(Shown().window.Centre(), IsPoint({300, 200}));

    // The next pick ends the line begun before all those keys, still from (100, 100).
    Pick({300, 100});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    EXPECT_EQ(AtZ(AllEntities()[0].line.from, 0), (Point{100, 100}));
}

TEST_F(QuickCommandsTest, PanningKeepsTheCursorUnderTheMouse) {
    // A step is half the window, 512 across and 384 up. The cursor takes the same shift as the
    // window, from (100, 100) to (-412, 484), so it stays at the same place on the screen. Home
    // then centres the view on it.
    Vars().view.panStep = 0.5;
    Move({100, 100});
    Press(Key::Up);
    Press(Key::Left);
    EXPECT_THAT(Shown().window.min, IsPoint({-512, 384}));
    EXPECT_THAT(Cursor().point, IsPoint({-412, 484}));
    Press(Key::Home);
    EXPECT_THAT(Shown().window.Centre(), IsPoint({-412, 484}));
}

// With an index the step goes to the neighbour in the list. With index 0 the next listed scale in
// that direction is taken, so 1.5 goes to 2 or to 1. At the ends the zoom stays and a complaint
// appears, even for 9, which lies beyond the largest scale.
TEST_F(QuickCommandsTest, ZoomStepsFollowTheListAboutTheCentre) {
    const struct {
        int index;
        double zoom;
        Key key;
        double expected;
        Msg complaint = {};
    } cases[] = {
        {3, 1, ZoomIn, 2},
        {3, 1, ZoomOut, 0.5},
        {1, 4, ZoomIn, 4, msg::AtLargestScale},
        {5, 0.25, ZoomOut, 0.25, msg::AtSmallestScale},
        {0, 1.5, ZoomIn, 2},
        {0, 1.5, ZoomOut, 1},
        {0, 0.1, ZoomIn, 0.25},
        {0, 9, ZoomIn, 9, msg::BeyondLargestScale},
    };
    for (const auto& c : cases) {
        Vars().view.scaleIndex = c.index;
        Vars().view.zoom = c.zoom;
        const Point centre = Shown().window.Centre();
        // A case without a complaint expects an empty error line, so the message of the case
        // before has to go first.
        wrterr("");
        Press(c.key);
        EXPECT_EQ(Vars().view.zoom, c.expected) << c.zoom;
        EXPECT_THAT(Shown().window.Centre(), IsPoint(centre));
        EXPECT_EQ(GetErrLineText(), GetMsgText(c.complaint));
    }
}

// The wheel leaves a scale that is not in the list, and such a view is not kept. One step back
// therefore reaches the start, and the next finds nothing.
TEST_F(QuickCommandsTest, TheHistoryGoesBackThroughListedScales) {
    const Box start = Shown().window;
    Press(ZoomIn);
    EXPECT_EQ(ShownStatus().scale.Get(), "2");
    Press(Key::WheelForward);
    Press(ZoomIn);
    Press(PreviousView);
    EXPECT_EQ(Shown().window, start);
    Press(PreviousView);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NoPreviousView));
}

TEST_F(QuickCommandsTest, TheWheelZoomsAboutTheMouseUpToALimit) {
    // The limit of 1.5 is reached by the second turn of the wheel, which then also reports it. The
    // drawing point under the mouse has to stay at its place on the screen both times.
    const Override limit(Prefs().maxZoom, 1.5 * ScreenUnitSize());
    Move({200, 100});
    for (const double zoom : {1.25, 1.5}) {
        Press(Key::WheelForward);
        EXPECT_DOUBLE_EQ(Vars().view.zoom, zoom);
        EXPECT_THAT(Shown().drw_to_scr({200, 100}), IsPoint({200, 100}));
    }
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::AtZoomLimit));
}

TEST_F(QuickCommandsTest, ExtentsAreShownInEveryProjection) {
    Draw({{100, 100}, {900, 100}, {900, 700}});
    for (const int projection : {385, 387, 388, 389, 390, 392, 2001}) {
        Press(Key{projection});
        EXPECT_EQ(Shown().projection, projection == 385 ? ProjectionKind::Plan : ProjectionKind::Parallel);
        // Pans away first, so that the extents have something to bring back.
        Press(Key::Left);
        Press(Extents);
        for (const TEntityRec& ent : AllEntities()) {
            for (const Point end : {ent.line.from, ent.line.to}) {
                // The ends are compared after the full transformation of the projection. The
                // window is widened by a millionth because an end may lie exactly on its edge.
                EXPECT_TRUE(Shown().window.Inflated(1e-6).ContainsInPlan(xform_pnt(end, Shown().matrices.full)))
                    << projection;
            }
        }
    }
}

TEST_F(QuickCommandsTest, TheClipCubeIsDrawnInPlanAndSwitchedByCode) {
    // There is no cube yet, so this code has nothing to switch on.
    Press(Key{213});
    EXPECT_FALSE(Shown().clip.on);
    PostCommand(tool::ClipCube);
    Press("New Cube");
    // The corners are picked as lower right and upper left; the box must still come out with its
    // smaller coordinates first. Its height is taken from the current base and height.
    Pick({300, 200});
    Pick({100, 400});
    EXPECT_TRUE(Shown().clip.on);
    EXPECT_EQ(Shown().clip.box, (Box{{100, 200, Vars().z.base}, {300, 400, Vars().z.height}}));
    Press(Key{214});
    EXPECT_FALSE(Shown().clip.on);
}

TEST_F(QuickCommandsTest, ViewsAreSavedUpdatedRenamedAndDeleted) {
    Press(Key{552});
    // The view is zoomed out after each save, so A holds the zoom 1 and B first holds 1/2. The
    // name b counts as B and replaces that view with the one at 1/4, which leaves two views.
    for (const char* name : {"A", "B", "b"}) {
        Press(Key::ShiftF5);
        Enter(name);
        Press(ZoomOut);
    }
    ASSERT_THAT(SavedNames(), ElementsAre("A", "B"));
    Press(Key::ShiftF6);
    Press(Key::F2);

    Press(Key::F1);
    EXPECT_EQ(Vars().view.zoom, 1);
    Press(Key{557});
    EXPECT_EQ(Vars().view.zoom, 0.25);

    // B is renamed to C while it is the shown view, so the status line follows, and deleting it
    // clears the name there.
    Press(Key::ShiftF7);
    Press(Key::F2);
    Enter("C");
    EXPECT_EQ(ShownStatus().viewName.Get(), "C");
    Press(Key::ShiftF8);
    Press(Key::F2);
    Press("Yes");
    EXPECT_THAT(SavedNames(), ElementsAre("A"));
    EXPECT_EQ(ShownStatus().viewName.Get(), "");
}

TEST_F(QuickCommandsTest, QuickViewsBringBackWindowAndLayersAndBecomeSavedViews) {
    // The layer is off while the quick views are stored and on when they are converted, so that
    // the stored state can be told from the present one.
    const lgl_addr hidden = AddLayer(false);
    const Box stored = Shown().window;
    Press(Key{552});
    Press(Key::ShiftF4);
    for (const auto& [key, name] : {std::pair{Key::F1, "A"}, {Key::F2, "B"}, {Key::F3, "C"}}) {
        Press(Key::ShiftF2);
        Press(key);
        Enter(name);
    }
    Switch(hidden, true);
    Press(Key::WheelForward);
    EXPECT_FALSE(StoreQuickView(drawing, 1));

    // Bits choose the views, the lowest bit being the first. C is converted alone and goes last;
    // the second call names all three, but C is done already, so only A and B count and go before
    // it.
    EXPECT_EQ(ConvertQuickViews(drawing, 0b0100, ViewsGo::Last).converted, 1);
    EXPECT_EQ(ConvertQuickViews(drawing, 0b0111, ViewsGo::First).converted, 2);
    EXPECT_THAT(SavedNames(), ElementsAre("A", "B", "C"));
    // The saved view keeps the layers as they were when the quick view was stored. Converting
    // alone does not switch them; only showing the view, below, turns the layer off again.
    EXPECT_EQ(ViewHasLayer(*SavedViewNumberExists(drawing, 1), hidden), Listed::No);
    EXPECT_TRUE(LayerIsOn(hidden));

    Press(Key::F2);
    EXPECT_EQ(Shown().window, stored);
    EXPECT_FALSE(LayerIsOn(hidden));
    Press(Key::F9);
    EXPECT_THAT(Shown().window.Centre(), IsPoint({}));
}

// From the first layer Tab passes over the second, which is off, to the third, and from there
// round to the first. Shift and Tab go the other way.
TEST_F(QuickCommandsTest, TabPassesOverLayersThatAreOffAndStopsAfterOneRound) {
    const lgl_addr first = Vars().layers.current;
    AddLayer(false);
    const lgl_addr third = AddLayer(true);
    for (const auto& [key, expected] : {std::pair{Key::Tab, third}, {Key::Tab, first}, {Key::ShiftTab, third}}) {
        Press(key);
        EXPECT_EQ(Vars().layers.current, expected);
    }
    // With every layer off the search has to end after one round and leave the current layer, or
    // it would never stop.
    Switch(first, false);
    Switch(third, false);
    Press(Key::Tab);
    EXPECT_EQ(Vars().layers.current, third);
}

// Stepping up from colour 15 gives 1 again, not 16. The status line and the style that new
// entities get both follow the layer.
TEST_F(QuickCommandsTest, TheLayerColourWrapsAtFifteen) {
    Press(Key{544});
    EXPECT_EQ(ShownStatus().layer.Get().colour, 15);
    Press(Key{543});
    EXPECT_EQ(Vars().style.colour, 1);
}

TEST_F(QuickCommandsTest, WhatWasErasedLastReturnsToItsOwnLayer) {
    const lgl_addr home = Vars().layers.current;
    AddLayer(true);
    // One line, then a chain of three, four in all.
    Draw({{10, 10}, {200, 10}});
    Draw({{10, 50}, {200, 50}, {200, 90}, {400, 90}});
    // Takes only the last line; the next code takes the rest of its chain, two lines, as one step.
    Press(Key::EraseLastEntity);
    EXPECT_THAT(AllEntities(), SizeIs(3));
    Press(Key{521});
    EXPECT_THAT(AllEntities(), SizeIs(1));

    // With another layer current, the two lines must return to the layer they came from, which
    // then holds three. The single line erased earlier is not kept, so a second restore changes
    // nothing. Undo takes the restore back as one step.
    Press(Key::Tab);
    Press(Key::RestoreErased);
    EXPECT_EQ(GetLayerChecked(CurrentDrawing(), home).entCount, 3);
    Press(Key::RestoreErased);
    EXPECT_THAT(AllEntities(), SizeIs(3));
    PostCommand(tool::Undo);
    EXPECT_THAT(AllEntities(), SizeIs(1));
}

// The base is asked for before the height, and both are typed in feet of 384 units.
TEST_F(QuickCommandsTest, ElevationsAreAskedForInTurn) {
    Press(Key{516});
    Enter("1");
    Enter("9");
    EXPECT_EQ(Vars().z.base, 384);
    EXPECT_EQ(Vars().z.height, 9 * 384);
}

TEST_F(QuickCommandsTest, TheReferencePointBorrowsTheMarksOnlyWhileItIsAskedFor) {
    // Whichever key ends the question, the cursor's place becomes the reference point and the
    // marks go back to off, also on Abort.
    for (const Key ending : {Key::Enter, Key::ShiftF10, Key::Abort}) {
        Press(Key{534});
        EXPECT_TRUE(Vars().input.markPoints);
        Move({70, 80});
        Press(ending);
        EXPECT_FALSE(Vars().input.markPoints);
        EXPECT_EQ(AtZ(Cursor().lastPoint, 0), (Point{70, 80}));
    }
}

TEST_F(QuickCommandsTest, CodesLettersAndAliasesWalkTheMenusUnlessAMacroForbidsIt) {
    Pick({10, 10});
    {
        // While a macro guards the escape, both codes must leave the half drawn line alone. The
        // guard is lifted at the end of the block, and the same keys then work.
        const Override guarded(GlobalEscapeLevel(), EscapeLevel::Guarded);
        Press(Key{549});
        Press(Key{1000 + 'z'});
        EXPECT_TRUE(Rubber().line);
    }
    Press(Key{549});
    EXPECT_EQ(ShownLabels().title, "Grids");

    ASSERT_TRUE(StoreAlias({"gv", "", "^:^F2"}));
    Press(Key{7105});
    Enter("gv");
    EXPECT_EQ(ShownLabels().titleTag, 36);

    // A code of 1000 plus a letter stands for that letter. Here it leaves the menu for the waiting
    // GetPoint command, and the half drawn line is gone without leaving an entity.
    Press(Key{1000 + 'z'});
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
    EXPECT_NE(ShownLabels().titleTag, 36);
    EXPECT_THAT(AllEntities(), IsEmpty());
}

// The keys come from the root menu's own pages and the keys of the menu that the code goes into.
TEST_F(QuickCommandsTest, MenuCodesQueueTheKeysThatWalkFromTheRootToTheirCommand) {
    using enum Key;
    RegisterText();
    RegisterDims();
    RegisterTools2d();
    RegisterEdit2d();
    Vars().dims.automatic.startAtOnce = false;  // so that the dimension menu waits for its key
    struct Case {
        CommandCode code;
        bool in3d;
        std::vector<Key> keys;
    };
    // Abort comes first so that the walk starts at the root whatever was waiting. ShiftF8 changes
    // between the menus for two and three dimensions, so Move needs it only when the 3D menu is
    // on, and Contour when it is off.
    const Case cases[] = {
        {cmd::Arc2Point, false, {Abort, ShiftF5, F1}},
        {cmd::LinearDimension, false, {Abort, ShiftF10, F8, F1}},
        {cmd::Leader, false, {Abort, ShiftF6, ShiftF2}},
        {cmd::Move, false, {Abort, F1}},
        {cmd::Move, true, {Abort, ShiftF8, F1}},
        {cmd::Layers, false, {Abort, ShiftF10, F3}},
        {cmd::PartialErase, false, {Abort, F7, F9}},
        {cmd::OneLineTrim, false, {Abort, F9, F4}},
        {cmd::DimensionMenu, false, {Abort, ShiftF10, F8}},
        {cmd::Contour, false, {Abort, ShiftF8, ShiftF10, ShiftF4}},
        {cmd::Settings3d, false, {Abort, ShiftF8, ShiftF10, ShiftF10, ShiftF3}},
        {cmd::Arc2Point3d, false, {Abort, ShiftF8, ShiftF10, F6, F1}},
        {cmd::VerticalCylinder, false, {Abort, ShiftF8, ShiftF10, F7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CodeOf(c.code));
        std::vector<StateId> standIns;
        for (const StateId state : QuickCommands().Needs(c.code)) {
            if (HasState(state)) continue;
            Pretend(state);
            standIns.push_back(state);
        }
        Flags().menu3D = c.in3d;
        EXPECT_EQ(KeysOf(c.code), c.keys);
        // Taken out again so that the next case meets the same states as this one did.
        for (const StateId state : standIns) UnregisterState(state);
    }
    Flags().menu3D = false;
}

// A menu that moves a command to another key takes its codes along, and one that does not offer it is shown as it is.
TEST_F(QuickCommandsTest, MenuCodesFollowTheKeyThatTheMenuGivesItsCommandNow) {
    using enum Key;
    // A cleanup menu that offers the trim on ShiftF9 and gives F4, its key in the walk of the test
    // above, to something that does nothing. The walk can therefore be found only by the state
    // that a key starts, not by a fixed key.
    struct Cleanup final : Command {
        explicit Cleanup(bool offers) : offers(offers) {}
        Next Prompt() override {
            Menu menu(lbl::Exit);
            if (offers) menu.Start(ShiftF9, lbl::Exit, StateId::OneLineTrim);
            return AskKey(menu.On(F4, [] {}).Exit(), std::string("Which one?"));
        }
        bool offers;
    };
    Pretend(StateId::OneLineTrim);
    for (const bool offers : {true, false}) {
        SCOPED_TRACE(offers);
        // The flag is copied into the factory, which is called later, when the menu is read.
        RegisterState(StateId::Cleanup, [offers](const std::any&) { return std::make_unique<Cleanup>(offers); });
        const std::string title = ShownLabels().title, said = GetMsgLineText();
        // If the menu does not offer the trim, the walk ends inside the menu, after F9.
        const std::vector<Key> expected = offers ? std::vector{Abort, F9, ShiftF9} : std::vector{Abort, F9};
        EXPECT_EQ(KeysOf(cmd::OneLineTrim), expected);
        EXPECT_EQ(ShownLabels().title, title) << "reading the menu shows nothing";
        EXPECT_EQ(GetMsgLineText(), said);
    }
}

// The eye looks along y, so a step forward adds 1536 to -7680 and gives -6144, and the shifts
// change z or x by 384. The two turns keep the eye and swing the target by 15 degrees around it,
// at the same distance of 7680.
TEST_F(QuickCommandsTest, TheWalkingButtonsMoveTheEyeByTheWalkStepsAndShowThePerspective) {
    struct Case {
        int code;
        Point eye;  // the target stays where it is, unless it is given
        std::optional<Point> target;
    };
    const PerspectiveVars start = Vars().perspective;  // from (0, -7680, 2048) to (0, 0, 2048), the target kept
    const Case cases[] = {
        {2007, {0, -6144, 2048}},  // the walk step is 1536
        {2008, {0, -9216, 2048}},
        {2011, {0, -7680, 2432}},  // the shift is 384
        {2012, {0, -7680, 1664}},
        {2013, {-384, -7680, 2048}},
        {2014, {384, -7680, 2048}},
        {2009,
         {0, -7680, 2048},
         Point{-7680 * std::sin(std::numbers::pi / 12), 7680 * std::cos(std::numbers::pi / 12) - 7680, 2048}},
        {2010,
         {0, -7680, 2048},
         Point{7680 * std::sin(std::numbers::pi / 12), 7680 * std::cos(std::numbers::pi / 12) - 7680, 2048}},
    };
    for (const Case& c : cases) {
        // Put back each time, so that the steps do not add up from case to case.
        Vars().perspective = start;
        Press(Key{c.code});
        EXPECT_THAT(Vars().perspective.eye, IsPoint(c.eye)) << c.code;
        EXPECT_THAT(Vars().perspective.target, IsPoint(c.target.value_or(start.target))) << c.code;
        EXPECT_EQ(Vars().view.projection, ProjectionKind::Perspective) << c.code;
        EXPECT_EQ(WaitingState(), StateId::GetPoint) << c.code;
    }
    // For looking up and down only the direction is checked: the first code raises the target, the
    // second does not.
    for (const int code : {2015, 2016}) {
        Vars().perspective = start;
        Press(Key{code});
        EXPECT_EQ(Vars().perspective.target.z > start.target.z, code == 2015) << code;
    }
}

TEST_F(QuickCommandsTest, ToolSwitchesSetWhatTheToolsReadAndAreAvailable) {
    struct Case {
        CommandCode on;
        std::function<bool()> read;
    };
    const TDrawingVars& vars = Vars();
    const CodeTable& quick = QuickCommands();
    // The functions hold a reference to the variables and are called after each switch, so they
    // see the present values.
    const Case cases[] = {
        {cmd::OffsetsOn, [&] { return vars.geometry.offsetThroughPoint; }},
        {cmd::FilletsOn, [&] { return vars.cleanup.trimCorners; }},
        {cmd::RegularPolygonsOn, [&] { return vars.polygons.dynamic; }},
        {cmd::DimensioningOn, [&] { return vars.dims.associative; }},
        {cmd::HatchingOn, [&] { return static_cast<int>(vars.hatch.style) > 10; }},
        {cmd::HatchDisplayOn, [&] { return vars.hatch.options == 0b1110; }},
    };
    // Switched off first and then on, so that each switch has to change the value and a default
    // that happens to fit cannot pass.
    for (const Case& c : cases) {
        EXPECT_TRUE(quick.Check(c.on).available) << CodeOf(c.on);
        EXPECT_TRUE(quick.Check(OffOf(c.on)).available) << CodeOf(c.on);
        (void)quick.CarryOut(OffOf(c.on));
        EXPECT_FALSE(c.read()) << CodeOf(c.on);
        (void)quick.CarryOut(c.on);
        EXPECT_TRUE(c.read()) << CodeOf(c.on);
    }
}

// Switching on moves the style to its associative counterpart and off moves it back, with
// Outermost kept throughout. A second switch on must find the style already moved and leave it.
TEST_F(QuickCommandsTest, TheHatchingSwitchKeepsTheIslandRule) {
    Vars().hatch.style = HatchStyle::Outermost;
    (void)QuickCommands().CarryOut(cmd::HatchingOn);
    EXPECT_EQ(Vars().hatch.style, HatchStyle::AssociativeOutermost);
    (void)QuickCommands().CarryOut(cmd::HatchingOn);
    EXPECT_EQ(Vars().hatch.style, HatchStyle::AssociativeOutermost) << "switched on twice";
    (void)QuickCommands().CarryOut(OffOf(cmd::HatchingOn));
    EXPECT_EQ(Vars().hatch.style, HatchStyle::Outermost);

    // Only the lowest bit is set, and it lies outside the three bits that the display switch sets,
    // so switching off must leave it.
    Vars().hatch.options = 0b0001;
    (void)QuickCommands().CarryOut(OffOf(cmd::HatchDisplayOn));
    EXPECT_EQ(Vars().hatch.options, 0b0001) << "only the follow bits change";
}

// Bases are built in the order written, so the fresh profile is in place before the fixture starts
// the program, and it goes only after the fixture has gone.
class RegenerateTest : protected FreshProfile, public QuickCommandsTest {
protected:
    RegenerateTest() { RegisterText(); }

    // The height of the sheets that the drawing's one spreadsheet shows.
    double ShownHeight() {
        // Needs the spreadsheet to be the only entity, as it takes the first. The height stays 0
        // if the walk meets no reference, which the test below rules out before it compares.
        const std::vector<TEntityRec> placed = AllEntities();
        EXPECT_THAT(placed, SizeIs(1));
        double height = 0;
        DrawPipe pipe;
        ForEachWithTransform(placed.front(), pipe, Representation::Both, {},
                             [&](TEntityRec& xref, const TWalkContext&) { height = GetXRefExtents(xref).Size().y; });
        return height;
    }
};

TEST_F(RegenerateTest, ShowsASpreadsheetsWorkbookAsItIsNow) {
    const FilePath sheet = Write("rooms.csv", "Room,Area\r\nKitchen,12.5\r\n");
    TZKXLS object(ObjectOrigin{*drawing, EntityKind::Spreadsheet});
    object.SetFileName(sheet.string());
    object.AddPoint({0, 0, 0});
    object.AddPoint({100, 0, 0});
    TEntityRec placed = InitEntity(EntityKind::Spreadsheet, object);
    ASSERT_TRUE(AddEntityToLayer(placed, Vars().style, Vars().layers.current));
    // Measuring walks the object, so there is a height for the old workbook to compare with.
    const double before = ShownHeight();
    ASSERT_GT(before, 0);

    Write("rooms.csv", "Room,Area\r\nKitchen,12.5\r\nBath,5.5\r\nHall,6.0\r\n");
    const FilePath made = SpreadsheetDrawingFile(*drawing, sheet);
    // Both files may be written within the same tick of the file clock. Two seconds make the
    // workbook clearly newer than the drawing made from it, however fast the test runs.
    std::filesystem::last_write_time(sheet, std::filesystem::last_write_time(made) + std::chrono::seconds(2));
    Press(Key{517});
    EXPECT_GT(ShownHeight(), before + 1);  // two rows more
}

}  // namespace
}  // namespace zk::test
