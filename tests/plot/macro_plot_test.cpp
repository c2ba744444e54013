/*
 * Checks how a macro's request for paper is matched to what a printer offers, and how the
 * printer's papers and bins are written to an ini file. Both tests start from the fake spooler's
 * printer and change their own copy of it. Matching gives a paper code, with two custom sizes when
 * no listed paper fits but the printer takes sizes of its own.
 */
#include "plot/macro_plot.h"

#include <gmock/gmock.h>

#include "base/settings/ini_file.h"
#include "plot/support/plot_test.h"

namespace zk {
namespace {

using test::FakeSpooler;

// A3 and A4 by their codes, a size of one's own within 100 to 400 millimetres, in drawing units of 1/32 inch.
TEST(MacroPaper, MatchByCodeOrBySizeOrAsASizeOfThePrintersOwn) {
    PrinterInfo printer = FakeSpooler{}.printer;
    printer.customPaper = PaperRange{{1000, 1000}, {4000, 4000}};
    // The printer's sizes are in tenths of a millimetre. An inch is 254 of those and 32 drawing
    // units, so one unit is 7.9375 of them: 300 units become 2381 and 400 become 3175.
    const double a4Width = 2100 / (254.0 / 32), a4Length = 2970 / (254.0 / 32);
    struct Case {
        int code;
        double first, second;
        std::optional<int> matched;
        int custom1 = 0, custom2 = 0;
    };
    const Case cases[] = {
        {0, 0, 0, 0},                                              // none asked for
        {2, 0, 0, 2},                                              // A3
        {3, 0, 0, std::nullopt},                                   // no third paper
        {CustomPaperCode, a4Width, a4Length, 1},                   // A4 by its size
        {CustomPaperCode, 300, 400, CustomPaperCode, 3175, 2381},  // within the printer's extent: length first
        {CustomPaperCode, 9000, 9000, std::nullopt},               // beyond it
    };
    for (const Case& c : cases) {
        const std::optional<PaperMatch> match = MatchMacroPaper(printer, c.code, c.first, c.second);
        // Code 0 matches with paper 0, which differs from no match at all, so whether there is a
        // match is compared before the code.
        ASSERT_EQ(match.has_value(), c.matched.has_value()) << c.code << " " << c.first;
        if (!match) continue;
        EXPECT_EQ(match->paperCode, *c.matched) << c.first;
        EXPECT_EQ(match->customSize1, c.custom1) << c.first;
        EXPECT_EQ(match->customSize2, c.custom2) << c.first;
    }
    printer.customPaper.reset();
    EXPECT_FALSE(MatchMacroPaper(printer, CustomPaperCode, 300, 400)) << "a printer without sizes of its own";
    printer.papers.clear();
    EXPECT_FALSE(MatchMacroPaper(printer, 1, 0, 0)) << "a printer without papers";
}

TEST(MacroPaper, ThePrintersSectionIsWrittenAfreshEachTime) {
    const test::FreshProfile profile;
    PrinterInfo printer = FakeSpooler{}.printer;
    printer.bins = {{"Automatic", "Auto", "InputSlot"}, {"Tray 2", "Tray2", "InputSlot"}};
    WritePrinterInfo(printer);
    // The second write has one paper and one bin fewer. Had it merged with the first, Size_0002
    // and Bin_002 would still be there instead of the default "gone".
    printer.papers.pop_back();
    printer.bins.pop_back();
    WritePrinterInfo(printer);
    const TZKIniFile info = *TZKIniFile::Load(PrinterInfoFileName());
    EXPECT_THAT(info.Sections(), testing::ElementsAre("Laser :"));
    EXPECT_EQ(info.ReadString("Laser :", "Size_0001"), "8.268 x 11.69");
    EXPECT_EQ(info.ReadString("Laser :", "Size_0002", "gone"), "gone");
    EXPECT_EQ(info.ReadString("Laser :", "Bin_001"), "Automatic");
    EXPECT_EQ(info.ReadString("Laser :", "Bin_002", "gone"), "gone");
}

}  // namespace
}  // namespace zk
