/*
 * Checks how angles in radians become text and how typed text becomes radians again, in the styles
 * that a drawing can use. Display text from FormatAngle and cvangst carries marks for reading,
 * while ang2str writes a form that Str2Ang must be able to take back. Absolute angles are
 * directions and relative ones are turns, which changes how a bearing or an azimuth is counted.
 * Refused text also leaves a report on the error line, which the last test clears before it reads
 * each one.
 */
#include "base/units/angle_text.h"

#include <gmock/gmock.h>

#include <numbers>

#include "base/text/lines.h"
#include "base/units/messages.h"

namespace zk {
namespace {

using enum AngleKind;
using enum AngleStyle;
using std::numbers::pi;
using testing::DoubleNear;
using testing::Optional;

// Radians in one degree: the tables hold degrees for legibility, the functions take radians.
constexpr double Degree = pi / 180;

struct Case {
    AngleStyle style;
    AngleKind kind;
    double degrees;
    const char* text;
};

TEST(AngleText, NormalizesAnyValue) {
    EXPECT_DOUBLE_EQ(NormalizeAngle(-pi / 2), 3 * pi / 2);
    EXPECT_THAT(NormalizeAngle(1e300), testing::AllOf(testing::Ge(0), testing::Lt(2 * pi)));
    // The range includes 0 but not 2 pi. Adding 2 pi to -1e-20 rounds to 2 pi itself, so such a
    // value has to end at 0 instead. An infinite value gives 0 too.
    for (const double zero : {2 * pi, -1e-20, HUGE_VAL}) EXPECT_EQ(NormalizeAngle(zero), 0);
    EXPECT_EQ(cvangst(INFINITY, {}) + ang2str(NAN, Absolute, {}), "");
}

// Bearings count anticlockwise from north, so 90 is west and 200 is 20 past south towards east.
// Seconds are left out when they are zero: 359.9999 rounds up to sixty seconds, carries into the
// minutes and degrees and shows as 360, not 0. A turn of -90 becomes 270 degrees, or 270 / 0.9 =
// 300 grads.
TEST(AngleText, ShowsEveryStyle) {
    const Case cases[] = {
        {DegreesMinutesSeconds, Absolute, 10.2525, "10\xB0-15'-9\""},
        {DegreesMinutesSeconds, Absolute, 359.9999, "360\xB0-0'"},
        {Bearings, Absolute, 90, "West"},
        {Bearings, Absolute, -1e-9, "North"},
        {Bearings, Absolute, 90.5, "S 89\xB0-30'W"},
        {Bearings, Absolute, 200, "S 20\xB0-0'E"},
        {Bearings, Relative, 200, "200\xB0-0'"},
        {Azimuth, Absolute, 30, "30\xB0-0'"},
        {Azimuth, Relative, 30, "330\xB0-0'"},
        {DecimalDegrees, Absolute, 45.5, "45.50\xB0"},
        {Radians, Absolute, 180, "3.14159265359 rad"},
        {Grads, Relative, -90, "300 grad"},
    };
    for (const auto& [style, kind, degrees, text] : cases) {
        EXPECT_EQ(FormatAngle(degrees * Degree, kind, {.angle = {style}}, UnitMark::Yes), text);
    }
}

TEST(AngleText, RefersOnlyDirectionsToTheBaseAngleAndSense) {
    // The base angle is 90 degrees and angles count clockwise from it, so the direction 30 shows
    // as 90 - 30 = 60. cvangst leaves the same value at 30.
    UnitFormats formats{{.fixedDecimals = true, .decimalPlaces = 1}, {DecimalDegrees, pi / 2, true}};
    EXPECT_EQ(FormatAngle(30 * Degree, Absolute, formats), "60.0");
    EXPECT_EQ(cvangst(30 * Degree, formats), "30.0");
    formats.angle.style = Bearings;
    EXPECT_EQ(FormatAngle(30 * Degree, Absolute, formats), "N 60-0'E");
}

// Parts are joined by points, without marks. A carry reaches the degrees here as well: 11 - 1e-8
// is written as 11.0.0, not with sixty seconds. A relative azimuth runs the other way round, 360 -
// 120 = 240.
TEST(AngleText, WritesTheTypedFormAndReadsItBack) {
    const Case cases[] = {
        {DegreesMinutesSeconds, Absolute, 10.2525, "10.15.9"},
        {DegreesMinutesSeconds, Absolute, 11 - 1e-8, "11.0.0"},
        {Bearings, Absolute, 30, "N30.0.0W"},
        {Bearings, Absolute, 150, "S30.0.0W"},
        {Bearings, Absolute, 210, "S30.0.0E"},
        {Bearings, Absolute, 330, "N30.0.0E"},
        {Bearings, Absolute, 270, "E"},
        {Bearings, Relative, 30, "330.0.0"},
        {Azimuth, Absolute, 120, "330.0.0"},
        {Azimuth, Relative, 120, "240.0.0"},
        {Radians, Absolute, 0.5 / Degree, "0.5"},
        {Grads, Absolute, 90, "100.0"},
    };
    for (const auto& [style, kind, degrees, text] : cases) {
        EXPECT_EQ(ang2str(degrees * Degree, kind, {.angle = {style}}), text);
        // The tolerance has to cover what the text rounds away: 1e-8 degrees are about 1.7e-10
        // radians.
        EXPECT_THAT(Str2Ang(text, kind, style), Optional(DoubleNear(degrees * Degree, 1e-9))) << text;
    }

    // Fixed decimals reach the typed form only when asked for. Then the whole 45 is filled up to
    // 45.00, while 45.499 rounds to 45.50 and drops its last zero.
    const UnitFormats fixed{{.fixedDecimals = true, .decimalPlaces = 2}, {DecimalDegrees}};
    EXPECT_EQ(ang2str(45 * Degree, Absolute, fixed, FixedDecimals::Apply), "45.00");
    EXPECT_EQ(ang2str(45.499 * Degree, Absolute, fixed, FixedDecimals::Apply), "45.5");
    EXPECT_EQ(ang2str(45.499 * Degree, Absolute, fixed), "45.499");
}

// In ".30" the degrees are left out and 30 minutes remain. The first letter of a bearing is where
// it starts and the last is the way it turns: W30E goes back from 90 to 60, e30e goes on from 270
// to 300. A bare 30 is read as N30E, which is 330.
TEST(AngleText, ReadsTheShorthands) {
    const Case cases[] = {
        {DegreesMinutesSeconds, Absolute, 270, "-90"},
        {DegreesMinutesSeconds, Absolute, 0.5, ".30"},
        {Bearings, Absolute, 180, "s"},
        {Bearings, Absolute, 330, "30"},
        {Bearings, Absolute, 300, "e30e"},
        {Bearings, Absolute, 60, "W30E"},
    };
    for (const auto& [style, kind, degrees, text] : cases) {
        EXPECT_THAT(Str2Ang(text, kind, style), Optional(DoubleNear(degrees * Degree, 1e-12))) << text;
    }
}

TEST(AngleText, SaysWhyMinutesAndSecondsAreRefused) {
    const std::pair<const char*, std::string_view> cases[] = {
        {"45.60", msg::MinutesTooLarge.text}, {"45.30.60", msg::SecondsTooLarge.text}, {"4e1", ""}, {"1.2.3.4", ""}};
    for (const auto& [text, report] : cases) {
        // Cleared each time because the last two texts are refused without a report, and the
        // message from the case before would still stand there.
        wrterr("");
        EXPECT_EQ(Str2Ang(text, Absolute, DegreesMinutesSeconds), std::nullopt) << text;
        EXPECT_EQ(GetErrLineText(), report);
    }
}

}  // namespace
}  // namespace zk
