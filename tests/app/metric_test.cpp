// A drawing switched to millimetres as a newcomer switches it, through the units menu: what it then shows and offers.
#include <gmock/gmock.h>

#include <cmath>
#include <variant>

#include "arch/styles/arch_style.h"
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

// Every length of the metric default beside its twin in the imperial default: the one in round inches, the other in
// round millimetres, as an architect would set each. A length of a door, window or wall style is a whole millimetre,
// and a multiple of 5 from 20 mm up.
TEST(Metric, EveryLengthOfTheMetricDefaultIsARoundMetricValue) {
    struct Row {
        const char* name;
        double (*of)(const TDrawingVars&);
        double inches, millimetres;
    };
#define LENGTH(field, inches, millimetres)                                         \
    {                                                                              \
#field, [](const TDrawingVars& v) { return v.field; }, inches, millimetres \
    }
    const Row rows[] = {
        LENGTH(z.height, 96, 2400),
        LENGTH(text.size, 6, 125),
        LENGTH(snap.offset, 12, 300),
        LENGTH(style.spacing, 12, 300),
        LENGTH(dims.text.size, 6, 125),
        LENGTH(dims.text.gap, 3, 50),
        LENGTH(dims.lines.firstOffset, 3, 50),
        LENGTH(dims.lines.secondOffset, 3, 50),
        LENGTH(dims.lines.extension, 6, 100),
        LENGTH(dims.lines.increment, 24, 500),
        LENGTH(dims.lines.centreMark, 3, 100),
        LENGTH(walls.width, 4.5, 100),
        LENGTH(walls.outerLeaf, 8, 100),
        LENGTH(walls.innerLeaf, 4, 100),
        LENGTH(walls.cavity, 1, 50),
        LENGTH(walls.centreLine.spacing, 12, 300),
        LENGTH(walls.innerLines.spacing, 12, 300),
        LENGTH(openings.jambWidth, 2, 50),
        LENGTH(doors.leafThickness, 1.75, 40),
        LENGTH(doors.height, 80, 2100),
        LENGTH(windows.frameDepth, 3.5, 90),
        LENGTH(windows.nearSill, 1, 25),
        LENGTH(windows.farSill, 2, 50),
        LENGTH(windows.glassSpacing, 0.5, 12),
        LENGTH(windows.sillHeight, 36, 900),
        LENGTH(windows.headHeight, 80, 2100),
        LENGTH(cleanup.filletRadius, 12, 300),
        LENGTH(cleanup.firstChamfer, 12, 300),
        LENGTH(cleanup.secondChamfer, 12, 300),
        LENGTH(geometry.offset, 12, 300),
        LENGTH(perspective.eye.y, -240, -6000),
        LENGTH(perspective.eye.z, 64, 1600),
        LENGTH(perspective.target.z, 64, 1600),
        LENGTH(perspective.eyeHeight, 64, 1600),
        LENGTH(perspective.targetHeight, 64, 1600),
        LENGTH(perspective.distance, 12, 300),
        LENGTH(walk.step, 48, 1200),
        LENGTH(walk.shift, 12, 300),
        LENGTH(walk.dragScale, 1, 25),
        LENGTH(model.firstHeight, 40, 1000),
        LENGTH(model.secondHeight, 80, 2000),
        LENGTH(model.heightStep, 120, 3000),
        LENGTH(slabs.thickness, 12, 200),
        LENGTH(solids.cylinderRadius, 12, 300),
        LENGTH(solids.tubeRadius, 12, 300),
        LENGTH(lineTypes.builtInSpacings[0], 12, 300),
        LENGTH(lineTypes.builtInSpacings[3], 12, 300),
        LENGTH(plot.customWidth * UnitsPerInch, 24, 594),
        LENGTH(plot.customLength * UnitsPerInch, 36, 841),
    };
#undef LENGTH
    const auto mm = [](double units) { return units * 25.4 / UnitsPerInch; };
    const auto drawingVars = [](const DriverOptions& options) {
        Driver app(options);
        if (!options.newDrawing) app.New("room.qaf");
        return CurrentDrawing().Vars();
    };
    const TDrawingVars imperial = drawingVars({});
    const TDrawingVars metric = drawingVars({.newDrawing = false, .settings = "[General]\nUSE_DFLT_DWG=TRUE\n"});
    for (const Row& row : rows) {
        EXPECT_NEAR(row.of(imperial) / UnitsPerInch, row.inches, 1e-9) << row.name;
        EXPECT_NEAR(mm(row.of(metric)), row.millimetres, 1e-9) << row.name;
    }
    EXPECT_EQ(metric.areas.unitSystem, UnitSystem::Metres);

    Driver app({.newDrawing = false, .settings = "[General]\nUSE_DFLT_DWG=TRUE\n"});
    app.New("room.qaf");
    TStyleListObject& styles = Styles(CurrentDrawing());
    for (const EntityKind kind : {EntityKind::Wall, EntityKind::Door, EntityKind::Window}) {
        auto& style = dynamic_cast<ArchStyle&>(styles.GetCurrentStyle(kind));
        for (const StyleField& field : style.Fields()) {
            if (double* const* length = std::get_if<double*>(&field.value)) {
                const double millimetres = mm(**length);
                const double step = std::abs(millimetres) < 20 ? 1 : 5;
                EXPECT_NEAR(std::remainder(millimetres, step), 0, 1e-9)
                    << static_cast<int>(kind) << ": " << field.section << " " << field.key << " = " << millimetres
                    << " mm";
            }
        }
    }
    const auto& door = dynamic_cast<TDoorStyleObj&>(styles.GetCurrentStyle(EntityKind::Door)).record;
    const auto& window = dynamic_cast<TWindowStyleObj&>(styles.GetCurrentStyle(EntityKind::Window)).record;
    EXPECT_THAT(std::vector({mm(door.height), mm(door.headHeight), mm(window.height), mm(window.sillHeight),
                             mm(window.headHeight)}),
                ElementsAre(2100, 2100, 1200, 900, 2100));
}

// The area tool of a metric drawing measures in square and cubic metres from the start.
TEST(Metric, TheAreaOfAMetricDrawingIsInSquareMetres) {
    Driver app({.newDrawing = false, .settings = "[General]\nUSE_DFLT_DWG=TRUE\n"});
    app.New("room.qaf");
    const auto mm = [](double millimetres) { return millimetres / 25.4; };
    app.Menu("mMeasAreaPerim").Pick({0, 0}).Pick({mm(4000), 0}).Pick({mm(4000), mm(3000)}).Pick({0, mm(3000)});
    app.Key("Shift+F10");
    EXPECT_EQ(app.ErrorLine(), "Area: 12.00 m\xB2   Perimeter: 14000 mm   Volume: 28.80 m\xB3");
}

// The scale's name is told as it reads, without the blanks that fill its place in the list.
TEST(Metric, ThePlotScaleIsNamedAsItReads) {
    Driver app;
    app.Menu("mPrintSetup").Menu("mPrint").Press("Plot Scale").Press("1:50").Press("Plot Scale");
    EXPECT_EQ(app.ErrorLine(), "Plot scale: 1:50");
}

}  // namespace
}  // namespace zk::test
