#include <deque>

#include "arch/register.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "commands/register.h"
#include "commands/settings/display/messages.h"
#include "commands/settings/drawing/messages.h"
#include "display/draw_entity.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_file.h"
#include "engine/support/command_test.h"
#include "fileio/ui/prompts.h"
#include "geometry/angles.h"
#include "kernel/journal/journal.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/lists/messages.h"
#include "kernel/model/lists/preset_lists.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/zoom.h"
#include "kernel/records/events.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SettingsTest : public CommandTest {
protected:
    SettingsTest() {
        RegisterArch();
        RegisterCommands();
        Vars().input.ortho = false;
    }

    void Open(StateId menu) {
        Run([menu] { return Next::Start(menu); });
    }

    void Presses(std::initializer_list<std::string_view> captions) {
        for (const std::string_view caption : captions) Press(caption);
    }

    void Answer(std::string_view caption, std::string_view text) {
        Press(caption);
        Enter(text);
    }

    void SaveAndReopen() {
        drawing->Get<Machine>().Unwind();
        Reopen();
    }

    static bool Offers(Key key) { return ShownLabels().Key(*FnKeyConv(key)).IsShown(); }

    FreshProfile profile;
};

#define SETTING(field) [](TDrawingVars& v) -> bool& { return v.field; }

TEST_F(SettingsTest, EverySwitchChangesWhatItNamesAndNothingElseAndSurvivesASave) {
    using enum StateId;
    const struct {
        StateId menu;
        std::vector<std::string_view> keys;
        bool& (*setting)(TDrawingVars&);
    } switches[] = {
        {Settings, {"Point Marks"}, SETTING(input.markPoints)},
        {Settings, {"Big Cursor"}, SETTING(cursor.fullScreen)},
        {Settings, {"Show Signs"}, SETTING(units.showSign)},
        {Settings, {"Fixed Reference", "Absolute Zero"}, SETTING(input.fixedOrigin)},
        {Settings, {"Grid Axes"}, SETTING(input.followGridAngle)},
        {Settings, {"Z by Layer"}, SETTING(z.byLayer)},
        {Settings, {"Units", "Show Units"}, SETTING(units.distance.hideUnitMarks)},
        {Settings, {"Units", "Free Decimals"}, SETTING(units.distance.fixedDecimals)},
        {Settings, {"Units", "Stack Fractions"}, SETTING(units.distance.stackedFractions)},
        {Settings, {"Angle Style", "Clockwise"}, SETTING(units.angle.clockwise)},
        {Display, {"Dimension Points"}, SETTING(display.dimensionPoints)},
        {Display, {"Hatch Overshoot"}, SETTING(display.hatchOvershoot)},
        {Display, {"Show Text"}, SETTING(display.text)},
        {Display, {"Show Dimensions"}, SETTING(display.dimensions)},
        {Display, {"Show Hatching"}, SETTING(display.hatches)},
        {Display, {"Show Weights"}, SETTING(display.weights)},
        {Display, {"Show Line Types"}, SETTING(display.lineTypes)},
        {Display, {"Show Overshoot"}, SETTING(display.overshoot)},
        {Display, {"Insertion Points"}, SETTING(display.insertionPoints)},
        {Display, {"Show Attributes"}, SETTING(display.attributes)},
        {Display, {"Centre Marks"}, SETTING(display.centreMarks)},
        {Display, {"Show Fills"}, SETTING(display.fills)},
        {Display, {"Show Images"}, SETTING(display.images)},
        {Display, {"Display List", "Precise"}, SETTING(display.singlePrecisionList)},
        {Grids, {"Spare 1"}, SETTING(grid.spareSwitches[0])},
        {Grids, {"Spare 2"}, SETTING(grid.spareSwitches[1])},
        {Grids, {"Grid Origin", "All Layers"}, SETTING(grid.originOnAllLayers)},
        {ObjectSnap, {"Nearest"}, SETTING(snap.nearest)},
        {ObjectSnap, {"End Point"}, SETTING(snap.endPoint)},
        {ObjectSnap, {"Mid Point"}, SETTING(snap.midPoint)},
        {ObjectSnap, {"Divisions", "Exit"}, SETTING(snap.divisionPoints)},
        {ObjectSnap, {"Centre"}, SETTING(snap.centre)},
        {ObjectSnap, {"Quadrant"}, SETTING(snap.quadrant)},
        {ObjectSnap, {"Intersection"}, SETTING(snap.intersection)},
        {ObjectSnap, {"Perpendicular"}, SETTING(snap.perpendicular)},
        {ObjectSnap, {"Tangent"}, SETTING(snap.tangent)},
        {ObjectSnap, {"Extension"}, SETTING(snap.extension)},
        {ObjectSnap, {"Offset Points"}, SETTING(snap.offsetPoints)},
        {ObjectSnap, {"Hatch Patterns"}, SETTING(snap.hatch)},
        {ObjectSnap, {"Layer Snap"}, SETTING(snap.allLayers)},
        {ObjectSnap, {"Hatch Lines"}, SETTING(snap.construction)},
        {ObjectSnap, {"On Screen"}, SETTING(snap.insideView)},
        {ObjectSnap, {"Fast Snapping", "Fast Symbols"}, SETTING(snap.insertionOnly)},
        {ObjectSnap, {"Fast Snapping", "Fast 3D"}, SETTING(snap.controlPoints)},
        {ObjectSnap, {"Fast Snapping", "Quick"}, SETTING(snap.quick)},
    };
    for (const auto& [menu, keys, setting] : switches) {
        SCOPED_TRACE(keys.back());
        Open(menu);
        TDrawingVars expected = Vars();
        setting(expected) = !setting(expected);
        for (const std::string_view caption : keys) Press(caption);
        EXPECT_TRUE(Vars() == expected);
        SaveAndReopen();
        EXPECT_EQ(setting(Vars()), setting(expected));
    }
}

TEST_F(SettingsTest, ValuesOutsideTheirLimitsAreCorrected) {
    Open(StateId::Settings);
    Answer("Pan Step", "150");
    EXPECT_EQ(Vars().view.panStep, 1);
    Answer("Pan Step", "0");
    EXPECT_EQ(Vars().view.panStep, 0.2);
    Press("Big Cursor");
    Answer("Big Cursor", "-3");
    EXPECT_EQ(Vars().cursor.size, 1);
    Answer("Autosave", "5");
    EXPECT_EQ(Read_Ini_Integer("General", "Autosave Interval", 0), 5);
    Press("Units");
    Answer("Decimals", "13");
    EXPECT_EQ(Vars().units.distance.decimalPlaces, 12);

    Open(StateId::Display);
    Answer("Small Text", "11");
    Answer("Small Symbols", "-5");
    Answer("Smoothness", "0");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::DivisionFactorNotPositive));
    Enter("2");
    EXPECT_EQ(Vars().display.smallTextPixels, 0);
    EXPECT_EQ(Vars().display.smallSymbolPixels, 0);
    EXPECT_EQ(Vars().display.divisionFactor, 2);

    Open(StateId::ObjectSnap);
    Answer("Aperture", "0");
    EXPECT_EQ(Vars().selection.aperture, 1);

    Open(StateId::Grids);
    for (const auto& [typed, stored] : {std::pair{"0", 4}, {"720", 720}, {"721", 36}}) {
        Answer("Snap Angle", typed);
        EXPECT_EQ(int{CurrentLayerRec().grid.angleDivisions}, stored);
    }
    Vars().units.angle = {.baseAngle = 1, .clockwise = true};
    for (const auto& [typed, stored] : {std::pair{"100", 10}, {"90", 90}}) {
        Answer("Grid Angle", typed);
        EXPECT_NEAR(degrees(CurrentLayerRec().grid.angle), stored, 1e-9);
    }
}

TEST_F(SettingsTest, KeysAreOfferedOnlyWhereTheyMeanSomething) {
    Open(StateId::DistanceUnits);
    Press("Metres");
    Press(Key::ShiftF5);
    EXPECT_EQ(Vars().units.distance.unitSystem, UnitSystem::Metres);
    EXPECT_FALSE(Vars().units.distance.stackedFractions);

    Open(StateId::AngleType);
    Press("Bearings");
    EXPECT_EQ(Vars().units.angle, (AngleFormat{AngleStyle::Bearings, HalfPi}));
    EXPECT_FALSE(Offers(Key::F10));

    Open(StateId::Display);
    Presses({"Show Dimensions", "Show Hatching"});
    EXPECT_FALSE(Offers(Key::F10) || Offers(Key::ShiftF1));
}

TEST_F(SettingsTest, PointsSetTheOriginAndTheZeroAngle) {
    Open(StateId::Settings);
    Press("Fixed Reference");
    Pick({30, 40});
    EXPECT_EQ(Vars().input.origin, (Point{30, 40}));
    Presses({"Fixed Reference", "Fixed Reference", "Exit"});
    EXPECT_FALSE(Vars().input.fixedOrigin);
    EXPECT_EQ(Vars().input.origin, Point{});

    Presses({"Angle Style", "Zero Angle"});
    Pick({10, 10});
    Pick({50, 50});
    EXPECT_NEAR(degrees(Vars().units.angle.baseAngle), 45, 1e-9);
}

TEST_F(SettingsTest, ALayerKeepsTheElevationsThatItHad) {
    Open(StateId::Settings);
    Vars().z = {.base = 10, .height = 20};
    Presses({"Z by Layer", "Z by Layer"});
    Vars().z.base = 99;
    Press("Z by Layer");
    EXPECT_EQ(Vars().z.base, 10);
}

TEST_F(SettingsTest, APasswordIsTypedTwiceAndNeverShown) {
    std::deque<std::optional<std::string>> typed;
    const ScopedPasswordTypist typist([&](std::string_view) {
        const auto next = typed.at(0);
        typed.pop_front();
        return next;
    });
    const LineObserver lines([](const LineWrite& write) { EXPECT_THAT(write.text, Not(HasSubstr("secret"))); });
    Open(StateId::Settings);

    typed = {"secret-12345", "secret", std::nullopt, "secret-1234", "secret-1234"};
    Press("Password");
    EXPECT_EQ(Vars().project.password, "secret-1234");
    typed = {"secret", "Secret"};
    Press("Password");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::PasswordsDiffer));
    EXPECT_EQ(Vars().project.password, "secret-1234");
}

TEST_F(SettingsTest, ASwitchLeavesThePictureThatARedrawWouldMake) {
    Vars().style.colour = RGBtoZDRKRGB({200, 0, 0});
    Vars().style.weight = 5;
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{100, 100}, {500, 300}};
    ASSERT_TRUE(ent_add(line));
    Open(StateId::Display);
    RedrawAll(drawing);
    const Image heavy = ScreenOf().Frame();

    Press("Show Weights");
    const Image thin = ScreenOf().Frame();
    RedrawAll(drawing);
    EXPECT_FALSE(thin == heavy);
    EXPECT_TRUE(ScreenOf().Frame() == thin);
    Press("Show Weights");
    EXPECT_TRUE(ScreenOf().Frame() == heavy);
}

// A display switch is no step of the journal: a heavy line that an undo or a redo gives back after it is drawn as the
// switch now says, as a regeneration draws it, and not as the screen kept it from before the switch.
TEST_F(SettingsTest, ALineGivenBackAfterADisplaySwitchIsDrawnAsItNowSays) {
    RegisterDisplay();
    const auto picture = [&] {
        const auto pixels = ScreenOf().Picture().Picture().Pixels();
        return std::vector<Pixel>(pixels.begin(), pixels.end());
    };
    Vars().style.colour = RGBtoZDRKRGB({200, 0, 0});
    Vars().style.weight = 5;
    for (const bool redo : {false, true}) {
        SCOPED_TRACE(redo ? "a redo of its addition" : "an undo of its erase");
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {{100, 100}, {500, 300}};
        ASSERT_TRUE(ent_add(line));
        ent_draw_dl(line, DrawMode::Draw);
        RedrawAll(drawing);
        drawing->Journal().PlaceStopPoint();
        if (redo) {
            drawing->Journal().Undo();
        } else {
            TModeRec all = mode_init(drawing);
            mode_lyr(all, Scan::AllLayers);
            ASSERT_EQ(EraseModeEntities(all, {.keepForRecall = false}), 1);
        }
        Events().waitingForInput(*drawing);
        const std::vector<Pixel> without = picture();

        Open(StateId::Display);
        Press("Show Weights");
        redo ? drawing->Journal().Redo() : drawing->Journal().Undo();
        Events().waitingForInput(*drawing);
        const std::vector<Pixel> shown = picture();
        RegenerateAndRedraw(drawing);
        EXPECT_TRUE(shown == picture()) << "the line is drawn otherwise than by a regeneration";
        EXPECT_FALSE(shown == without) << "the line is not shown";

        Press("Show Weights");
        TModeRec all = mode_init(drawing);
        mode_lyr(all, Scan::AllLayers);
        EraseModeEntities(all, {.report = false, .keepForRecall = false});
        drawing->Journal().PlaceStopPoint();
    }
}

TEST_F(SettingsTest, TheGridsOfALayerSurviveASave) {
    const lgl_addr other = CreateLayer()->addr;
    Vars().lists.distances = {{64}, 1};
    Open(StateId::Grids);
    Presses({"Grid Origin", "All Layers"});
    Pick({30, 40});
    Presses({"Exit", "Snap to Grid", "Show Crosses", "Spacing", "Dots"});
    Press(Key::F1);
    Press(Key::F2);
    Presses({"Exit", "Crosses", "Custom"});
    Enter("-1");
    Enter("2");
    Presses({"Exit", "Grid Colours", "Crosses"});
    Answer("Cross Size", "7");
    Press(Key::F5);

    SaveAndReopen();
    const LayerGrid grid = CurrentLayerRec().grid;
    EXPECT_TRUE(grid.snapOn && !grid.firstShown && grid.secondShown);
    EXPECT_EQ(grid.firstSpacing, (Point{64, 64}));
    EXPECT_EQ(grid.secondSpacing, (Point{384, 768}));
    EXPECT_EQ(GetLayerChecked(CurrentDrawing(), other).gridOrigin, (Point{30, 40}));
    EXPECT_EQ(Vars().grid.crossSize, 7);
    EXPECT_EQ(Vars().grid.crossColour, 5);
}

TEST_F(SettingsTest, AListIsEditedSavedAndLoaded) {
    RegisterState(StateId::GetFileName, [&](const std::any& args) {
        struct Done final : Command {
            Next Prompt() override { return Next::Return(); }
        };
        std::any_cast<FileNameArgs*>(args)->name = profile / "numbers.dec";
        return std::make_unique<Done>();
    });
    const ValueList& numbers = Vars().lists.numbers = {};
    Open(StateId::ValueLists);
    Press("Numbers");
    for (const char* number : {"3", "1", "2"}) Answer("Add", number);
    Presses({"Save File", "Change"});
    Press(Key::F4);
    Press(Key::F1);
    Enter("9");
    Press("Delete");
    Press(Key::F1);
    EXPECT_THAT(numbers.Used(), ElementsAre(3, 9));
    Press("Load File");
    EXPECT_THAT(numbers.Used(), ElementsAre(1, 2, 3));

    Vars().lists.numbers.count = MaxListEntries;
    Press("Add");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::ValueListFull));
}

TEST_F(SettingsTest, AnAddedScaleZoomsAboutTheCentreAndLeavesOneStepBack) {
    Vars().lists.scales = {};
    Open(StateId::ValueLists);
    Press("Scales");
    for (const auto& [name, scale] : {std::pair{"1:100", "0.01"}, {"none", "0"}, {"1:50", "0.02"}}) {
        Answer("Add", name);
        Enter(scale);
    }
    ASSERT_EQ(Vars().lists.scales.count, 2);
    ZoomToListedScale(drawing, 1);

    Open(StateId::ToScale);
    Press(Key::F1);
    Press("No Change");
    EXPECT_FALSE(PopViewHistory(drawing));
    Press(Key::F2);
    Press("No Change");
    EXPECT_EQ(Vars().view.zoom, Vars().lists.scales.entries[1].zoom);
    EXPECT_NEAR(Vars().view.originX + 512 / Vars().view.zoom, 512, 1e-6);
    EXPECT_EQ(PopViewHistory(drawing).value().scaleIndex, 1);
}

}  // namespace
}  // namespace zk::test
