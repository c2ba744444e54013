/*
 * Runs the report form command on a drawing with two doors and follows its report into the
 * drawing, a text file and a printer. MakeDoors sets up the symbols and the form before the
 * command starts. A handler given to InDialog then ticks the door, which makes the report, and
 * clicks an output; it has to be in place before the command is sent. PageCounter takes the
 * printer's place and records what is painted.
 */
#include <QListWidget>
#include <QPlainTextEdit>

#include "base/files/safe_writer.h"
#include "base/scoped.h"
#include "base/settings/paths.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/printing/printers.h"
#include "support/temp_dir.h"
#include "symbols/support/symbol_fixture.h"

namespace zk::test {
namespace {

using namespace testing;

// Lines that hold only * part heading, row and footer, and the fields are defined after the -. A
// field is as wide as its mark with the @: @NNNNN gives "door" and two blanks, @CCC three blanks
// and 2, so with the blank between them the row reads "door", six blanks and 2. T is the total of
// C, here 2 from a single row.
constexpr std::string_view DoorForm = "Doors\n \n*\n@NNNNN @CCC\n*\nTotal  @TTT\n-\nN='door'\nC=<#>\nT=[C]\n";

// Two doors placed in the drawing, and a form that counts them.
void MakeDoors(Driver& app) {
    TSymbolRec door = MakeSymbol(CurrentDrawing(), "DOOR");
    ASSERT_TRUE(AddAtrToChain(door, IntegerAttrib("WIDTH", 36)));
    sym_update(door);
    // Defined but never placed, so the window lists it as an entry that cannot be ticked.
    MakeSymbol(CurrentDrawing(), "STAIR");
    PlaceReference(door);
    PlaceReference(door, {960, 0, 0});
    ASSERT_TRUE(WriteFile(GetPathDir(PathEntry::ReportForms, CreateFolder::Yes) / "doors.frm", DoorForm));
    app.Settle();
}

void CheckSymbol(OpenDialog& dialog, std::string_view name) {
    auto& list = dynamic_cast<QListWidget&>(dialog.Control("ChkSymbList"));
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text().toStdString() == name) list.item(i)->setCheckState(Qt::Checked);
    }
}

std::string Report(OpenDialog& dialog) {
    return dynamic_cast<QPlainTextEdit&>(dialog.Control("TextMemo")).toPlainText().toStdString();
}

std::vector<std::string> Texts(const Driver& app) {
    std::vector<std::string> texts;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == EntityKind::Text) texts.push_back(ent.text.content.string.str());
    }
    return texts;
}

TEST(ReportForm, ShowsTheReportAtOnceAndPlacesItLineByLineAsOftenAsClickedInOneUndoStepEach) {
    Driver app;
    MakeDoors(app);
    CurrentDrawing().Vars().text.size = 96;
    CurrentDrawing().Vars().text.lineFactor = 1.5;
    // The flags start as the opposite of what is expected, so the checks fail if the window never
    // opens.
    bool outputsBeforeCheck = true;
    std::string report;
    bool stairEnabled = true;
    app.InDialog([&](OpenDialog& dialog) {
        outputsBeforeCheck = dialog.IsEnabled("Place in Drawing");
        auto& list = dynamic_cast<QListWidget&>(dialog.Control("ChkSymbList"));
        stairEnabled = (list.item(1)->flags() & Qt::ItemIsEnabled) != 0;
        CheckSymbol(dialog, "DOOR");
        report = Report(dialog);
        dialog.Click("Place in Drawing");
    });
    SendCommand(tool::ReportForm);
    app.Settle();
    EXPECT_FALSE(outputsBeforeCheck);
    EXPECT_FALSE(stairEnabled);
    EXPECT_EQ(report, "Doors\n\ndoor      2\nTotal     2");

    app.Pick({10, 20});
    EXPECT_THAT(Texts(app), ElementsAre("Doors", "door      2", "Total     2"));
    // The blank line keeps its space: each line is a line feed of the font (35 of its 21 units of capital height) at
    // 96, times 1.5, below the one before, as typed lines are.
    std::vector<double> heights;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == EntityKind::Text) heights.push_back(ent.text.position.y);
    }
    // The pick at 20 is 640 in drawing units, 32 to one. A line feed is 96 * 35 / 21 * 1.5 = 240:
    // the heading is at 640, the blank line takes 400, the door is at 160 and the total at -80.
    EXPECT_THAT(heights, ElementsAre(DoubleNear(640, 1e-6), DoubleNear(160, 1e-6), DoubleNear(-80, 1e-6)));

    app.Pick({40, 20});
    EXPECT_THAT(Texts(app), SizeIs(6));

    // Back in the window, the report is as it was; closing it ends the command.
    std::string again;
    app.InDialog([&](OpenDialog& dialog) {
        again = Report(dialog);
        dialog.Click("Close");
    });
    app.Key("Shift+F10");
    EXPECT_EQ(again, report);
    app.Undo();
    EXPECT_THAT(Texts(app), SizeIs(3));
    EXPECT_NE(app.MenuTitle(), "Place as Text");
}

TEST(ReportForm, SavesTheReportToAFileAndAsksBeforeReplacingOne) {
    Driver app;
    MakeDoors(app);
    const TempDir folder;
    const FilePath file = folder.Write("doors.txt", "old");
    // The answers are used in turn: No keeps the file at the first click, Yes replaces it at the
    // second.
    app.ChooseFile(file).Answer(Button::No);
    app.ChooseFile(file).Answer(Button::Yes);
    app.InDialog([&](OpenDialog& dialog) {
        CheckSymbol(dialog, "DOOR");
        dialog.Click("Save to File");
        dialog.Click("Save to File");
        dialog.Click("Close");
    });
    SendCommand(tool::ReportForm);
    app.Settle();
    EXPECT_EQ(folder.Read("doors.txt"), "Doors\n\ndoor      2\nTotal     2\n");
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(HasSubstr("already exists"), HasSubstr("already exists")));
}

// A printer that keeps, for each page, how many glyphs were filled and whether all of them lay on the paper.
struct PageCounter final : Spooler, PagePainter {
    std::vector<std::string> Names() override { return {name}; }
    std::string DefaultName() override { return name; }
    PrinterInfo Describe(const std::string&) override { return {.name = name, .dpi = 300}; }
    bool Print(const PrintTicket& ticket, PageContent content) override {
        // Kept before the content is painted, because Fill measures against them.
        paper = ticket.paper;
        dpi = ticket.dpi;
        fills.push_back(0);
        content(*this);
        return true;
    }
    void UsePen(const PagePen&) override {}
    void DrawPolyline(std::span<const DevicePoint>) override {}
    void Fill(std::span<const DeviceContour> contours, Rgb) override {
        ++fills.back();
        for (const DeviceContour& contour : contours) {
            for (const DevicePoint p : contour) {
                // The paper is in tenths of an inch and the points are in dots: at 300 dpi a sheet
                // 8 inches wide takes x from 0 to 2399.
                onPaper = onPaper && p.x >= 0 && p.y >= 0 && p.x < paper.width / TenthsPerInch * dpi &&
                          p.y < paper.length / TenthsPerInch * dpi;
            }
        }
    }
    void DrawImage(const Image&, const ImagePlacement&) override {}
    // The paint has to run, or glyphs drawn under a clip would go uncounted; the clip itself is
    // ignored.
    void Clipped(std::span<const DeviceContour>, FunctionRef<void()> paint) override { paint(); }

    std::string name = "Laser";
    PaperSize paper;
    int dpi = 0;
    std::vector<int> fills;
    bool onPaper = true;
    // Last of the fields, so it is destroyed first, while those that the spooler's functions read
    // still exist.
    Override<Spooler*> installed{TheSpooler(), this};
};

TEST(ReportForm, PrintsAsManyPagesAsTheLinesTakeOrSaysThatThereIsNoPrinter) {
    Driver app;
    MakeDoors(app);
    std::string form;
    for (int i = 0; i < 70; ++i) form += "Line " + std::to_string(i) + "\n";
    // With the 70 lines of heading, the one row makes 71 lines, more than one page holds.
    form += "*\n@N\n*\n-\nN=<#>\n";
    ASSERT_TRUE(WriteFile(GetPathDir(PathEntry::ReportForms) / "doors.frm", form));
    PageCounter printer;
    app.InDialog([&](OpenDialog& dialog) {
        CheckSymbol(dialog, "DOOR");
        dialog.Click("Print");
        // From here the desktop has no printer to name; the count of pages stays at 2, as the
        // second click prints nothing.
        printer.name.clear();
        dialog.Click("Print");
        dialog.Click("Close");
    });
    SendCommand(tool::ReportForm);
    app.Settle();
    ASSERT_THAT(printer.fills, SizeIs(2));
    EXPECT_GT(printer.fills[1], 0);
    EXPECT_GT(printer.fills[0], printer.fills[1]);
    EXPECT_TRUE(printer.onPaper);
    EXPECT_EQ(app.ErrorLine(), "There is no printer on this desktop. Nothing was printed; save the report to a file.");
}

}  // namespace
}  // namespace zk::test
