/*
 * Checks the conversions between numbers and text in both directions against tables of exact
 * results. The writers give reals a short or a fixed form, the strict readers give std::nullopt
 * for text they refuse, and the lenient ones take a fallback instead. The tests share no state and
 * can run in any order.
 */
#include "base/text/numbers.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

TEST(Numbers, WritesRealsWithSevenDigits) {
    const std::pair<double, const char*> cases[] = {
        {1, "1.0"},          {1.5, "1.50"},          {-2.5, "-2.50"},         {12.5, "12.5"},    {100, "100.0"},
        {0.05, "0.05"},      {123456.7, "123456.7"}, {1234567, "1.234567e6"}, {0.001, "0.001"},  {0.0001, "1.e-4"},
        {0.00099, "9.9e-4"}, {9.9999999, "10.0"},    {-1e-31, "0.0"},         {INFINITY, "inf"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(cvrllst(value), text);
}

// The double nearest to 2.675 lies just below it and would round down to 2.67; at fifteen digits
// it is 2.675 again and becomes 2.68. The exact tie 0.125 goes to the even digit, 0.12. Negative
// decimals count as none, and a result of zero has no sign.
TEST(Numbers, RoundsToFifteenDigitsBeforeTheDecimals) {
    const std::tuple<double, int, const char*> cases[] = {
        {2.675, 2, "2.68"},
        {0.125, 2, "0.12"},
        {0.1251, 2, "0.13"},
        {9.996, 2, "10.00"},
        {0.006, 2, "0.01"},
        {0.0006, 2, "0.00"},
        {-0.004, 2, "0.00"},
        {-1.5, 0, "-2"},
        {0, 3, "0.000"},
        {7.7, -1, "8"},
        {1e17, 0, "100000000000000000"},
        {12345.1, 12, "12345.100000000000"},
    };
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FixedText(value, decimals), text);
}

// Octal %17 is 8 + 7 = 15. Hexadecimal may fill all thirty-two bits, so #FFFFFFFF is -1, while the
// decimal 4294967297 is refused rather than wrapped to 1.
TEST(Numbers, ParsesIntegersInFourRadixes) {
    const std::pair<const char*, int> cases[] = {
        {"#FF", 255}, {"%17", 15}, {"b101", 5},       {"-12", -12},
        {"+7", 7},    {" 7", 7},   {"#FFFFFFFF", -1}, {"-2147483648", INT32_MIN}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseInt(text), value) << text;
    for (const char* text : {"", "-", "#ff", "%8", "1A", "--1", ".5", ",5", "2147483648", "4294967297"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
}

// An exponent too small for a double gives 0, but one too large is refused.
TEST(Numbers, ParsesRealsWithEitherSeparator) {
    const std::pair<const char*, double> cases[] = {{"1,5E2", 150}, {"-.5", -0.5}, {"+3.", 3},
                                                    {"0.3", 0.3},   {".", 0},      {"1e-999", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseReal(text), value) << text;
    for (const char* text : {"", "+", "1E", "e5", "1.2.3", " 1", "nan", "0x10", "1e999"}) {
        EXPECT_EQ(ParseReal(text), std::nullopt) << text;
    }
}

TEST(Numbers, FallsBackForUnreadableStoredValues) {
    EXPECT_EQ(PasStrToRealDef(" 2,5 ", 9), 2.5);
    // A lone point takes the fallback here, though ParseReal reads it as 0.
    EXPECT_EQ(PasStrToRealDef(".", 9), 9);
    EXPECT_EQ(PasStrToIntDef(" $ff", 9), 255);
    EXPECT_EQ(PasStrToIntDef("-0x10", 9), -16);
    EXPECT_EQ(PasStrToIntDef("x5", 9), 9);
}

TEST(Numbers, WritesAndReadsColours) {
    constexpr Rgb Fallback{1, 2, 3};
    EXPECT_EQ(RGBToPasStr({255, 0, 128}), "255 0 128");
    EXPECT_EQ(PasStrToRGB(" 255  0 128", Fallback), (Rgb{255, 0, 128}));
    // The unreadable x counts as 0, 260 wraps to 260 - 256 = 4, and the missing third number is 0.
    EXPECT_EQ(PasStrToRGB("x 260", Fallback), (Rgb{0, 4, 0}));
    EXPECT_EQ(PasStrToRGB(" ", Fallback), Fallback);
}

}  // namespace
}  // namespace zk
