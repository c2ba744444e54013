/*
 * Checks the text that shows a distance in a drawing, from plain values to dimensions and points.
 * A distance in units of 1/32 inch is rounded if asked, put into the unit of its system and given
 * its marks. cvdisst drops the sign, so callers that need it go through SignedDisText or
 * PointToText. Dimensions can also split the text into parts, so that a fraction can be set apart.
 */
#include "base/units/distance_text.h"

#include <gmock/gmock.h>

#include "base/scoped.h"
#include "base/settings/preferences.h"

namespace zk {
namespace {

using enum UnitSystem;

constexpr double Mm = 1 / MillimetresPerUnit;

struct Case {
    DistanceFormat format;
    double distance;
    const char* text;
};

TEST(DistanceText, WritesEveryUnitSystem) {
    const Case cases[] = {
        {{FeetInchesFractions}, -1536, "4'-0\""},
        {{FeetInchesFractions}, 16, "0 1/2\""},
        {{FeetInchesFractions}, 767.5, "2'-0\""},
        {{FeetInchesHundredths}, 3840, "10'"},
        {{FeetInchesHundredths}, 385, "1'-0.03\""},
        {{FeetInchesHundredths}, 0, "0\""},
        {{DecimalFeet}, 1728, "4.50'"},
        {{Metres}, 1536, "1.2192 m"},
        {{Metres}, 0, "0.00 m"},
        {{InchesFractions}, 1544, "48 1/4\""},
        {{DecimalInches}, 1536, "48\""},
        {{Centimetres}, 1536, "121.92 cm"},
        {{Millimetres}, 1536, "1219.20 mm"},
        {{Millimetres}, 1000.00000000004 * Mm, "1000 mm"},
        {{AutomaticMetric}, 10, "7.9375 mm"},
        {{AutomaticMetric}, 160, "12.70 cm"},
        {{AutomaticMetric}, 1000 * Mm, "1.00 m"},
        {{MetresMillimetres}, 1536, "1.219 m"},
        {{MetresMillimetres}, 500 * Mm, "0.50 m"},
        {{GroupedMillimetres}, 6, "5"},
        {{GroupedMillimetres}, 123456789 * Mm, "123 456 789"},
        {{UnitSystem{11}}, 1, ""},
        {{.unitSystem = FeetInchesFractions, .hideUnitMarks = true}, 1552, "4-0 1/2"},
        {{.unitSystem = Centimetres, .hideUnitMarks = true}, 160, "12.70"},
    };
    for (const auto& [format, distance, text] : cases) EXPECT_EQ(cvdisst(distance, format), text);
}

// Feet below one lose the zero before the point, while metres keep it. In MetresMillimetres a half
// goes up, so 1.225 gives 1.23 and 9.5 gives 10, and asking for seven decimals still shows only
// three.
TEST(DistanceText, KeepsFixedDecimals) {
    const Case cases[] = {
        {{DecimalFeet, true, 3}, 96, ".250'"},
        {{DecimalFeet, true, 0}, 96, "0'"},
        {{Metres, true, 2}, 635, "0.50 m"},
        {{Metres, true, 0}, 1536, "1 m"},
        {{DecimalInches, true, 12}, 32.0 / 3, ".333333333330\""},
        {{MetresMillimetres, true, 2}, 1225 * Mm, "1.23 m"},
        {{MetresMillimetres, true, 2}, 1224 * Mm, "1.22 m"},
        {{MetresMillimetres, true, 0}, 9500 * Mm, "10 m"},
        {{MetresMillimetres, true, 7}, 1201 * Mm, "1.201 m"},
        {{Millimetres, true, 3}, 0, "0.000 mm"},
        {{Millimetres, true, 1}, 0.5 * Mm, "0.5 mm"},
        {{Centimetres, true, 2}, 1, "0.08 cm"},
        {{AutomaticMetric, true, 2}, 1, "0.79 mm"},
    };
    for (const auto& [format, distance, text] : cases) EXPECT_EQ(cvdisst(distance, format), text);
    // The fine text passes over the fixed single decimal: 36 / 32 is 1.125.
    EXPECT_EQ(DisToTextFine(36, {DecimalInches, true, 1}), "1.125\"");

    // Only the lines below see the preference off; the override puts the old value back at the end
    // of the test.
    const Override noZero(Prefs().metersShowLeadingZero, false);
    EXPECT_EQ(cvdisst(635, {Metres, true, 2}), ".50 m");
    // What rounds to nothing is shown without a sign.
    EXPECT_EQ(SignedDisText(-0.0001, {Millimetres, true, 3}), cvdisst(0, {Millimetres, true, 3}));
    EXPECT_EQ(SignedDisText(-0.5, {Millimetres, true, 3}), "-" + cvdisst(0.5, {Millimetres, true, 3}));
}

// 384e7 units are ten million feet, which still fit in exponent form, while inches with fractions
// have no such form and say that the value is too large. NAN takes the same way out.
TEST(DistanceText, CopesWithHugeValues) {
    const Case cases[] = {
        {{FeetInchesFractions}, 384e7, "1.e7'"},
        {{InchesFractions}, 384e7, "Too large"},
        {{MetresMillimetres}, 5e9 * Mm, "5.e6 m"},
        {{GroupedMillimetres}, 5e9 * Mm, "5.e9"},
        {{Metres}, 1e35, "Too large"},
        {{FeetInchesFractions}, NAN, "Too large"},
    };
    for (const auto& [format, distance, text] : cases) EXPECT_EQ(cvdisst(distance, format), text);
}

TEST(DistanceText, SplitsFractionsAndMillimetresOffDimensions) {
    using testing::FieldsAre;
    const DistanceFormat stacked{.stackedFractions = true};
    // 408 units are 12 3/4 inches: the fraction leaves the text and fills the other two fields.
    // Without stacked fractions it stays in the first.
    EXPECT_THAT(cvdisst_dim(408, 0, stacked, {}), FieldsAre("1'-0", "3", "4"));
    EXPECT_THAT(cvdisst_dim(16, 104, stacked, {}), FieldsAre("", "1", "2"));
    EXPECT_THAT(cvdisst_dim(408, 111, {}, {}), FieldsAre("1'-0 3/4\"", "", ""));
    // With 9 as the second argument the text is metric although the format is not: 1219.2 mm
    // splits into 1.21 and 9 millimetres. Of 240 mm no millimetres remain, so the second field is
    // empty.
    EXPECT_THAT(cvdisst_dim(1536, 9, {}, {}), FieldsAre("1.21", "9", ""));
    EXPECT_THAT(cvdisst_dim(240 * Mm, 9, {}, {}), FieldsAre("24", "", ""));
    EXPECT_EQ(cvdisst_full(16, stacked, {}), " 1/2\"");
}

TEST(DistanceText, RoundsDimensionsInTheUnitOfTheirSystem) {
    // The first increment, 32 units or one inch, serves feet, and the second, 5 mm, the metric
    // systems: 12 3/4 inches become 13, and 1219.2 mm become 1220. Decimal inches and grouped
    // millimetres are left unrounded, so 40 units stay 1.25".
    const DimensionRounding rounding{true, RoundingMethod::Nearest, 32, 5 * Mm};
    const Case cases[] = {
        {{FeetInchesFractions}, 408, "1'-1\""}, {{DecimalFeet}, 390, "1'"},
        {{DecimalInches}, 40, "1.25\""},        {{Metres}, 1536, "1.22 m"},
        {{Centimetres}, 1536, "122 cm"},        {{Millimetres}, 1536, "1220 mm"},
        {{MetresMillimetres}, 1536, "1.22 m"},  {{GroupedMillimetres}, 1536, "1 219"},
    };
    for (const auto& [format, distance, text] : cases) EXPECT_EQ(cvdisst_full(distance, format, rounding), text);
}

// The results are those of whole units: 16.2 counts as 16 and is not pushed up to 24, and the
// value just below 16 does not fall to 8. An increment of 2.4 acts as 2, which 1000 already is a
// multiple of, and 0.4 leaves the value untouched.
TEST(DistanceText, RoundsToTheRightMultiple) {
    using enum RoundingMethod;
    const std::tuple<RoundingMethod, double, double, double> cases[] = {
        {Up, 8, 17, 24},   {Nearest, 8, 17, 16},  {Down, 8, 23, 16},          {Up, 8, 16.2, 16},
        {Up, 8, 15.9, 16}, {Up, 0.4, 17.3, 17.3}, {Nearest, 2.4, 1000, 1000}, {Down, 8, std::nextafter(16.0, 0.0), 16},
    };
    for (const auto& [method, increment, value, rounded] : cases) {
        EXPECT_EQ(round_to_increment(increment, value, method), rounded) << value;
    }
}

TEST(DistanceText, WritesPointsWithTheirSigns) {
    const DistanceFormat inches{DecimalInches};
    // The tiny negative z shows as zero and must not bring a minus sign with it.
    EXPECT_EQ(PointToText(32, -64, -1e-14, inches), "(1\", -2\", 0\")");
    EXPECT_EQ(PointToText(32, 64, {}, inches, PointLayout::Columns), "X: 1\"            Y: 2\"               ");
    // A value longer than its column is cut off: 32e20 units are 1e20 inches, of which only the
    // leading digits remain.
    EXPECT_EQ(PointToText(32, 64, 32e20, inches, PointLayout::Columns),
              "X: 1\"              Y: 2\"             Z: 10000000000000000");
}

}  // namespace
}  // namespace zk
