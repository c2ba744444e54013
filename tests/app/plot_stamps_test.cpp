/*
 * Checks that stamp keywords stay in the drawing's records while the screen text, the plotted PDF
 * and, on request, the DXF file show their values. Texts, a symbol's attribute and a stamp chosen
 * from the menu are placed through the driver, then read back from the records, from exported
 * files or from the words that pdftotext finds. One @ gives the value as it is and @@ gives it in
 * capitals. The tests share one stamper through GetPlotStamper, so a test that turns expansion on
 * turns it off again after its export.
 */
#include <gmock/gmock.h>

#include "base/date_format.h"
#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "kernel/model/texts/plot_stamps.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using namespace testing;

std::string Stored(const TEntityRec& ent) { return std::string(ent.text.content.string); }

TEST(PlotStamps, ShowTheirValuesWhileTheDrawingKeepsTheKeywords) {
    Driver app;
    app.Save();
    app.Press("Text").Pick({10, 10}).Type("@PLTDATE @@DWGNAME").Press("Exit");
    ASSERT_THAT(app.Entities(), SizeIs(1));
    const TEntityRec text = app.Entities().front();
    EXPECT_EQ(Stored(text), "@PLTDATE @@DWGNAME");

    // The path is UTF-8 while the drawing's text is in a code page, so the name is converted
    // before it is compared.
    const std::string name = UpperCase(FromUtf8(CurrentDrawing().Path().stem().string()));
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(ShownText(text), FormatDateTime("ddddd", GetClockParts()) + " " + name);

    app.Export("kept.dxf");
    // The line breaks on both sides make the keywords match as a whole DXF value, not as part of a
    // longer one.
    EXPECT_THAT(*ReadFile(app.PathOf("kept.dxf")), HasSubstr("\n@PLTDATE @@DWGNAME\n"));
    GetPlotStamper().SetDWGExpand(true);
    app.Export("expanded.dxf");
    GetPlotStamper().SetDWGExpand(false);
    const std::string expanded = *ReadFile(app.PathOf("expanded.dxf"));
    EXPECT_THAT(expanded, Not(HasSubstr("@PLTDATE")));
    EXPECT_THAT(expanded, HasSubstr(" " + name + "\n"));
}

TEST(PlotStamps, CanBeFoundInAPlottedPdf) {
    Driver app;
    app.Save();
    app.Press("Text").Pick({10, 10}).Type("@PLTDATE @@DWGNAME").Press("Exit");
    // \xE9 is one byte in the code page and has to come out of the PDF as the Unicode letter.
    // Parentheses and the backslash delimit and escape strings in PDF syntax, so they show whether
    // the text is escaped.
    app.Pick({10, 30}).Type("Caf\xE9 (a\\b)").Press("Exit");
    app.PlotToFit("stamped.pdf");

    const std::string name = UpperCase(FromUtf8(CurrentDrawing().Path().stem().string()));
    const std::string words = OutputOf("pdftotext -raw '" + app.PathOf("stamped.pdf").native() + "' -");
    EXPECT_THAT(words, AllOf(HasSubstr(FormatDateTime("ddddd", GetClockParts()) + " " + name),
                             HasSubstr("Caf\u00E9 (a\\b)"), Not(HasSubstr("@PLTDATE"))));
}

// A title block's attribute shows its stamps' values on the sheet, and in a DXF file that takes their values, as a text
// does: its value kept the keyword in both.
TEST(PlotStamps, ShowTheirValuesInTheAttributesOfASymbol) {
    Driver app;
    app.Save();
    const FilePath block = app.PathOf("block.qaf");
    app.New(block).Menu("mBlkAttDef");
    // Both forms stand in one value: in plan.qaf it reads "plan of PLAN".
    app.InDialog([](OpenDialog& dialog) { dialog.Set("Tag", "SHEET").Set("Default value", "@DWGNAME of @@DWGNAME"); });
    app.Pick({10, 70}).Key("Shift+F10").Save().Close();
    app.ChooseFile(block).Menu("mInsertSymbol").Pick({200, 50}).Key("Shift+F10");
    ASSERT_THAT(app.Entities(), ElementsAre(Field(&TEntityRec::kind, EntityKind::SymbolRef))) << app.ErrorLine();
    app.PlotToFit("sheet.pdf");

    // The expected name is that of the drawing being plotted, not of block.qaf, where the
    // attribute was defined.
    const std::string name = FromUtf8(CurrentDrawing().Path().stem().string());
    const std::string words = OutputOf("pdftotext -raw '" + app.PathOf("sheet.pdf").native() + "' -");
    EXPECT_THAT(words, AllOf(HasSubstr(name + " of " + UpperCase(name)), Not(HasSubstr("DWGNAME"))));

    GetPlotStamper().SetDWGExpand(true);
    app.Export("expanded.dxf");
    GetPlotStamper().SetDWGExpand(false);
    const std::string expanded = *ReadFile(app.PathOf("expanded.dxf"));
    // The search begins at the first ATTRIB record, so text in the block's definition, which a DXF
    // file holds further up, cannot satisfy the check.
    const std::size_t attribute = expanded.find("\nATTRIB\n");
    ASSERT_NE(attribute, std::string::npos);
    EXPECT_THAT(expanded.substr(attribute), HasSubstr("\n" + name + " of " + UpperCase(name) + "\n"));
}

TEST(PlotStamps, PlaceTheKeywordChosenFromTheMenu) {
    Driver app;
    const std::vector<StampMenuLine> lines = GetPlotStamper().UpdateMenu(&CurrentDrawing());
    const auto day = std::ranges::find_if(
        lines, [](const StampMenuLine& line) { return line.caption.starts_with("Plot weekday\t"); });
    ASSERT_NE(day, lines.end());
    // The posted command names no stamp, so the token is chosen first; Settle then lets the
    // command run before its message is read.
    GetPlotStamper().Choose(day->token);
    PostCommand(tool::PlotStampText);
    app.Settle();
    // The expected weekday comes from the stamper itself, so the test holds on whatever day it
    // runs.
    const std::string today = GetPlotStamper().ExpandTokens(&CurrentDrawing(), "@PLTDAY", StampContext::Drawing);
    EXPECT_EQ(app.ErrorLine(), "The stamp is placed as it is written, and shows now: " + today);
    EXPECT_EQ(app.Caption(8), "");  // the columns and the wrap length have nothing to do with one stamp
    app.Pick({10, 10});

    // In capitals, the stamp shows its value in capitals.
    app.Press("All Capitals");
    EXPECT_EQ(app.ErrorLine(), "The stamp is placed in capitals, and shows now: " + UpperCase(today));
    app.Pick({10, 20}).Key("Shift+F10");
    ASSERT_THAT(app.Entities(), SizeIs(2));
    // All Capitals was pressed between the two picks, so only the second stamp gets the doubled @.
    EXPECT_EQ(Stored(app.Entities()[0]), "@PLTDAY");
    EXPECT_EQ(Stored(app.Entities()[1]), "@@PLTDAY");
    EXPECT_TRUE(CurrentDrawing().Vars().text.allCaps);
}

}  // namespace
}  // namespace zk::test
