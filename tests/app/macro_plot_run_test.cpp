/*
 * Builds macros that choose a printer, open a plot and plot the drawing, runs them through the
 * program and checks the answers they left in an INI file. ChoosePrinter, PlotOpen and PlotMode
 * each give the code of a call that leaves a one-byte answer on the stack, which Record or an
 * explicit drop takes off again. PlotMode answers false unless PlotOpen came before it. What was
 * plotted is seen in the fake spooler's tickets, in the preview dialog or in the PDF written.
 */
#include <gmock/gmock.h>

#include "app/macro_file.h"
#include "driver/driver.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/assembler.h"
#include "macro/builtins/messages.h"
#include "plot/macro_plot.h"
#include "plot/messages.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr MacroAddr Result = 0x3000, Output = 0x3100, Printer = 0x3200;
constexpr MacroAddr First = 0x3300, Second = 0x3304, Answer = 0x3308, Number = 0x330A;
// Five points of three reals take 60 bytes, 0x3400 to 0x343B, which stays clear of ModeVar.
constexpr MacroAddr Corners = 0x3400;  // five points: the plot window, the sheet's rectangle and the centre
constexpr MacroAddr ModeVar = 0x3500;

std::string NotOpen() { return GetMsg(msg::MacroPlotError) + GetMsg(msg::MacroPlotNotOpen); }

// Takes the answer off the stack and leaves it, and the result text, under keys of their own.
void Record(IniMacro& macro, std::string_view name) {
    // The answer has to leave the stack first, because the writes that follow push their own file,
    // section and key addresses. Op 117 widens the stored byte to the two-byte integer that the
    // INI write takes.
    macro.code = macro.code + Op(57).W(1).A(Answer);
    macro.RecordInt(std::string(name) + "Ok", Op(55).W(1).A(Answer) + Op(117));
    macro.RecordText(std::string(name) + "Text", Result);
}

Code ChoosePrinter(MacroAddr name) { return StringArg(name, 80) + StringArg(Result, 80) + Op(223, 137); }

// Directly to paper, with the paper of the code given.
Code PlotOpen(int paperCode, int kind = 3) {
    // Arguments go on in the reverse of the order in which the call pops them: the result text is
    // popped first, the leading 1 last.
    return Int(1) + Int(paperCode) + Addr(Second) + Addr(First) + Int(0) + Int(kind) + StringArg(Output, 80) +
           StringArg(Result, 80) + Op(223, 133);
}

Code PlotMode() {
    Code corners;
    for (MacroAddr i = 0; i < 5; ++i) corners = corners + Addr(Corners + 12 * i);
    // Op 188 takes the first ModeVar address and readies the mode there, so the address is pushed
    // a second time for the call itself.
    return Addr(ModeVar) + Op(188) + Addr(ModeVar) + corners + Real(0) + Byte(0) + StringArg(Result, 80) + Op(223, 134);
}

std::string WithCorners(std::string file) {
    Code points;
    // Window and sheet rectangle both run from (0, 0) to (3200, 3200), so the drawing is placed at
    // its own size.
    for (const float v : {0.f, 0.f, 0.f, 3200.f, 3200.f, 0.f, 0.f, 0.f, 0.f, 3200.f, 3200.f, 0.f, 0.f, 0.f, 0.f}) {
        points.R(v);
    }
    return WithData(std::move(file), Corners, points.bytes);
}

struct PlotMacro : IniMacro {
    PlotMacro() : IniMacro("plot.ini") {
        Lay(Printer, "laser");
        Lay(Printer + 0x40, "Nobody");
    }
    // Hides the base's Build rather than overriding it, so a call through an IniMacro would leave
    // the corners zero.
    std::string Build() const { return WithCorners(IniMacro::Build()); }
};

TEST(MacroPlot, PlotModeBeforePlotOpenAnswersFalseWithItsMessageAndPlotsNothing) {
    Driver app;
    FakeSpooler spooler;
    app.Line({0, 0}, {3, 3});
    PlotMacro macro;
    macro.code = PlotMode();
    Record(macro, "Mode");
    RunMacro(app, "early.zmc", macro.Build());
    ASSERT_EQ(app.ErrorLine(), "");
    // The default 9 is neither answer, so a key that the macro never wrote cannot pass for false.
    EXPECT_EQ(macro.Written().ReadInteger("Macro", "ModeOk", 9), 0);
    EXPECT_EQ(macro.Written().ReadString("Macro", "ModeText"), NotOpen());
    EXPECT_THAT(spooler.tickets, IsEmpty());
}

TEST(MacroPlot, OpenAPrinterAndPaperPlotOnceAndTheSessionIsClosedAgain) {
    Driver app;
    FakeSpooler spooler;
    app.Line({0, 0}, {3, 3});
    PlotMacro macro;
    macro.code = ChoosePrinter(Printer + 0x40);
    Record(macro, "Nobody");
    macro.code = macro.code + ChoosePrinter(Printer);
    Record(macro, "Printer");
    macro.code = macro.code + PlotOpen(1);
    Record(macro, "Open");
    // PlotOpen writes the sheet's size through the addresses of First and Second; op 87 turns the
    // real into an integer for the INI write.
    macro.RecordInt("Length", Op(55).W(4).A(First) + Op(87));
    macro.code = macro.code + ChoosePrinter(Printer);
    Record(macro, "Again");
    macro.code = macro.code + PlotMode();
    Record(macro, "First");
    // The same code as the call before, but the first plot has ended the session, so this one is
    // answered as if none had been opened.
    macro.code = macro.code + PlotMode();
    Record(macro, "Second");
    RunMacro(app, "plot.zmc", macro.Build());
    // The time that the plot took depends on the machine; that it is said shows the macro ran to its end.
    ASSERT_THAT(app.ErrorLine(), StartsWith(GetMsg(msg::PlotTime) + "00:00:0")) << "the macro ran to its end";

    const TZKIniFile written = macro.Written();
    EXPECT_EQ(written.ReadInteger("Macro", "NobodyOk", 9), 0);
    EXPECT_EQ(written.ReadString("Macro", "NobodyText"), "Printer 'Nobody' not found");
    EXPECT_EQ(written.ReadInteger("Macro", "PrinterOk", 9), 1);
    EXPECT_EQ(written.ReadInteger("Macro", "OpenOk", 9), 1) << written.ReadString("Macro", "OpenText");
    EXPECT_GT(written.ReadInteger("Macro", "Length", 0), 0) << "the size of the sheet";
    EXPECT_EQ(written.ReadInteger("Macro", "AgainOk", 9), 0);
    EXPECT_EQ(written.ReadString("Macro", "AgainText"),
              GetMsg(msg::MacroPlotError) + GetMsg(msg::MacroPlotPrinterFixed));
    EXPECT_EQ(written.ReadInteger("Macro", "FirstOk", 9), 1) << written.ReadString("Macro", "FirstText");
    EXPECT_EQ(written.ReadInteger("Macro", "SecondOk", 9), 0);
    EXPECT_EQ(written.ReadString("Macro", "SecondText"), NotOpen());
    EXPECT_THAT(spooler.tickets, SizeIs(1)) << "one plot, and none after the session closed";

    const TZKIniFile info = *TZKIniFile::Load(PrinterInfoFileName());
    EXPECT_EQ(info.ReadString("Laser :", "Zandrik_InternalName"), "Laser");
    EXPECT_EQ(info.ReadString("Laser :", "Size_0002"), "11.69 x 16.54");
}

TEST(MacroPlot, APlotOpenedForThePreviewShowsItThere) {
    Driver app;
    FakeSpooler spooler;
    app.Line({0, 0}, {3, 3});
    PlotMacro macro;
    // Each Op(74).W(-1) drops a one-byte answer that this test does not record.
    macro.code = ChoosePrinter(Printer) + Op(74).W(-1) + PlotOpen(1, 1) + Op(74).W(-1) + PlotMode();
    Record(macro, "Mode");
    bool shown = false;
    app.InDialog([&shown](OpenDialog&) { shown = true; });
    RunMacro(app, "preview.zmc", macro.Build());
    EXPECT_TRUE(shown);
    EXPECT_EQ(macro.Written().ReadInteger("Macro", "ModeOk", 9), 1);
}

// A line three inches long at the origin, plotted from a window of the drawing onto a rectangle of the paper.
TEST(MacroPlot, TheWindowOfTheDrawingFillsTheRectangleOfThePaper) {
    struct Case {
        float windowCorner;  // the window is 3200 units square from here
        bool inked;
    };
    // The line ends at 96 units on each axis, 32 to the inch, so a window that starts at 1000
    // holds none of it and the page must stay blank.
    for (const Case c : {Case{0, true}, {1000, false}}) {
        Driver app;
        app.Line({0, 0}, {3, 3});
        PlotMacro macro;
        const FilePath pdf = app.PathOf("macro plot.pdf");
        macro.Lay(Printer, "PDF");
        macro.Lay(Output, pdf.string());
        Code corners;
        // The rectangle is 200 units, or 6.25 inches, for a window of 100 inches. The three-inch
        // line comes out 3 * 6.25 / 100 = 0.1875 inch wide, which is 13.5 points and under the
        // limit of 20 below.
        for (const float v : {c.windowCorner, c.windowCorner, 0.f, c.windowCorner + 3200, c.windowCorner + 3200, 0.f,
                              0.f, 0.f, 0.f, 200.f, 200.f, 0.f, 0.f, 0.f, 0.f}) {
            corners.R(v);
        }
        macro.code = ChoosePrinter(Printer) + Op(74).W(-1) + PlotOpen(0, 2) + Op(74).W(-1) + PlotMode();
        Record(macro, "Mode");
        // The base's Build is named outright, because PlotMacro's would lay the standard corners.
        RunMacro(app, "placed.zmc", WithData(macro.IniMacro::Build(), Corners, corners.bytes));
        ASSERT_EQ(macro.Written().ReadInteger("Macro", "ModeOk", 9), 1)
            << macro.Written().ReadString("Macro", "ModeText");
        ASSERT_TRUE(std::filesystem::exists(pdf));
        const Box inked = PdfPicture(pdf, {{0, 0}, {842, 842}}, 1).Inked();
        EXPECT_EQ(!inked.IsEmpty(), c.inked) << c.windowCorner;
        if (c.inked) {
            EXPECT_LT(inked.Size().x, 20) << "a hundred inches onto six and a quarter, in points";
        }
    }
}

TEST(MacroPlot, APaperOfNoCodeOrOfACustomSizeBeyondThePrinterIsNotSupported) {
    struct Case {
        int code;
        float first, second;  // drawing units
        bool open;
    };
    // Code 256 takes its size from the two reals. At 32 units to the inch, 300 units are 238 mm,
    // within the printer's 100 to 400 mm, while 9000 units are over 7 metres.
    for (const Case c : {Case{3, 0, 0, false}, {256, 9000, 9000, false}, {256, 300, 300, true}}) {
        Driver app;
        FakeSpooler spooler;
        spooler.printer.customPaper = PaperRange{{1000, 1000}, {4000, 4000}};  // tenths of a millimetre
        PlotMacro macro;
        // PlotOpen is handed addresses, so the size must be stored in First and Second before its
        // code runs.
        macro.code = ChoosePrinter(Printer) + Op(74).W(-1) + Real(c.first) + Op(57).W(4).A(First) + Real(c.second) +
                     Op(57).W(4).A(Second) + PlotOpen(c.code);
        Record(macro, "Open");
        RunMacro(app, "paper.zmc", macro.Build());
        const TZKIniFile written = macro.Written();
        EXPECT_EQ(written.ReadInteger("Macro", "OpenOk", 9), c.open ? 1 : 0) << c.code;
        EXPECT_EQ(written.ReadString("Macro", "OpenText"), c.open ? "" : GetMsg(msg::MacroPlotPaperUnsupported));
    }
}

TEST(MacroPlot, SheetsByNumberOutsideOneTo256ChangeNothing) {
    Driver app;
    PlotMacro macro;
    for (const int n : {0, 257, 3}) macro.RecordInt("Sheet" + std::to_string(n), Int(n) + Op(223, 130) + Op(117));
    RunMacro(app, "sheets.zmc", macro.Build());
    const TZKIniFile written = macro.Written();
    EXPECT_EQ(written.ReadInteger("Macro", "Sheet0", 9), 0);
    EXPECT_EQ(written.ReadInteger("Macro", "Sheet257", 9), 0);
    EXPECT_EQ(written.ReadInteger("Macro", "Sheet3", 9), 1);
    // The macro counts sheets from 1 and the drawing's variables from 0, so sheet 3 is kept as 2.
    EXPECT_EQ(CurrentDrawing().Vars().plot.currentSheet, 2);
    EXPECT_TRUE(CurrentDrawing().Vars().plot.layoutMode);
}

// Sixty printers, of which a macro's list takes the first fifty.
struct ManyPrinters final : Spooler {
    std::vector<std::string> Names() override {
        std::vector<std::string> names;
        for (int i = 1; i <= 60; ++i) names.push_back("Printer " + std::to_string(i));
        return names;
    }
    std::string DefaultName() override { return "Printer 1"; }
    PrinterInfo Describe(const std::string& name) override { return {.name = name, .papers = {{"A4", {2100, 2970}}}}; }
    bool Print(const PrintTicket&, PageContent) override { return true; }
    Override<Spooler*> installed{TheSpooler(), this};
};

TEST(MacroPlot, TheListOfPrintersTakesTheFirstFifty) {
    Driver app;
    ManyPrinters printers;
    constexpr MacroAddr List = 0x4000;
    PlotMacro macro;
    macro.code = Addr(List) + Addr(Number) + Op(223, 138);
    macro.RecordInt("Count", Op(55).W(2).A(Number));
    // Each name takes 81 bytes, a length byte and 80 characters: the fiftieth lies at 0x4000 + 49
    // * 81 = 0x4F81, and the slot after the array at 0x4FD2 must keep its zero length.
    macro.RecordText("Fiftieth", List + 49 * 81);
    macro.RecordText("FiftyFirst", List + 50 * 81);
    RunMacro(app, "printers.zmc", macro.Build());
    const TZKIniFile written = macro.Written();
    EXPECT_EQ(written.ReadInteger("Macro", "Count", 0), 50);
    const std::vector<std::string> names = PrinterNames();
    EXPECT_EQ(written.ReadString("Macro", "Fiftieth"), names[49]);
    EXPECT_EQ(written.ReadString("Macro", "FiftyFirst"), "") << "nothing beyond the array";
}

}  // namespace
}  // namespace zk::test
