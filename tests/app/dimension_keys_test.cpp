// The settings and switch keys of the angular, diameter and radius dimensions, of changing dimensions and of
// arrows, worked as a user works them: each row a key, and what it must leave.
#include <gmock/gmock.h>

#include <functional>

#include "driver/driver.h"
#include "geometry/angles.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"

namespace zk::test {
namespace {

using namespace testing;

// Lengths are typed in inches but compared in drawing units, so a typed 9" must be found in a
// record as 9 * 32 = 288.
constexpr double Inch = 32;  // drawing units

// Values that went through a conversion, such as 15 degrees into Pi / 12, may differ in their last
// bits, so they are compared within a fixed margin and not with ==.
bool Near(double a, double b) { return std::abs(a - b) < 1e-9; }

// Keys pressed in turn; a key that asks for a value is followed by "=" and what is typed.
void PressAll(Driver& app, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        // The split is at the first "=": "Text Size=9"" presses "Text Size" and then types 9".
        // Without "=", find gives npos, and substr(0, npos) is the whole key, as with "Red".
        const auto typed = key.find('=');
        app.Press(key.substr(0, typed));
        if (typed != std::string::npos) app.Type(key.substr(typed + 1));
    }
}

// Gives copies in the order of app.Entities(), which the tests rely on when they take [0] for the
// dimension made first and [1] for the second. A copy doesn't follow later changes, so call this
// again after pressing keys.
std::vector<TEntityRec> OfKind(const Driver& app, EntityKind kind) {
    std::vector<TEntityRec> found;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == kind) found.push_back(ent);
    }
    return found;
}

// F6 switches the layer search, and F8 to F10 lead to a settings menu and back to the command's first prompt.
TEST(DimensionCommandKeys, SwitchTheLayerSearchAndReachEachSettingsMenu) {
    struct Row {
        std::string key;
        std::string menuAfter;  // the title that the key shows
    };
    const Row rows[] = {{"F8", "Dimension Text"}, {"F9", "Dimension Lines"}, {"F10", "Terminators"}};
    // Diameter and Radius show the same prompt, so it is the menu title, checked next to the
    // prompt, that tells which command is active.
    const std::pair<std::string, std::string> commands[] = {{"Angular", "Click the first line."},
                                                            {"Diameter", "Click the arc or circle to dimension."},
                                                            {"Radius", "Click the arc or circle to dimension."}};
    // One Driver serves all three commands, so each pass has to end as it began: the layer search
    // back at its first value and the Dimensions menu showing.
    Driver app;
    app.Press("Utility").Press("Dimensions");
    for (const auto& [command, prompt] : commands) {
        app.Press(command);
        // The starting value is read, not assumed. If it is true, the first F6 makes it false and
        // the status must lose its star. The blank after "Search" matters, because without it the
        // text would match the starred form too.
        const bool allLayers = CurrentDrawing().Vars().selection.allLayers;
        app.Key("F6");
        EXPECT_NE(CurrentDrawing().Vars().selection.allLayers, allLayers) << command;
        EXPECT_THAT(app.Status(), HasSubstr(allLayers ? "F6=Layer Search " : "F6=Layer Search* ")) << command;
        app.Key("F6");
        EXPECT_EQ(CurrentDrawing().Vars().selection.allLayers, allLayers) << command;

        for (const Row& row : rows) {
            app.Key(row.key);
            EXPECT_EQ(app.MenuTitle(), row.menuAfter) << command << " " << row.key;
            // Shift+F10 goes back one level, from the settings menu to the command. The prompt is
            // checked as well, to show that the command waits for its first pick again.
            app.Key("Shift+F10");
            EXPECT_EQ(app.MenuTitle(), command) << command << " " << row.key;
            EXPECT_EQ(app.MessageLine(), prompt) << command << " " << row.key;
        }
        // Leaves the command itself, since the next pass presses its command in the Dimensions
        // menu.
        app.Key("Shift+F10");
        EXPECT_EQ(app.MenuTitle(), "Dimensions");
    }
}

// Each switch of the three menus of Change gives a stored dimension that one property, and only the dimension that
// is selected afterwards.
TEST(ChangeDimensionKeys, GiveTheSelectedDimensionWhatEachSwitchNames) {
    struct Row {
        std::string menu;
        std::vector<std::string> keys;  // as PressAll takes them
        // Must be false for the first dimension as it was made and true once the keys have been
        // applied, or the row would prove nothing.
        std::function<bool(const DimensionPart&)> changed;
        // Needed where the property is already there by default: "Along Inside" can show a change
        // only if the dimension was made with horizontal text. Rows without it leave the function
        // empty, which is tested before the call.
        std::function<void(DimensionVars&)> made = {};  // the settings that the two dimensions are made with
    };
    constexpr int Red = 2;
    // Lengths are expected in units: "Plus Tolerance=0.5"" gives 16 and "Minus Tolerance=0.25""
    // gives 8. Limits and tolerances share dmtolp and dmtolm, so those rows also check which of
    // dimlim and dimtol is set. The two "Draw Ext." rows start with both extension lines omitted
    // and expect just the named one back, which shows that the switches are independent.
    const Row rows[] = {
        {"Dimension Text", {"Text Size=9\""}, [](const DimensionPart& d) { return Near(d.dmtxtsz, 9 * Inch); }},
        {"Dimension Text", {"Text Weight=3"}, [](const DimensionPart& d) { return d.dmtxtwt == 3; }},
        {"Dimension Text", {"Slant=15"}, [](const DimensionPart& d) { return Near(d.dmslnt, Pi / 12); }},
        {"Dimension Text", {"Width Factor=0.8"}, [](const DimensionPart& d) { return Near(d.dmaspt, 0.8); }},
        {"Dimension Text", {"Horizontal In"}, [](const DimensionPart& d) { return d.dimtih; }},
        {"Dimension Text", {"Horizontal Out"}, [](const DimensionPart& d) { return d.dimtoh; }},
        {"Dimension Text", {"In the Line"}, [](const DimensionPart& d) { return !d.dimtad; }},
        {"Dimension Text", {"Text Gap=2\""}, [](const DimensionPart& d) { return Near(d.txtoff, 2 * Inch); }},
        {"Dimension Text",
         {"Along Inside"},
         [](const DimensionPart& d) { return !d.dimtih; },
         [](DimensionVars& v) { v.text.horizontalInside = true; }},
        {"Dimension Text",
         {"Along Outside"},
         [](const DimensionPart& d) { return !d.dimtoh; },
         [](DimensionVars& v) { v.text.horizontalOutside = true; }},
        {"Dimension Text",
         {"Text Above"},
         [](const DimensionPart& d) { return d.dimtad; },
         [](DimensionVars& v) { v.text.aboveLine = false; }},
        {"Dimension Text", {"Text Colour", "Red"}, [](const DimensionPart& d) { return d.dimtxtclr == Red; }},
        {"Dimension Lines", {"Omit Ext. 1"}, [](const DimensionPart& d) { return d.dimse1 && !d.dimse2; }},
        {"Dimension Lines", {"Omit Ext. 2"}, [](const DimensionPart& d) { return d.dimse2 && !d.dimse1; }},
        {"Dimension Lines",
         {"Draw Ext. 1"},
         [](const DimensionPart& d) { return !d.dimse1 && d.dimse2; },
         [](DimensionVars& v) { v.lines.suppressFirst = v.lines.suppressSecond = true; }},
        {"Dimension Lines",
         {"Draw Ext. 2"},
         [](const DimensionPart& d) { return !d.dimse2 && d.dimse1; },
         [](DimensionVars& v) { v.lines.suppressFirst = v.lines.suppressSecond = true; }},
        {"Dimension Lines",
         {"Offset=2\""},
         [](const DimensionPart& d) { return Near(d.dmexo1, 2 * Inch) && Near(d.dmexo2, 2 * Inch); }},
        {"Dimension Lines", {"Extension=4\""}, [](const DimensionPart& d) { return Near(d.dmexe, 4 * Inch); }},
        {"Dimension Lines", {"Line Spacing=30\""}, [](const DimensionPart& d) { return Near(d.dmdli, 30 * Inch); }},
        {"Dimension Lines", {"Overshoot=1\""}, [](const DimensionPart& d) { return Near(d.dmovr, Inch); }},
        {"Dimension Lines", {"Limits"}, [](const DimensionPart& d) { return d.dimlim && !d.dimtol; }},
        {"Dimension Lines", {"Tolerances"}, [](const DimensionPart& d) { return d.dimtol && !d.dimlim; }},
        {"Dimension Lines",
         {"Limits", "Upper Limit=1\"", "Lower Limit=2\""},
         [](const DimensionPart& d) { return d.dimlim && Near(d.dmtolp, Inch) && Near(d.dmtolm, 2 * Inch); }},
        {"Dimension Lines",
         {"Tolerances", "Plus Tolerance=0.5\"", "Minus Tolerance=0.25\""},
         [](const DimensionPart& d) { return d.dimtol && Near(d.dmtolp, Inch / 2) && Near(d.dmtolm, Inch / 4); }},
        {"Terminators", {"Dots"}, [](const DimensionPart& d) { return d.dimtic == Terminator::Dot; }},
        {"Terminators",
         {"Ticks"},
         [](const DimensionPart& d) { return d.dimtic == Terminator::Tick; },
         [](DimensionVars& v) { v.terminators.kind = Terminator::Arrow; }},
        {"Terminators",
         {"Arrows", "Arrow Ratio=0.25"},
         [](const DimensionPart& d) { return d.dimtic == Terminator::Arrow && Near(d.arratio, 0.25); }},
        {"Terminators",
         {"Arrows", "Open"},
         [](const DimensionPart& d) { return d.dimtic == Terminator::Arrow && !d.filledarrow; },
         [](DimensionVars& v) { v.terminators = {.kind = Terminator::Arrow, .filled = true}; }},
        {"Terminators", {"Colour", "Red"}, [](const DimensionPart& d) { return d.dimticclr == Red; }},
        {"Terminators",
         {"Arrows", "Filled"},
         [](const DimensionPart& d) { return d.dimtic == Terminator::Arrow && d.filledarrow; }},
        {"Terminators", {"Size=0.8"}, [](const DimensionPart& d) { return Near(d.dmarrsz, 0.8); }},
        {"Terminators", {"Tick Weight=3"}, [](const DimensionPart& d) { return d.dmticwt == 3; }},
    };
    for (const Row& row : rows) {
        Driver app;
        CurrentDrawing().Vars().input.ortho = false;
        // This has to come after the Driver is set up and before the picks below, as the
        // dimensions take their properties from these settings when they are made.
        if (row.made) row.made(CurrentDrawing().Vars().dims);
        app.Line({0, 0}, {360, 0});
        app.Press("Utility").Press("Dimensions").Press("Linear").Press("Horizontal");
        // Two ends of the line, then the place of the dimension line. The two dimensions differ in
        // that place alone, y = -30 and y = -90, so that a later pick can tell them apart.
        app.Pick({0, 0}).Pick({360, 0}).Pick({180, -30});
        app.Pick({0, 0}).Pick({360, 0}).Pick({180, -90});
        ASSERT_THAT(OfKind(app, EntityKind::Dimension), SizeIs(2));
        const DimensionPart before = OfKind(app, EntityKind::Dimension)[1].dim;
        // Guards against a row that would pass without its keys doing anything. A failure ends the
        // whole test, so the rows after it don't run.
        ASSERT_FALSE(row.changed(OfKind(app, EntityKind::Dimension)[0].dim)) << row.keys.front();

        // The switches are set before any dimension is picked; the pick further down is what
        // applies them.
        app.Press("Change").Press(row.menu);
        PressAll(app, row.keys);
        // One step back must be enough for all rows, including those that end with "Red", so
        // choosing a colour has to close the colour list by itself.
        app.Key("Shift+F10");
        EXPECT_EQ(app.MenuTitle(), "Change Dims") << row.keys.front();
        // On the line of the first dimension and 60 units away from that of the second.
        app.Pick({100, -30});
        const std::vector<TEntityRec> dims = OfKind(app, EntityKind::Dimension);
        // Still two: the dimension is changed in place, not added again beside the old one.
        ASSERT_THAT(dims, SizeIs(2));
        EXPECT_TRUE(row.changed(dims[0].dim)) << row.menu << ": " << row.keys.front() << "\n" << app.Status();
        // Comparing the bytes covers the fields that no row names. It relies on DimensionPart
        // being plain data with no pointers to follow.
        EXPECT_EQ(std::memcmp(&dims[1].dim, &before, sizeof before), 0) << "the other one is left as it was";
    }
}

// Two horizontal dimensions of the same line, in the change command's first menu.
class ChangingTwo : public Test {
protected:
    // Stops inside the Horizontal command with nothing picked, so that a test can still change the
    // settings its dimensions will be made with before it calls MakeBoth. The app member is
    // constructed before this body runs.
    ChangingTwo() {
        CurrentDrawing().Vars().input.ortho = false;
        app.Line({0, 0}, {360, 0});
        app.Press("Utility").Press("Dimensions").Press("Linear").Press("Horizontal");
    }

    // Expects the Horizontal command to be waiting for its first point, and leaves the Change menu
    // open. It isn't part of the constructor because ASSERT_THAT returns from its function, which
    // GoogleTest doesn't allow there.
    void MakeBoth() {
        app.Pick({0, 0}).Pick({360, 0}).Pick({180, -30});
        app.Pick({0, 0}).Pick({360, 0}).Pick({180, -90});
        ASSERT_THAT(Dims(), SizeIs(2));
        other_ = Dims()[1].dim;
        app.Press("Change");
    }
    std::vector<TEntityRec> Dims() const { return OfKind(app, EntityKind::Dimension); }
    void ExpectOtherUnchanged() const {
        EXPECT_EQ(std::memcmp(&Dims().at(1).dim, &other_, sizeof other_), 0) << "the other one is left as it was";
    }

    Driver app;
    // Holds the second dimension as it was made; it has no meaning until MakeBoth has run.
    DimensionPart other_;
};

// The font of the dialog reaches the dimension, and stays the dimension font when the command ends; the rest of
// the settings come back.
TEST_F(ChangingTwo, GiveTheFontThatTheDialogChooses) {
    MakeBoth();
    // Kept to compare with at the end, because the 9" typed next replaces this setting while the
    // command is active.
    const double size = CurrentDrawing().Vars().dims.text.size;
    app.Press("Dimension Text").Press("Text Size").Type("9\"");
    // The answer to the dialog is handed over first, since pressing Font is what opens it.
    app.InDialog([](OpenDialog& dialog) { dialog.Click("All").Set("Font", "Liberation Serif"); });
    app.Press("Font");
    EXPECT_THAT(app.Status(), HasSubstr("S7=Font*"));
    app.Key("Shift+F10").Pick({100, -30});
    const DimensionPart changed = Dims().at(0).dim;
    EXPECT_EQ(std::string(changed.dimfont), "Liberation Serif");
    EXPECT_TRUE(changed.dmwinfont);
    EXPECT_NEAR(changed.dmtxtsz, 9 * Inch, 1e-9);
    ExpectOtherUnchanged();

    // Leaving Change is what brings the settings back, so they are checked after this key. The
    // size is compared exactly, as the old value itself must return.
    app.Key("Shift+F10");
    EXPECT_EQ(CurrentDrawing().Vars().dims.text.font, "Liberation Serif");
    EXPECT_EQ(CurrentDrawing().Vars().dims.text.size, size);
}

// A style file stands for every property: the selected dimension takes all of it.
TEST_F(ChangingTwo, GiveTheWholeStyleOfAFile) {
    // The file gets 9" and Red, and the settings then go to 3" and Yellow before the dimensions
    // are made. A first dimension that ends with 9" and colour 2 can therefore have them from the
    // file alone.
    app.Press("Dimension Text").Press("Text Size").Type("9\"").Press("Text Colour").Press("Red").Key("Shift+F10");
    app.Press("Style Files").ChooseFile("large.zds").Press("Save").Key("Shift+F10");
    app.Press("Dimension Text").Press("Text Size").Type("3\"").Press("Text Colour").Press("Yellow").Key("Shift+F10");
    MakeBoth();
    app.ChooseFile("large.zds").Press("Style File");
    // Stars on all three menus show that properties of each are marked for change, though none of
    // their switches was pressed.
    EXPECT_THAT(app.Status(), HasSubstr("F8=Dimension Text* F9=Dimension Lines* F0=Terminators*"));
    app.Pick({100, -30});
    const DimensionPart changed = Dims().at(0).dim;
    EXPECT_NEAR(changed.dmtxtsz, 9 * Inch, 1e-9);
    EXPECT_EQ(changed.dimtxtclr, 2);
    ExpectOtherUnchanged();
}

// In the text mode a text is turned to the line, put on a leader, or left where it was with Exit; and the reset is
// switched off again.
TEST_F(ChangingTwo, TurnATextPutItOnALeaderOrLeaveIt) {
    MakeBoth();
    // The text is picked in the middle of its dimension line, at half of 360.
    app.Press("Move Text").Pick({180, -30});
    // The 30 typed here is in degrees, and the record is expected to hold Pi / 6. The pick then
    // sets the text down at its new place.
    app.Press("Turn Text").Type("30").Pick({100, -60});
    DimensionPart moved = Dims().at(0).dim;
    EXPECT_TRUE(moved.dmtxtfix);
    EXPECT_NEAR(moved.dmtang, Pi / 6, 1e-9);

    // The text is now found where the last step put it. Two points are picked for the leader and
    // Shift+F10 ends it; the text is picked at the second of them below.
    app.Pick({100, -60}).Press("Leader").Pick({60, -60}).Pick({100, -130}).Key("Shift+F10");
    moved = Dims().at(0).dim;
    EXPECT_TRUE(moved.dmleader);
    EXPECT_GE(moved.LeaderPoints().size(), 2u);

    const DimensionPart before = Dims().at(0).dim;
    // Shift+F10 with a text in hand gives up that text but not the mode, so the menu stays at Move
    // Text and the record keeps its bytes.
    app.Pick({100, -130}).Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), "Move Text");
    EXPECT_EQ(std::memcmp(&Dims().at(0).dim, &before, sizeof before), 0);

    app.Press("Reset Text");
    EXPECT_THAT(app.Status(), HasSubstr("F0=Reset Text*"));
    app.Press("Reset Text");
    EXPECT_THAT(app.Status(), HasSubstr("F1=Reset Text "));
    ExpectOtherUnchanged();
}

// The switches of the arrow menu, by what they leave in the drawing's arrow settings and in the arrow drawn next.
TEST(ArrowKeys, SwitchWhatTheyNameAndTheNextArrowFollows) {
    struct Row {
        std::vector<std::string> keys;
        std::function<bool(const ArrowVars&)> set;
    };
    const Row rows[] = {
        {{"Polyline Option"}, [](const ArrowVars& a) { return a.polylineOption; }},
        {{"Head at Start"}, [](const ArrowVars& a) { return a.headAtStart; }},
        {{"Arrow Style", "Closed", "Filled"},
         [](const ArrowVars& a) {
             // The fill isn't part of ArrowVars: arrows share it, and the arrow ratio, with the
             // terminators of dimensions.
             return a.style == ArrowStyle::Closed && CurrentDrawing().Vars().dims.terminators.filled;
         }},
        {{"Arrow Style", "Half Circle"}, [](const ArrowVars& a) { return a.style == ArrowStyle::HalfCircle; }},
        {{"Arrow Style", "Circle"}, [](const ArrowVars& a) { return a.style == ArrowStyle::Circle; }},
        {{"Arrow Style", "End Stroke"}, [](const ArrowVars& a) { return a.style == ArrowStyle::EndSegment; }},
        {{"Arrow Style", "Closed", "Open"},
         [](const ArrowVars& a) {
             // The way through Closed to Open must keep the ratio of 5 that the loop sets before
             // pressing the keys.
             return a.style == ArrowStyle::Open && CurrentDrawing().Vars().dims.terminators.arrowRatio == 5;
         }},
        {{"Size=2"}, [](const ArrowVars& a) { return a.size == 2; }},
        {{"Arrow Ratio=5"}, [](const ArrowVars&) { return CurrentDrawing().Vars().dims.terminators.arrowRatio == 5; }},
        {{"Line Weight=3"}, [](const ArrowVars& a) { return a.weight == 3; }},
        {{"Colour", "Red"}, [](const ArrowVars& a) { return a.colour == 2; }},
    };
    for (const Row& row : rows) {
        Driver app;
        app.Press("Text").Press("Arrows");
        ASSERT_FALSE(row.set(CurrentDrawing().Vars().arrows)) << row.keys.back();
        // Set after the check above, so that the check can fail on the ratio even if the style is
        // Open from the start.
        if (row.keys.back() == "Open") CurrentDrawing().Vars().dims.terminators.arrowRatio = 5;
        PressAll(app, row.keys);
        // Rows that end in the Arrow Style menu need one step back. The others are already in
        // Arrows, where a further Shift+F10 would leave it.
        if (app.MenuTitle() != "Arrows") app.Key("Shift+F10");
        EXPECT_EQ(app.MenuTitle(), "Arrows") << row.keys.front();
        EXPECT_TRUE(row.set(CurrentDrawing().Vars().arrows)) << row.keys.back() << "\n" << app.Status();
        if (row.keys.front() == "Head at Start") {
            app.Press("Head at End");
            EXPECT_FALSE(CurrentDrawing().Vars().arrows.headAtStart);
        }
    }

    // A symbol at the end, once its file is chosen; and as lines, the same settings under other keys.
    {
        Driver app;
        const FilePath file = app.PathOf("desk.zsy");
        const TSymbolRec desk = AddSymbolToDrawing(CurrentDrawing(), "Desk").value();
        // The Symbol key below depends on this file, so the test stops here if it wasn't written.
        ASSERT_EQ(WriteSymbolFile(desk, file), WriteOutcome::Written);
        app.Press("Text").Press("Arrows").Press("Arrow Style").ChooseFile(file).Press("Symbol");
        // A reference, so the checks further down see what later keys have changed without
        // fetching the settings again.
        const ArrowVars& arrows = CurrentDrawing().Vars().arrows;
        EXPECT_EQ(arrows.style, ArrowStyle::Symbol);
        EXPECT_EQ(FilePath(arrows.symbol).stem(), "desk");
        EXPECT_EQ(app.Caption(9), "") << "a symbol has its own size";
        // The style moves off Symbol first, because a symbol has its own size and "Size=3" is to
        // be typed below.
        app.Key("Shift+F10").Press("Arrow Style").Press("Open").Key("Shift+F10");
        // The option is on in a new drawing, as asserted at the end of this test, so this press
        // switches it to loose lines.
        app.Press("As Polyline");
        PressAll(app, {"Size=3", "Arrow Ratio=6", "Line Weight=2", "Colour", "Red"});
        EXPECT_EQ(arrows.size, 3);
        EXPECT_EQ(CurrentDrawing().Vars().dims.terminators.arrowRatio, 6);
        EXPECT_EQ(arrows.weight, 2);
        EXPECT_EQ(arrows.colour, 2);
        app.Press("Arrow Style").Press("Closed").Key("Shift+F10");
        EXPECT_EQ(arrows.style, ArrowStyle::Closed);
    }

    // With sizes given on paper, Page Up and Page Down step through the plot scales.
    {
        Driver app;
        TDrawingVars& vars = CurrentDrawing().Vars();
        vars.text.sizeOnPaper = true;
        app.Press("Text").Press("Arrows");
        // The checks are relative to this index: one more after Page Up, and the same again after
        // Page Down.
        const int scale = vars.plot.scaleIndex;
        app.Key("PgUp");
        EXPECT_EQ(vars.plot.scaleIndex, scale + 1);
        // The two steps back leave Arrows and then Text, so that Utility can be pressed next.
        // Checking afterwards also shows that leaving the menus keeps the scale.
        app.Key("PgDown").Key("Shift+F10").Key("Shift+F10");
        EXPECT_EQ(vars.plot.scaleIndex, scale);
        app.Press("Utility").Press("Dimensions").Press("Linear").Press("Dimension Text").Key("PgUp");
        EXPECT_EQ(vars.plot.scaleIndex, scale + 1);
        EXPECT_THAT(app.ErrorLine(), HasSubstr(ScaleName(vars.lists.scales, scale + 1)));
    }

    // As polylines, an arrow is one entity; as lines, its segments and head are loose.
    Driver app;
    app.Press("Text").Press("Arrows");
    // F7 below is a toggle, so its expected result holds only from this starting state.
    ASSERT_TRUE(CurrentDrawing().Vars().arrows.asPolyline);
    app.Pick({0, 0}).Pick({100, 0}).Key("Shift+F10");
    EXPECT_THAT(app.Entities(), ElementsAre(Field(&TEntityRec::kind, EntityKind::Polyline)));
    app.Key("F7");
    EXPECT_FALSE(CurrentDrawing().Vars().arrows.asPolyline);
    EXPECT_THAT(app.Status(), HasSubstr("F7=As Polyline "));
    app.Pick({0, 50}).Pick({100, 50}).Key("Shift+F10");
    // Only lines are counted, since the polyline arrow drawn first is still in the drawing. More
    // than one means that the head came as separate lines beside the shaft.
    EXPECT_THAT(OfKind(app, EntityKind::Line), SizeIs(Gt(1)));
}

}  // namespace
}  // namespace zk::test
