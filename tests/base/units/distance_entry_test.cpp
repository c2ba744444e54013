/*
 * Checks the form in which a distance is offered for editing and the readers that take it back. A
 * drawing unit is 1/32 inch, so a foot is 384 units. The text from tostr has to be readable by
 * todis in the same unit system, though it may lose what that system does not show.
 * ReadMarkedDistance also accepts marks such as ' or mm, which then count instead of the system in
 * force.
 */
#include "base/units/distance_entry.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

using enum UnitSystem;
using testing::DoubleNear;
using testing::Optional;

// Drawing units in one millimetre, 32 / 25.4 or about 1.26.
constexpr double Mm = 1 / MillimetresPerUnit;

// 4800 units are 12.5 feet or 3810 mm, and 208 units are 6.5 inches or 165.1 mm. In the systems of
// feet and inches the points separate feet, inches and fraction, so 12.6 means twelve feet six.
TEST(DistanceEntry, WritesEveryUnitSystemAndReadsItBack) {
    struct Case {
        UnitSystem system;
        const char *zero, *twelveFeetSix, *sixAndAHalfInches;
    };
    const Case cases[] = {
        {FeetInchesFractions, "0.0", "12.6", "0.6.1/2"},
        {FeetInchesHundredths, "0.0", "12.6", "0.6.50"},
        {DecimalFeet, "0", "12.50", "0.541666666667"},
        {Metres, "0", "3.81", "0.1651"},
        {InchesFractions, "0", "150", "6.1/2"},
        {DecimalInches, "0", "150", "6.50"},
        {Centimetres, "0", "381", "16.51"},
        {Millimetres, "0", "3810", "165.10"},
        {AutomaticMetric, "0.0.0", "3.81.0", "0.16.5"},
        {MetresMillimetres, "0.00", "3.81", "0.165"},
        {GroupedMillimetres, "0", "3810", "165.10"},
    };
    for (const auto& [system, zero, twelveFeetSix, sixAndAHalfInches] : cases) {
        SCOPED_TRACE(static_cast<int>(system));
        EXPECT_EQ(tostr(0, {system}), zero);
        EXPECT_EQ(tostr(4800, {system}), twelveFeetSix);
        EXPECT_EQ(tostr(-208, {system}), std::string("-") + sixAndAHalfInches);
        EXPECT_THAT(todis(twelveFeetSix, system), Optional(DoubleNear(4800, 1e-9)));
        // Half a millimetre of slack is needed because the two systems that end at whole
        // millimetres write 165.1 mm as 165.
        EXPECT_THAT(todis(std::string("-") + sixAndAHalfInches, system), Optional(DoubleNear(-208, 0.5 * Mm)));
    }
}

// Fractions go in steps of 1/16 inch, which is two units: 0.5 rounds down to nothing and 1.5 up to
// 1/16. A distance too large to write gives empty text, not a wrong number.
TEST(DistanceEntry, RoundsAndLimitsWhatItOffers) {
    EXPECT_EQ(tostr(0.5, {FeetInchesFractions}), "0.0");
    EXPECT_EQ(tostr(1.5, {FeetInchesFractions}), "0.0.1/16");
    EXPECT_EQ(tostr(-3e9, {FeetInchesFractions}), "");
    EXPECT_EQ(tostr(1e300, {AutomaticMetric}), "");

    const DistanceFormat fixed{DecimalInches, true, 3};
    EXPECT_EQ(tostr(33, fixed), "1.03125");
    EXPECT_EQ(tostr(33, fixed, FixedDecimals::Apply), "1.031");
    // Only a whole value is filled up with zeros: 12 becomes 12.000, but 12.5 stays as short as it
    // is.
    EXPECT_EQ(tostr(400, fixed, FixedDecimals::Apply), "12.5");
    EXPECT_EQ(tostr(384, fixed, FixedDecimals::Apply), "12.000");
    EXPECT_EQ(tostr(3200, {DecimalInches, true, 0}, FixedDecimals::Apply), "100");
}

struct Reading {
    UnitSystem system;
    const char* text;
    double units;
};

// A leading blank stands for the feet left out, so " 12" is twelve inches, 384 units. A third part
// without a slash counts in units of 1/32 inch, and in the system of hundredths it is a decimal
// part, so .5 is half an inch.
TEST(DistanceEntry, ReadsTheShorthands) {
    const Reading cases[] = {
        {FeetInchesFractions, "", 0},
        {FeetInchesFractions, "12 6 1/2 ", 4816},
        {FeetInchesFractions, " 12", 384},
        {FeetInchesFractions, "..3", 3},
        {FeetInchesHundredths, "12.6.5", 4816},
        {FeetInchesHundredths, "12.6.5.", 4816},
        {Metres, "1,5", 1500 * Mm},
        {GroupedMillimetres, "1 500", 1500 * Mm},
    };
    for (const auto& [system, text, units] : cases) {
        EXPECT_THAT(todis(text, system), Optional(DoubleNear(units, 1e-9))) << text;
    }
}

// A lone sign is no number, though empty text reads as 0. Blanks between groups of digits belong
// to GroupedMillimetres only, and fractions are refused in decimal inches.
TEST(DistanceEntry, RefusesWhatItCannotRead) {
    const std::pair<UnitSystem, const char*> cases[] = {
        {FeetInchesFractions, "12a"},
        {FeetInchesFractions, "-"},
        {FeetInchesFractions, "1.2.3/4.5"},
        {DecimalInches, "1/2"},
        {Metres, "1.2.3"},
        {Millimetres, "1 500"},
        {Metres, "1e3"},
        {UnitSystem{11}, "1"},
    };
    for (const auto& [system, text] : cases) EXPECT_EQ(todis(text, system), std::nullopt) << text;
}

// Without a mark the system decides, so 12.6 is feet and inches in one and metres in the other. A
// fraction makes the text feet and inches even in a metric system: 6-1/2 is 6.5 * 32 = 208.
TEST(DistanceEntry, ReadsDistancesThatNameTheirUnit) {
    const Reading cases[] = {
        {FeetInchesFractions, "12.6", 4800},
        {Metres, "12.6", 12600 * Mm},
        {Metres, "12.6.1/2", 4816},
        {Metres, "6-1/2", 208},
        {Metres, "6 1/2\"", 208},
        {Metres, "1 / 2", 16},
        {Metres, "6.5\"", 208},
        {Metres, "1.5'", 576},
        {Metres, "5'6", 2112},
        {Metres, "5'-6 1/2\"", 2128},
        {Metres, "5' 1/2\"", 1936},
        {DecimalFeet, "2 m", 2000 * Mm},
        {DecimalFeet, "25cm", 250 * Mm},
        {DecimalFeet, "25MM", 25 * Mm},
    };
    for (const auto& [system, text, units] : cases) {
        EXPECT_THAT(ReadMarkedDistance(text, system), Optional(DoubleNear(units, 1e-9))) << text;
    }
    // Refused are a second foot mark, a fraction of a metric unit, a double fraction, and digits
    // after the inch mark.
    for (const char* text : {"5'6'", "1/2m", "1/2/3", "6\"5"}) {
        EXPECT_EQ(ReadMarkedDistance(text, Metres), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace zk
