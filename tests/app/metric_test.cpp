// A drawing switched to millimetres as a newcomer switches it, through the units menu: what it then shows and offers.
#include <gmock/gmock.h>

#include <cmath>

#include "arch/styles/door_style.h"
#include "arch/styles/wall_style.h"
#include "arch/styles/window_style.h"
#include "driver/driver.h"
#include "engine/navigation/pan_zoom.h"
#include "engine/status/coordinates.h"
#include "engine/status/status_line.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"

namespace zk::test {
namespace {

using namespace testing;

Driver& InUnits(Driver& app, std::string_view units) {
    return app.Key("Shift+F10").Press("Settings").Press("Units").Press(units);
}

// The base and the top, beside the cursor's place, follow the units and their decimals at once.
TEST(Metric, TheCoordinateLineFollowsTheUnitsAndTheirDecimals) {
    Driver app;
    const auto base = [] { return ShownCoordinates().Get().zBase; };
    const auto top = [] { return ShownCoordinates().Get().zHeight; };
    InUnits(app, "Millimetres");
    EXPECT_EQ(app.ErrorLine(), "Distances are in millimetres.");
    EXPECT_EQ(top(), "2438.400 mm");
    EXPECT_EQ(base(), "0.000 mm");

    app.Press("Decimals").Type("0");
    EXPECT_EQ(app.ErrorLine(), "Numbers always have 0 decimals.");
    EXPECT_EQ(base(), "0 mm");
    EXPECT_EQ(top(), "2438 mm");

    app.Press("Show Units");
    EXPECT_THAT(app.ErrorLine(), Not(IsEmpty()));
    EXPECT_EQ(top(), "2438");
    app.Press("Show Units").Press("Architectural");
    EXPECT_EQ(top(), "8'-0\"");
}

// The first print setup of a metric drawing offers A4, and a custom size in millimetres; an imperial one letter.
TEST(Metric, AMetricDrawingIsOfferedA4First) {
    for (const auto& [units, paper, unit] : {std::tuple{"Millimetres", "A4", "Millimetres"},
                                             {"Metres", "A4", "Millimetres"},
                                             {"Architectural", "8.5 x 11 in", "Inches"}}) {
        SCOPED_TRACE(units);
        Driver app;
        InUnits(app, units).Key(";");
        std::string offered, checkedOn;
        bool inUnit = false;
        app.InDialog([&](OpenDialog& setup) {
            offered = setup.Text("Size");
            checkedOn = setup.Text("Its paper");
            inUnit = setup.IsChecked(unit);
        });
        app.Menu("mPrintSetup");
        EXPECT_EQ(offered, paper);
        EXPECT_EQ(checkedOn, paper);
        EXPECT_TRUE(inUnit);
    }
}

// Its list still holds the scales of feet and inches, but a zoom passes over them: 1/4" lies nearer than 1:50.
TEST(Metric, ADrawingIsZoomedToTheScalesOfItsUnits) {
    Driver app;
    InUnits(app, "Millimetres").Press("Exit").Key(";");
    app.Line({0, 0}, {283.5, 0}).Line({0, 0}, {0, 189});  // 7200 mm by 4800 mm
    const auto shown = [] { return ShownStatus().scale.Get(); };
    app.Menu("mWindowInRecalc");
    EXPECT_THAT(shown(), StartsWith("1:"));
    const std::string fitted = shown();
    for (const Zoom direction : {Zoom::In, Zoom::In, Zoom::Out}) {
        ZoomStep(CurrentDrawing(), direction);
        app.Settle();
        EXPECT_THAT(shown(), StartsWith("1:"));
    }
    EXPECT_NE(shown(), fitted) << "the steps went from one metric scale to the next";

    // And the other way: in feet and inches, 1:50 lies nearer than 1/4".
    InUnits(app, "Architectural").Press("Exit").Key(";");
    app.Menu("mWindowInRecalc");
    for (const Zoom direction : {Zoom::In, Zoom::Out, Zoom::Out}) {
        EXPECT_THAT(shown(), EndsWith("\""));
        ZoomStep(CurrentDrawing(), direction);
        app.Settle();
    }
}

// File > New, starting from the shipped metric drawing: the sizes are round millimetres from the start.
TEST(Metric, ANewDrawingFromTheMetricDefaultIsInRoundMillimetres) {
    Driver app({.newDrawing = false, .settings = "[General]\nUSE_DFLT_DWG=TRUE\n"});
    app.New("room.qaf");
    const TDrawingVars& vars = CurrentDrawing().Vars();
    const auto mm = [](double units) { return std::round(units * 25.4 / UnitsPerInch * 1000) / 1000; };
    EXPECT_EQ(ShownCoordinates().Get().zHeight, "2400 mm");
    EXPECT_EQ(mm(CurrentLayerRec().grid.snapSpacing.x), 100);
    EXPECT_EQ(mm(vars.text.size), 125);
    // Its views and plots are at metric scales, and named so, however near a scale of feet and inches lies.
    EXPECT_EQ(ScaleName(vars.lists.scales, vars.plot.scaleIndex), "1:50");
    EXPECT_THAT(
        ScaleName(vars.lists.scales, ClosestScaleIndex(vars.lists.scales, vars.view.zoom, UnitSystem::Millimetres)),
        StartsWith("1:"));
    EXPECT_THAT(app.Key("Shift+F10").Press("Plot").Press("Plot Scale").ErrorLine(), HasSubstr("1:50"));
    app.Key("Ctrl+C").Key(";");

    app.Key("x").Pick({0, 0}).Key("1");
    EXPECT_THAT(std::vector({app.Caption(1), app.Caption(4), app.Caption(10)}),
                ElementsAre("10 mm", "100 mm", "500 mm"));
    app.Key("Backspace").Type("3600").Type("0");
    EXPECT_EQ(mm(app.Entities().back().line.to.x), 3600);

    const std::vector<double> widths = {
        mm(dynamic_cast<TWallStyleObj&>(Styles(CurrentDrawing()).GetCurrentStyle(EntityKind::Wall)).TotalWidth()),
        mm(dynamic_cast<TDoorStyleObj&>(Styles(CurrentDrawing()).GetCurrentStyle(EntityKind::Door)).record.fixedWidth),
        mm(dynamic_cast<TWindowStyleObj&>(Styles(CurrentDrawing()).GetCurrentStyle(EntityKind::Window))
               .record.fixedWidth)};
    EXPECT_THAT(widths, ElementsAre(100, 900, 1200));
}

// The scale's name is told as it reads, without the blanks that fill its place in the list.
TEST(Metric, ThePlotScaleIsNamedAsItReads) {
    Driver app;
    app.Menu("mPrintSetup").Menu("mPrint").Press("Plot Scale").Press("1:50").Press("Plot Scale");
    EXPECT_EQ(app.ErrorLine(), "Plot scale: 1:50");
}

}  // namespace
}  // namespace zk::test
