/*
 * Checks how two lines measured on the screen become the size of a screen unit and its aspect,
 * from the bare arithmetic through the dialog to the view of an open drawing. A TScreenCalRec
 * carries the lengths and the flag that says whether they count; ApplyScreenCalibration clears
 * that flag in the caller's record when it refuses the numbers. The last test changes the
 * configuration that ScreenUnitSize and the view go by, so it takes its values for comparison
 * first and reloads at the end.
 */
#include <gmock/gmock.h>
#include <QGuiApplication>
#include <QScreen>

#include "display/screen.h"
#include "driver/driver.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "mainwindow/calibration/screen_config.h"

namespace zk::test {
namespace {

using Units = TScreenCalRec::Units;

TEST(ScreenCalibration, TheMeasuredLinesGiveTheUnitAndTheAspect) {
    struct Case {
        TScreenCalRec calibration;
        bool stays;
        double unitSize, aspectRatio;
    };
    // Millimetres come to inches first: 254 mm is 10 inches, and 10 * 32 / 1000 gives 0.32. In the
    // second row a unit is 10 / 1000 = 0.01 inch wide and 5 / 400 = 0.0125 inch high, hence the
    // aspect of 0.8. The others are refused for a height of 0.05 inch, a width of no screen units,
    // and a flag that is not set.
    const Case cases[] = {
        {{true, Units::Millimetres, 254, 254, 1000, 1000}, true, 0.32, 1},
        {{true, Units::Inches, 10, 5, 1000, 400}, true, 0.32, 0.8},
        {{true, Units::Inches, 10, 0.05, 1000, 1000}, false, TScreenConfig::UncalibratedUnitSize, 1},
        {{true, Units::Inches, 10, 10, 0, 1000}, false, TScreenConfig::UncalibratedUnitSize, 1},
        {{false, Units::Inches, 10, 10, 1000, 1000}, false, TScreenConfig::UncalibratedUnitSize, 1},
    };
    // Copied, because applying a calibration may clear its flag and the table is const.
    for (Case row : cases) {
        TScreenConfig config;
        config.ApplyScreenCalibration(row.calibration);
        EXPECT_EQ(row.calibration.calibrated, row.stays);
        EXPECT_DOUBLE_EQ(config.UnitSize(), row.unitSize);
        EXPECT_DOUBLE_EQ(config.AspectRatio(), row.aspectRatio);
    }
}

TEST(ScreenCalibration, TheWindowTakesTheLengthsOnOkAndForgetsOnCancel) {
    Driver app({.newDrawing = false});
    TScreenCalRec calibration;
    app.InDialog([](OpenDialog& window) {
        window.Click("Millimetres").Set("Horizontal line", "200").Set("Vertical line", "150");
        window.Shot("calibration.png");  // lays the window out and paints the lines that the lengths are taken from
    });
    ASSERT_TRUE(RunScreenCalibration(calibration));
    EXPECT_TRUE(calibration.calibrated);
    EXPECT_EQ(calibration.units, Units::Millimetres);
    EXPECT_EQ(calibration.measuredWidth, 200);
    EXPECT_EQ(calibration.measuredHeight, 150);
    EXPECT_GT(calibration.widthInScreenUnits, 0);
    EXPECT_LT(calibration.heightInScreenUnits, calibration.widthInScreenUnits);  // short of the edges

    WriteScreenCalibration(calibration);
    const TScreenCalRec stored = ReadScreenCalibration();
    EXPECT_EQ(stored.measuredWidth, 200);
    EXPECT_EQ(stored.widthInScreenUnits, calibration.widthInScreenUnits);

    // The record still holds the accepted lengths, so the cleared flag comes from the cancel.
    app.InDialog([](OpenDialog& window) { window.Cancel(); });
    EXPECT_FALSE(RunScreenCalibration(calibration));
    EXPECT_FALSE(calibration.calibrated);
}

// A calibrated screen shows the listed scales at their true size, and the height in its own proportion.
TEST(ScreenCalibration, ChangesWhatTheViewShows) {
    Driver app;
    Drawing& drawing = CurrentDrawing();
    const double zoom = drawing.Vars().view.zoom;
    const double pixel = ScreenUnitSize();
    const Box window = CurrentView(drawing).window;
    ASSERT_GT(drawing.Vars().view.scaleIndex, 0);

    // Half as long as the program takes a screen unit to be, and taller than wide.
    TScreenCalRec calibration{true, Units::Inches, 5, 4, 1000, 1000};
    ScreenConfig().ApplyScreenCalibration(calibration);
    const double dotsPerInch = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    EXPECT_DOUBLE_EQ(ScreenUnitSize(), 5 * 32 / 1000.0 * 100 / dotsPerInch);
    // Zoom times unit size stays the same, so the drawing keeps its scale.
    EXPECT_DOUBLE_EQ(drawing.Vars().view.zoom, zoom * pixel / ScreenUnitSize());
    const Box shown = CurrentView(drawing).window;
    // A unit is 5 / 1000 inch across and 4 / 1000 down, which gives 1.25; the window's height
    // shrinks by that factor beside its width.
    EXPECT_DOUBLE_EQ(drawing.Get<Viewport>().aspect, 1.25);
    EXPECT_NEAR((shown.max.x - shown.min.x) / (window.max.x - window.min.x), ScreenUnitSize() / pixel, 1e-9);
    EXPECT_NEAR((shown.max.y - shown.min.y) / (window.max.y - window.min.y), ScreenUnitSize() / pixel / 1.25, 1e-9);

    // An implausible calibration changes nothing, and a new start goes back to the stored one.
    TScreenCalRec wrong{true, Units::Inches, 0.05, 4, 1000, 1000};
    ScreenConfig().ApplyScreenCalibration(wrong);
    EXPECT_FALSE(wrong.calibrated);
    ScreenConfig().Reload();
    EXPECT_DOUBLE_EQ(ScreenUnitSize(), pixel);
    EXPECT_DOUBLE_EQ(ScreenAspect(), 1);
}

}  // namespace
}  // namespace zk::test
