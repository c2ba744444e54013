/*
 * Checks the evaluator for typed formulas and the functions that turn its result into a distance,
 * an angle or an integer. A text that starts with = or ? is evaluated, and other text goes to the
 * plain readers. The evaluator gives a bare number in the unit of the context, and the typed
 * functions convert it to drawing units or radians. A failure carries the kind of error and a copy
 * of the text with $ at its place, and also sets the error line.
 */
#include "base/units/expression.h"

#include <gmock/gmock.h>

#include <numbers>

#include "base/text/lines.h"
#include "base/units/messages.h"
#include "base/units/typed_values.h"

namespace zk {
namespace {

using std::numbers::pi;
using testing::DoubleNear;
using testing::Optional;

TEST(Expression, Evaluates) {
    // The lengths are 1, 2, 3, 4 and 5 feet of 384 units, and formulas count in feet here.
    // Weighted by powers of ten in the formula below they give 54321, so that a mix-up of two
    // names shows in the digits.
    const ExprContext context{.referencePoint = {384, 768, 1152}, .zBase = 1536, .zHeight = 1920};
    const std::pair<const char*, double> cases[] = {
        {"=2+3*4", 14},
        {"? (2 + 3) * -4", -20},
        {"=2^3^2", 64},
        {"=8/2:2-1-1", 0},
        {"=2^-1 + 0^-1", 0.5},
        {"=1.5e2 + 1E99/1e20 + 5e-1", 151.5},
        {"=1.2.3", 1.203},
        {"=V1=3*2+V1", 6},
        {"=(v19=3)*V19 + V", 9},
        {"=abs(-2) + sqr(3) + sqrt(16)", 15},
        {"=sin(pi/6) + cos(0) + tan(pi/4)", 2.5},
        {"=ln(exp(2)) + log(1000)", 5},
        {"=int(-2.75) * frac(-2.75)", 1.5},
        {"=atan(1,-1)", -pi / 4},
        {"=atan(0,-1) + atan(-1,0)", 2.5 * pi},
        {"=x + y*10 + z*100 + zbase*1000 + zheight*10000 + spareb", 54321},
        {"=12.30d + 0.0.36D", 12.51 * pi / 180},
        {"=5'6\" + 3\"", 5.75},
        {"=[12.6] + 0.25", 12.75},
        {"=-[6-1/2 * 2]", -6.5 / 12 * 2},
        {"=[304.8mm + 30.48cm + .3048m]", 3},
    };
    // Powers group from the left, so 2^3^2 is 8^2 = 64, and a colon divides. Variables start at 0,
    // so V1=3*2+V1 gives 6. atan takes x before y. The exponent in 1E99 is held to 20, so dividing
    // by 1e20 gives 1. In brackets distances are read as such, so 6-1/2 is six and a half inches.
    for (const auto& [text, value] : cases) {
        const auto result = Str2ParserEval(text, context);
        ASSERT_TRUE(result) << result.error().markedText;
        EXPECT_NEAR(result->number, value, 1e-12) << text;
    }
}

// The $ is taken out before the text is evaluated and must come back at the same place. In -2^2
// the sign belongs to the base, which is therefore negative. A divisor of 1e-7 already counts as
// zero, and that error is marked behind the plus sign that follows it.
TEST(Expression, FailsWithTheFirstErrorAndMarksItsPlace) {
    using enum ExprError;
    const std::pair<std::string, ExprError> cases[] = {
        {"=2*$", Syntax},
        {"?2 3$+1", Syntax},
        {"=V20$", Syntax},
        {"=si$(1)", Syntax},
        {"=ln 4$", NoOpening},
        {"=[2)$", NoClosing},
        {"=tan(pi/2)$", UndefinedAngle},
        {"=atan(0,0)$", UndefinedAngle},
        {"=log(0)$", BadLogarithm},
        {"=sqrt(-1)$", NegativeRoot},
        {"=-2^2$", NegativeBase},
        {"=atan(1)$", NoSeparator},
        {"=1.2.3d$", SecondsNotAllowed},
        {"=1/exp(1000)$", OutOfRange},
        {"=[1/2m$]", BadDistance},
        {"=(1/0.0000001+$2)", DivisionByZero},
    };
    for (const auto& [marked, error] : cases) {
        std::string text = marked;
        std::erase(text, '$');
        const auto result = Str2ParserEval(text, {.angleStyle = AngleStyle::DecimalDegrees});
        ASSERT_FALSE(result) << text;
        EXPECT_THAT(result.error(), testing::FieldsAre(error, marked));
    }
    // The error line holds the report of the last case in the table.
    EXPECT_EQ(GetErrLineText(), msg::ExprDivisionByZero.text);
}

// 2 * 12.7 mm and 6 inches are 177.8 mm, or 7 inches of 32 units. 10^308 is still a finite number,
// but 384 units to the foot carry it past the range of a double, so it is refused.
TEST(TypedValues, DistancesCountInTheUnitOfTheSystem) {
    const ExprContext millimetres{UnitSystem::Millimetres};
    EXPECT_THAT(Str2ParserDis("=2*12.7 + 6\"", millimetres), Optional(DoubleNear(7 * 32, 1e-9)));
    EXPECT_THAT(Str2ParserDis("25.4", millimetres), Optional(DoubleNear(32, 1e-9)));
    EXPECT_EQ(Str2ParserDis("=2*", millimetres), std::nullopt);
    EXPECT_EQ(Str2ParserDis("=10^308", {}), std::nullopt);
}

// The hyphen in 1'-6" joins feet and inches and does not subtract, and a sign in front covers the
// whole: -1'-6 1/2" is -18.5 inches.
TEST(TypedValues, APlainDistanceMayNameItsUnit) {
    const ExprContext feet{UnitSystem::FeetInchesFractions};
    const std::pair<const char*, double> cases[] = {
        {"1'-6\"", 18 * 32},         {"1'6\"", 18 * 32},         {"6\"", 6 * 32},  {"1'", 12 * 32},
        {"-1'-6 1/2\"", -18.5 * 32}, {"450mm", 450 / 25.4 * 32}, {"1.6", 18 * 32}, {"0.4.1/2", 4.5 * 32},
        {"2.5m", 2500 / 25.4 * 32},  {"30cm", 300 / 25.4 * 32},
    };
    for (const auto& [text, units] : cases) {
        EXPECT_THAT(Str2ParserDis(text, feet), Optional(DoubleNear(units, 1e-9))) << text;
    }
    EXPECT_THAT(Str2ParserDis("1'-6\"", {UnitSystem::Millimetres}), Optional(DoubleNear(18 * 32, 1e-9)));
    for (const char* refused : {"1'-x\"", "six", "1''"})
        EXPECT_EQ(Str2ParserDis(refused, feet), std::nullopt) << refused;
}

// A plain number counts in the unit of the style, but pi/2 and 22.5d are radians already, and
// converting them again would shrink them. In 180*sin(30d) an angle appears only inside the sine,
// so the result, 90, is still in degrees.
TEST(TypedValues, AnglesBecomeRadiansExactlyOnce) {
    using enum AngleStyle;
    const std::pair<AngleStyle, const char*> rightAngles[] = {
        {DecimalDegrees, "90"},       {DecimalDegrees, "=45*2"},
        {DecimalDegrees, "=22.5d*4"}, {DecimalDegrees, "=180*sin(30d)"},
        {Bearings, "=pi/2"},          {Grads, "=100d"},
    };
    for (const auto& [style, text] : rightAngles) {
        EXPECT_THAT(Str2ParserAng(text, AngleKind::Absolute, {.angleStyle = style}),
                    Optional(DoubleNear(pi / 2, 1e-12)))
            << text;
    }
}

// The lower limit is -INT32_MAX, one above INT32_MIN, and a fraction is cut towards zero, -3.5 to
// -3. The 2 limits the length of plain text, so "100" is refused, while the longer formulas pass.
TEST(TypedValues, IntegersAreClampedAndTruncated) {
    EXPECT_EQ(Str2ParserInteger("=-3e12", 2, {}), -INT32_MAX);
    EXPECT_EQ(Str2ParserInteger("=-7/2", 2, {}), -3);
    EXPECT_EQ(Str2ParserInteger("#F", 2, {}), 15);
    EXPECT_EQ(Str2ParserInteger("100", 2, {}), std::nullopt);
}

}  // namespace
}  // namespace zk
