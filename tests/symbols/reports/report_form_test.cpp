// Report forms: layouts, blocks and value lines, by table.
#include "symbols/reports/report_form.h"

#include <gmock/gmock.h>

namespace zk::test {
namespace {

using namespace testing;

const std::vector<ReportSymbol> Doors = {
    {.name = "D1", .refCount = 2, .attributes = {{"Width", 32}, {"Price", 12.5}, {"maker", std::string("Acme")}}},
    {.name = "D2", .refCount = 3, .attributes = {{"WIDTH", 36}, {"Price", 20.0}}},
    {.name = "D3", .refCount = 1, .attributes = {{"width", 30}}},
};

TEST(ReportForm, WritesTheLayoutWithItsFieldsBlanked) {
    EXPECT_THAT(RunReport({"Total: @TTTTT", "-"}, {}), ElementsAre("Total:"));
    EXPECT_THAT(RunReport({"Total: @TTTTT  end", "-", "T=12"}, {}), ElementsAre("Total:     12  end"));
    // Block lines: the first three times, then the second three times.
    EXPECT_THAT(RunReport({"Head", "*", "a @A", "b @B", "*", "Foot"}, Doors),
                ElementsAre("Head", "a", "a", "a", "b", "b", "b", "Foot"));
}

// The layout is written 80 columns wide, but its fields may lie further right, up to the end of a record at 256.
TEST(ReportForm, WritesFieldsBeyondTheLayoutsWidthAndCutsThemAtTheEndOfTheRecord) {
    const std::string layout = "Sum" + std::string(82, ' ') + "@CCCCC" + std::string(159, ' ') + "@DDDDDDDDD";
    const std::vector<std::string> lines = RunReport({layout, "-", "C=12", "D='Doorframes'"}, {});
    EXPECT_THAT(lines, ElementsAre("Sum" + std::string(86, ' ') + "12" + std::string(159, ' ') + "Doorfr"));
}

TEST(ReportForm, WorksOutTheValueLines) {
    struct Case {
        std::string value;
        std::string written;  // in field C at column 10, width 8, after the block
    };
    const Case cases[] = {
        {"C=7/2", "Sum              3"},
        {"C=7.0/2", "Sum           3.50"},
        {"C=[A]/2", "Sum              5"},               // half the sum of A over the symbols
        {"C=A", "Sum              6"},                   // the last value of A
        {"C=5/0", "Sum              5"},                 // a division by zero keeps the left value
        {"C=2147483+2147483647", "Sum        2147483"},  // and so does an overflow
        {"C=-1", "Sum           0.00"},                  // no unary minus
        {"C=(1+2*3", "Sum              7"},              // a missing bracket keeps what was worked out
        {"C='Door'", "Sum       Door"},
        {"C=\\R'Door'", "Sum           Door"},
        {"C=\\C'Door'", "Sum         Door"},
        {"C=\\R'Doorframes'", "Sum       Doorfram"},  // cut at the column, never before it
        {"C='Door", "Sum"},                           // a broken quote writes nothing
        {"C=<#>", "Sum"},                             // a symbol's values are for block lines only
        {"Z=1", "Sum"},                               // a field that the layout does not define
    };
    for (const Case& c : cases) {
        const std::vector<std::string> form = {
            "*", "@A @W     @P", "*", "Sum       @CCCCCCC", "-", "A=<#>*2", "W=<width>", "P=<PRICE>", c.value};
        const std::vector<std::string> lines = RunReport(form, {Doors[0], Doors[1]});
        ASSERT_THAT(lines, SizeIs(3)) << c.value;
        EXPECT_EQ(lines[2], c.written) << c.value;
    }
}

TEST(ReportForm, FillsTheBlockForEverySymbolInTheSearch) {
    std::vector<ReportSymbol> symbols = Doors;
    symbols[1].inSearch = false;
    const std::vector<std::string> form = {
        "*", "@NNNN @AA @WW  @PPPPP", "*", "-", "N=<maker>", "A=<#>*2", "W=<width>", "P=<price>"};
    // The third symbol has no price: that field stays blank.
    EXPECT_THAT(RunReport(form, symbols), ElementsAre("Acme    4  32   12.50", "        2  30", ""));
}

TEST(FormatReportReal, RoundsToTwoDecimals) {
    const std::pair<double, std::string_view> cases[] = {
        {1.5, "1.50"}, {0.05, "0.05"}, {-0.5, "-0.50"}, {0, "0.00"}, {123.456, "123.46"}};
    for (const auto& [x, text] : cases) EXPECT_EQ(FormatReportReal(x), text) << x;
}

}  // namespace
}  // namespace zk::test
