#include <gmock/gmock.h>

#include "driver/driver.h"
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
    const Case cases[] = {
        {{true, Units::Millimetres, 254, 254, 1000, 1000}, true, 0.32, 1},
        {{true, Units::Inches, 10, 5, 1000, 400}, true, 0.32, 0.8},
        {{true, Units::Inches, 10, 0.05, 1000, 1000}, false, TScreenConfig::UncalibratedUnitSize, 1},
        {{true, Units::Inches, 10, 10, 0, 1000}, false, TScreenConfig::UncalibratedUnitSize, 1},
        {{false, Units::Inches, 10, 10, 1000, 1000}, false, TScreenConfig::UncalibratedUnitSize, 1},
    };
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
        window.Shot("/tmp/uibars_calibration.png");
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

    app.InDialog([](OpenDialog& window) { window.Cancel(); });
    EXPECT_FALSE(RunScreenCalibration(calibration));
    EXPECT_FALSE(calibration.calibrated);
}

}  // namespace
}  // namespace zk::test
