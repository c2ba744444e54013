/*
 * Runs numbers through spreadsheet format codes and compares the resulting text, then looks up
 * built-in codes by number and asks which codes show dates. The main test is a table of value,
 * code and expected text; the 1904 date system and infinity are checked apart from it.
 */
#include "text/spreadsheet/number_format.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

struct Shown {
    double value;
    std::string_view code;
    std::string_view text;
};

TEST(NumberFormats, ShowNumbersAsTheirCodesAsk) {
    // Worked out by hand from the codes' rules, as a spreadsheet program shows them.
    const Shown cases[] = {
        {12.5, "General", "12.5"},
        {1.0 / 3, "General", "0.3333333333"},
        {123456789012.0, "General", "1.23457E+11"},
        {-4, "", "-4"},
        {12.5, "0.00", "12.50"},
        {2.005, "0.0", "2.0"},
        {2.5, "0", "3"},
        {0.5, "#.00", ".50"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {-1234.5, "#,##0.00_);(#,##0.00)", "(1,234.50)"},
        {0, "0.00;-0.00;\"nil\"", "nil"},
        {0.25, "0%", "25%"},
        {0.1234, "0.00%", "12.34%"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0E+0", "1.2E-4"},
        {5, "\"$\"#,##0", "$5"},
        {12000, "#,##0,\"k\"", "12k"},
        {3.5, "0 \"m\xB2\"", "4 m\xB2"},
        {7, "[Red]0", "7"},
        {46386, "dd/mm/yyyy", "30/12/2026"},
        {46386, "d-mmm-yy", "30-Dec-26"},
        {46386, "dddd d mmmm yyyy", "Wednesday 30 December 2026"},
        {60, "yyyy-mm-dd", "1900-02-29"},  // the day that the workbooks of 1900 count and no calendar has
        {61, "yyyy-mm-dd", "1900-03-01"},
        {1, "yyyy-mm-dd", "1900-01-01"},
        {0.75, "h:mm", "18:00"},
        {0.75, "h:mm AM/PM", "6:00 PM"},
        {46386.5104166667, "dd/mm/yyyy hh:mm:ss", "30/12/2026 12:15:00"},
        {1.5, "[h]:mm", "36:00"},
        {0.0006944444, "mm:ss", "01:00"},
        {-1, "dd/mm/yyyy", "-1"},
        {1e300, "0.0E+0%%%%%%%%%%", "#NUM!"},
    };
    for (const Shown& shown : cases) {
        EXPECT_EQ(FormatCellNumber(shown.value, shown.code), shown.text) << shown.code << " of " << shown.value;
    }
    // Day 0 is the first day of this system, whereas the other one starts with day 1.
    EXPECT_EQ(FormatCellNumber(0, "yyyy-mm-dd", DateSystem::From1904), "1904-01-01");
    EXPECT_EQ(FormatCellNumber(std::numeric_limits<double>::infinity(), "0.00"), "#NUM!");
}

TEST(NumberFormats, KnowTheBuiltInCodesAndWhichShowDates) {
    EXPECT_EQ(BuiltInNumberFormat(2), "0.00");
    EXPECT_EQ(BuiltInNumberFormat(10), "0.00%");
    EXPECT_EQ(BuiltInNumberFormat(14), "dd/mm/yyyy");
    // A number without a built-in code gives an empty result, not a default.
    EXPECT_FALSE(BuiltInNumberFormat(23));
    EXPECT_TRUE(IsDateFormat("d-mmm-yy"));
    EXPECT_TRUE(IsDateFormat("[h]:mm:ss"));
    EXPECT_FALSE(IsDateFormat("#,##0.00"));
    // The d and y stand inside quotes, so they are literal text and do not make a date.
    EXPECT_FALSE(IsDateFormat("\"days\" 0"));
}

}  // namespace
}  // namespace zk::test
