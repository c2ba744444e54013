#include <gmock/gmock.h>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <filesystem>
#include <sstream>

#include "driver/driver.h"
#include "driver/script.h"
#include "fileio/ui/prompts.h"
#include "kernel/journal/journal.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/batcher.h"
#include "plot/pens/pen_table.h"
#include "plot/plotting.h"
#include "plot/setup/drawing_setup.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(Plot, TakesTheAutoLoadedSettingsAndLeavesNothingToUndo) {
    const TempDir folder;
    const FilePath settings = folder.Write("a4.DPS", "[Printer]\nLast Paper Size=6\nLast Plot Scale=10\n");
    Driver app({.settings = "[Printer]\nSettings Auto Load=" + settings.native()});
    app.Line({0, 0}, {120, 0}).Plot("scale.pdf");

    std::istringstream script("plot " + app.PathOf("whole plan.pdf").native() + " fit");
    std::ostringstream out;
    ASSERT_TRUE(RunScript(app, script, out));
    const auto inkedWidth = [&](const char* name) {
        return PdfPicture(app.PathOf(name), {{0, 290}, {842, 305}}, 4).Inked().Size().x;
    };
    EXPECT_NEAR(inkedWidth("scale.pdf"), 181, 1);
    EXPECT_NEAR(inkedWidth("whole plan.pdf"), 801, 1);
    EXPECT_THAT(app.Undo().Entities(), testing::IsEmpty());
}

// Drawn as the guide draws the closet: a quarter-round wall, plotted at 1/4" = 1'-0".
TEST(Plot, ACurvedWallShowsNoChordsOnPaper) {
    Driver app;
    CurrentDrawing().Vars().input.ortho = false;
    app.Key("Shift+F3").Press("Walls").Key(";").Press("Curves").Press("Centre, Angle");
    app.Pick({120, 0}).Pick({0, 0}).Type("90");
    app.Key("Ctrl+C");
    ASSERT_THAT(app.Entities(), testing::Not(testing::IsEmpty()));
    CurrentDrawing().Vars().plot.scaleIndex = 10;
    const RecordedPlot plot = RunPlot(AllLayersOn(CurrentDrawing()), {})->plot;
    EXPECT_LT(MostChordStray(plot), 0.1);
}

// From File > Print, a user who has never plotted is led through the print setup, places the sheet and gets a PDF.
TEST(Plot, LeadsANewUserFromThePrintMenuToAPdf) {
    Driver app;
    app.Line({0, 0}, {120, 0}).Line({120, 0}, {120, 48});
    const int recorded = CurrentDrawing().Journal().Count();

    std::string printer;
    app.InDialog([&](OpenDialog& setup) { printer = setup.Text("Name"); });
    app.Menu("mPrint");
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(HasSubstr("Choose a printer")));
    EXPECT_EQ(printer, "PDF");
    EXPECT_EQ(app.MenuTitle(), "Plot");

    app.Press("Move Frame");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("11.00\" x 8.50\""));
    app.Pick({60, 24});

    bool previewed = false;
    app.InDialog([&](OpenDialog& preview) { previewed = preview.Title() == "Print Preview"; });
    app.ChooseFile("plan.pdf").Press("Plot");
    EXPECT_TRUE(previewed);
    EXPECT_THAT(app.ErrorLine(), HasSubstr("plan.pdf"));

    // A quarter inch to the foot: ten feet are 180 points, four feet 72, around the middle of the sheet.
    const Box ink = PdfPicture(app.PathOf("plan.pdf"), {{0, 0}, {792, 612}}, 4).Inked();
    EXPECT_NEAR(ink.Size().x, 180, 1.5);
    EXPECT_NEAR(ink.Size().y, 72, 1.5);
    EXPECT_NEAR(ink.Centre().x, 396, 1);
    EXPECT_NEAR(ink.Centre().y, 306, 1);

    app.Press("Exit");
    EXPECT_NE(app.MenuTitle(), "Plot");
    EXPECT_EQ(CurrentDrawing().Journal().Count(), recorded);  // the plot itself is no step
    EXPECT_THAT(app.Undo().Entities(), SizeIs(1));
}

// A plan drawn from the origin lies whole in the middle of its first sheet, with no frame placed; a frame placed at the
// origin on purpose stays there, in the drawing that is opened again too.
TEST(Plot, AFirstPlotLaysTheSheetOverTheDrawingAndAPlacedFrameStays) {
    Driver app;
    app.Line({0, 0}, {120, 0}).Line({120, 0}, {120, 48});
    const auto inkOf = [&](const char* name) {
        app.ChooseFile(name).Press("Plot");
        return PdfPicture(app.PathOf(name), {{0, 0}, {792, 612}}, 4).Inked();
    };
    app.InDialog([](OpenDialog&) {});
    app.Menu("mPrint").Key("Shift+F5");  // no preview
    app.TakeBoxes();
    const Box first = inkOf("first.pdf");
    EXPECT_NEAR(first.Size().x, 180, 1.5);
    EXPECT_NEAR(first.Centre().x, 396, 1);
    EXPECT_NEAR(first.Centre().y, 306, 1);

    app.Press("Move Frame").Pick({0, 0});
    const Box atOrigin = inkOf("origin.pdf");
    EXPECT_NEAR(atOrigin.min.x, 396, 1.5) << "the line begins in the middle of the sheet";
    EXPECT_NEAR(atOrigin.max.y, 306, 1.5) << "the picture runs down the page";

    app.Press("Exit").Save().Close();
    app.Open("plan.qaf").Menu("mPrint");
    const Box reopened = inkOf("reopened.pdf");
    EXPECT_NEAR(reopened.min.x, 396, 1.5);
    EXPECT_NEAR(reopened.max.y, 306, 1.5);
}

// The plot is no step, but a line that clicks draw at a menu that plotting opens is, as at any other menu.
TEST(Plot, LinesDrawnAtTheMenusThatItOpensAreUndone) {
    for (const char* menu : {"Plot Scale", "3D Views"}) {
        SCOPED_TRACE(menu);
        Driver app;
        app.Menu("mPrint").Press(menu).Pick({0, 0}).Pick({120, 0}).Key("Shift+F10");
        ASSERT_THAT(app.Entities(), SizeIs(1));
        app.Key("Ctrl+C");
        ASSERT_NE(app.MenuTitle(), "Plot");
        ASSERT_TRUE(CurrentDrawing().Journal().GetUndoItem().enabled);
        EXPECT_THAT(app.Undo().Entities(), IsEmpty());
    }
}

// So is one drawn at a quick command that a key starts over the plot menu.
TEST(Plot, LinesDrawnAtAQuickCommandOverItAreUndone) {
    Driver app;
    app.Menu("mPrint").Menu("mGotoView");
    ASSERT_NE(app.MenuTitle(), "Plot");
    app.Pick({0, 0}).Pick({120, 0}).Key("Shift+F10");
    ASSERT_THAT(app.Entities(), SizeIs(1));
    app.Key("Ctrl+C");
    ASSERT_TRUE(CurrentDrawing().Journal().GetUndoItem().enabled);
    EXPECT_THAT(app.Undo().Entities(), IsEmpty());
}

// A scale chosen while the sheet is shown has it placed again. A turned plot is placed as the screen shows it.
TEST(Plot, PlacesTheSheetAgainAtANewScaleAndAsTheTurnedPlotLies) {
    Driver app;
    const double metre = 1000 / 25.4;
    app.Line({0, 0}, {metre, 0});
    app.Menu("mPrintSetup").Menu("mPrint").Press("Move Frame").Pick({metre / 2, 0});
    app.Press("Plot Scale").Key("Shift+F1");  // 1:50
    EXPECT_EQ(app.MenuTitle(), "Placing the sheet");
    app.Pick({metre / 2, 0}).Key("Shift+F5");  // no preview
    app.ChooseFile("metre.pdf").Press("Plot");
    const Box metreInk = PdfPicture(app.PathOf("metre.pdf"), {{346, 296}, {446, 316}}, 20).Inked();
    EXPECT_NEAR(metreInk.Size().x - metreInk.Size().y, 56.7, 0.25);  // without its round ends
    EXPECT_NEAR(metreInk.Centre().x, 396, 0.25);

    app.Press("Rotate Plot").Pick({0, 0}).Type("90");
    EXPECT_EQ(app.MenuTitle(), "Placing the sheet");
    app.Pick({metre / 2, 0});
    app.ChooseFile("turned.pdf").Press("Plot");
    const Box turnedInk = PdfPicture(app.PathOf("turned.pdf"), {{386, 256}, {406, 356}}, 20).Inked();
    EXPECT_NEAR(turnedInk.Size().y - turnedInk.Size().x, 56.7, 0.25);
    EXPECT_NEAR(turnedInk.Centre().x, 396, 0.25);
    EXPECT_NEAR(turnedInk.Centre().y, 306, 0.25);
}

// The pen table's dialog saves the table, and the next plot draws with it. A selection plots only what it holds.
TEST(Plot, DrawsWithThePenTableOfTheDialogAndOnlyWhatIsSelected) {
    Driver app;
    app.Line({0, 0}, {120, 0}).Line({0, 48}, {120, 48});
    app.Menu("mPrintSetup").Menu("mPrint").Key("Shift+F5");  // no preview
    app.InDialog([](OpenDialog& pens) { pens.Set("Pen1Width", "1"); }).Press("Pen Table");

    app.Press("Plot Selection").ChooseFile("one.pdf").Pick({60, 0});
    const Box ink = PdfPicture(app.PathOf("one.pdf"), {{0, 200}, {792, 350}}, 4).Inked();
    EXPECT_NEAR(ink.Size().y, 72 / 25.4, 0.5);   // a millimetre
    EXPECT_NEAR(ink.Centre().y, 306 + 36, 0.5);  // the sheet lies over both lines, whose middle is 2 feet above
    EXPECT_NEAR(ink.Size().x, 180 + 72 / 25.4, 0.5);
}

// The dialog shows the colours' pens as its table assigns them, and OK keeps them in the file: in a drawing not yet
// plotted, the office's table came back with every colour on pen 1.
TEST(Plot, ThePenTableDialogKeepsTheColoursPensOfItsTable) {
    Driver app;
    app.Menu("mPrintSetup").Menu("mPrint");
    std::string penOfRed;
    app.InDialog([&penOfRed](OpenDialog& pens) { penOfRed = pens.Set("Colour", "Red").Text("Pen"); })
        .Press("Pen Table");
    EXPECT_EQ(penOfRed, "2");

    const Result<PenFile> kept = ReadPenFile(app.PathOf("Support Files/Pen Tables/Default.DPF"));
    ASSERT_TRUE(kept);
    const std::vector<int> firstFour(kept->table.penOfColour.begin(), kept->table.penOfColour.begin() + 4);
    EXPECT_THAT(firstFour, ElementsAre(1, 2, 3, 4));
}

// Save As in the preview writes a PDF with or without a group for each layer, as the user chose last.
TEST(Plot, ThePreviewSavesAPdfWithTheGroupsThatTheUserChose) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    app.Menu("mPrintSetup").Menu("mPrint");
    const auto saveAs = [&](const char* name, const char* groups) {
        app.InDialog(
            [&](OpenDialog& preview) { preview.Set("FPDfPDFOptionsGroup", groups).Click("Save As").Cancel(); });
        app.ChooseFile(name).Press("Plot");
        const std::string file = "'" + app.PathOf(name).native() + "'";
        OutputOf("qpdf --check " + file);
        return OutputOf("qpdf --qdf --object-streams=disable " + file + " -");
    };
    EXPECT_THAT(saveAs("plain.pdf", "None"), Not(HasSubstr("/OCProperties")));
    EXPECT_THAT(saveAs("layered.pdf", "One for each layer"), HasSubstr("/OCProperties"));
    app.InDialog([](OpenDialog& preview) {
        EXPECT_EQ(preview.Text("FPDfPDFOptionsGroup"), "One for each layer");
        preview.Cancel();
    });
    app.Press("Plot");
}

// A click on the sheet zooms in, with Shift or Ctrl out; the cursor says which, and the level stops at ten.
TEST(Plot, ThePreviewZoomsAboutTheClickAsItsCursorShows) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    app.Menu("mPrintSetup").Menu("mPrint");
    app.InDialog([&](OpenDialog& preview) {
        auto* sheet = preview.Window().findChild<QWidget*>("PreviewSheet");
        ASSERT_TRUE(sheet);
        const auto picture = [&] { return sheet->cursor().pixmap().toImage(); };
        const QImage zoomIn = picture();
        QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
        QApplication::sendEvent(sheet, &shift);
        const QImage zoomOut = picture();
        EXPECT_NE(zoomIn, zoomOut);
        QKeyEvent released(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
        QApplication::sendEvent(sheet, &released);
        EXPECT_EQ(picture(), zoomIn);

        const QPointF middle = QRectF(sheet->rect()).center();
        for (int click = 0; click < 12; ++click) {
            QMouseEvent up(QEvent::MouseButtonRelease, middle, sheet->mapToGlobal(middle), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
            QApplication::sendEvent(sheet, &up);
        }
        EXPECT_FALSE(preview.IsEnabled("Zoom In"));
        EXPECT_TRUE(preview.IsEnabled("Zoom Out"));
        preview.Cancel();
    });
    app.Press("Plot");
}

// A sheet saved or copied as a picture is as large as the paper, and keeps its lines as lines.
TEST(Plot, ThePreviewSavesAndCopiesThePictureOfTheSheet) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    app.Menu("mPrintSetup").Menu("mPrint");
    std::string copied;
    app.InDialog([&](OpenDialog& preview) {
        preview.Click("Copy");
        const QMimeData* clipboard = QApplication::clipboard()->mimeData();
        ASSERT_TRUE(clipboard && clipboard->hasImage());
        copied = clipboard->data("image/svg+xml").toStdString();
        preview.Click("Save As").Cancel();
    });
    app.ChooseFile("sheet.svg").Press("Plot");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("sheet.svg"));
    const std::string svg = OutputOf("cat '" + app.PathOf("sheet.svg").native() + "'");
    EXPECT_THAT(svg, HasSubstr("width=\"279.4mm\" height=\"215.9mm\""));
    // The sheet is 6600 by 5100 dots; ten feet at a quarter inch to the foot run 1500 of them about its centre.
    EXPECT_THAT(svg, HasSubstr("viewBox=\"0 0 6600 5100\""));
    EXPECT_THAT(svg, HasSubstr("points=\"2550,2550 4050,2550 \""));
    EXPECT_THAT(svg, Not(HasSubstr("%PDF")));
    EXPECT_THAT(copied, HasSubstr("points=\"2550,2550 4050,2550 \""));

    // The type that the user chooses decides, whatever the name.
    std::string offered;
    const ScopedFileChooser pictureType([&](const FileRequest& request) {
        offered = request.filter;
        return FileChoice{.names = {app.PathOf("typed.pdf")}, .filterIndex = 2};
    });
    app.InDialog([&](OpenDialog& preview) { preview.Click("Save As").Cancel(); }).Press("Plot");
    EXPECT_THAT(offered, HasSubstr("*.svg"));
    EXPECT_FALSE(std::filesystem::exists(app.PathOf("typed.pdf")));
    EXPECT_THAT(OutputOf("cat '" + app.PathOf("typed.svg").native() + "'"), HasSubstr("<svg"));
}

// A custom paper is kept in tenths of a millimetre, and OK refuses one that lacks a size.
TEST(Plot, PrintSetupTakesACustomPaperOnlyWithItsSize) {
    Driver app;
    bool refused = false;
    app.InDialog([&](OpenDialog& setup) {
        setup.Set("Size", "Custom size").Set("Width", "0").Ok();
        refused = setup.IsOpen();
        setup.Set("Width", "11").Set("Length", "17").Click("Landscape");
        // The pictures beside the sizes show which side each measures, now that the paper is fed turned.
        EXPECT_TRUE(setup.Window().findChild<QWidget*>("LandscapeWidth"));
        EXPECT_FALSE(setup.Window().findChild<QWidget*>("PortraitWidth"));
    });
    app.Menu("mPrintSetup");
    EXPECT_TRUE(refused);
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(HasSubstr("needs a width and a length")));
    EXPECT_EQ(PrintSetupOf(CurrentDrawing()).customPaper, (PaperSize{2794, 4318}));

    app.InDialog([&](OpenDialog& setup) {
        EXPECT_EQ(setup.Text("Size"), "Custom size");
        EXPECT_EQ(setup.Text("Width"), "11.00");
        EXPECT_TRUE(setup.IsChecked("Landscape"));
        setup.Set("Size", "A3");
    });
    app.Menu("mPrintSetup");
    app.InDialog([&](OpenDialog& setup) { EXPECT_EQ(setup.Text("Size"), "A3"); }).Menu("mPrintSetup");
}

// What a batch run or a macro would be: it answers for the user, and the menu plots once and leaves.
struct ScriptedPlot final : PlotDriver {
    bool Preview() const override { return false; }
    bool WantsFile() const override { return false; }
    bool SetupOnly() const override { return false; }
    std::string PrinterName() const override { return {}; }
    int PrinterIndex() const override { return 0; }
    std::string PenTableName() const override { return {}; }
    std::string OutputFile() const override { return file; }
    void SetMessage(const std::string& text) override { messages.push_back(text); }

    std::string file;
    std::vector<std::string> messages;
};

TEST(Plot, ADrivenPlotAsksNothingAndPlotsOnce) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    ScriptedPlot driver;
    driver.file = app.PathOf("driven.pdf").native();
    Batcher().SetBatch(&driver);
    app.Menu("mPrint");
    EXPECT_THAT(driver.messages, ElementsAre("This drawing has no printer yet."));
    EXPECT_FALSE(std::filesystem::exists(driver.file));

    // A drawing that was never plotted takes the scale of its view, as it would from a user.
    app.Menu("mPrintSetup");
    PlotVars& plot = CurrentDrawing().Vars().plot;
    plot.scaleIndex = 0;
    plot.penWidth = 0;
    app.Menu("mPrint");
    EXPECT_NE(plot.scaleIndex, 0);
    EXPECT_EQ(plot.penWidth, 1);
    Batcher().SetBatch(nullptr);
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());
    EXPECT_NE(app.MenuTitle(), "Plot");
    EXPECT_NEAR(PdfPicture(driver.file, {{0, 296}, {792, 316}}, 4).Inked().Size().x, 181, 1);
    EXPECT_EQ(Batcher().Name(), driver.file);
}

}  // namespace
}  // namespace zk::test
