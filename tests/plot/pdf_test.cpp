// Plots as a ruler and a viewer find them.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

#include "base/files/system_calls.h"
#include "geometry/plan/distance.h"
#include "kernel/model/colors/rgb.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/layout/sheets.h"
#include "plot/menu/plot_frame.h"
#include "plot/pdf/pdf_file.h"
#include "plot/pens/drawing_pens.h"
#include "plot/plotting.h"
#include "plot/setup/drawing_setup.h"
#include "plot/support/plot_test.h"
#include "support/failing_files.h"
#include "support/own_process.h"
#include "text/support/gallery_drawing.h"

namespace zk::test {
namespace {

using namespace testing;

// Places in the drawing's list of scales, as scaleIndex takes them. The first plots 48 inches as
// one.
constexpr int QuarterInchScale = 10;
constexpr int OneToFifty = 11;
// Half of 792 by 612 points. When the layout is turned, the page stands upright and its middle is
// {306, 396}.
constexpr Point Middle{396, 306};  // of the first paper
constexpr Rgb Red{255, 0, 0};

class Pdf : public PlotTest {
protected:
    // Plots the drawing to the fixture's file and reads back the given part of the page, in
    // points. It returns a value, so a failed plot can only be noted with EXPECT, and the picture
    // is still taken.
    PdfPicture Plotted(Box part, int pixelsPerPoint, Framing framing = Framing::ToScale) {
        EXPECT_TRUE(PlotToPdf(drawing, file, framing));
        return {file, part, pixelsPerPoint};
    }
    // The file goes last on the command line, so options belong in the program text. The quotes
    // keep a path with spaces in one piece.
    std::string Run(const std::string& program) const { return OutputOf(program + " '" + file.native() + "'"); }

    FilePath file = Path() / "sheet.pdf";
};

TEST_F(Pdf, IsToScale) {
    // 120 inches at 1:48 are 2.5 inches, or 180 points. A metre at 1:50 is 20 mm, or 56.7 points.
    const std::tuple<int, double, double> cases[] = {{QuarterInchScale, 120, 180}, {OneToFifty, 1000 / 25.4, 56.7}};
    for (const auto& [scale, inches, points] : cases) {
        TestDrawing fresh;
        fresh->Vars().lists = Vars().lists;
        fresh->Vars().plot.scaleIndex = scale;
        StoreFrameCentre(fresh, {});  // the line begins in the middle of the sheet
        AddInkedLine({0, 0}, {inches, 0});
        ASSERT_TRUE(PlotToPdf(fresh, file));

        // The part starts 5 points before the line to take in its round end, and reaches 200
        // points, past the longer line of 180. A round end adds half the pen's width on each side,
        // so width less height leaves the true length.
        const Box ink = PdfPicture(file, {Middle - Point{5, 5}, Middle + Point{200, 5}}, 20).Inked();
        EXPECT_NEAR(ink.Size().x - ink.Size().y, points, 0.25);  // without its round ends
        EXPECT_NEAR(ink.min.x + ink.Size().y / 2, Middle.x, 0.25);
    }
    EXPECT_THAT(Run("pdfinfo"), HasSubstr("792 x 612 pts"));
}

TEST_F(Pdf, AnLStaysUprightOnEveryLayoutAndTurnsOnlyWithThePlotAngle) {
    AddInkedLine({0, 0}, {0, 48});
    AddInkedLine({0, 0}, {24, 0});
    StoreFrameCentre(drawing, {});  // the corner of the L in the middle of the sheet
    // Compares the corners of the inked box with offsets from the middle of the page. The
    // picture's y grows downwards, so the 48 inch upright, 72 points at 1:48, reaches to -72, and
    // the 24 inch foot 36 points to the right.
    const auto expectInk = [&](Point middle, Point low, Point high) {
        const PdfPicture picture = Plotted({middle - Point{90, 90}, middle + Point{90, 90}}, 4);
        EXPECT_LT(distance2(picture.Inked().min, middle + low), 1);
        EXPECT_LT(distance2(picture.Inked().max, middle + high), 1);
    };
    expectInk(Middle, {0, -72}, {36, 0});

    CommitPrintSetup(drawing, {.printer = {.deviceRotated = true}});
    expectInk(Middle, {0, -72}, {36, 0});

    // Fields that are not named fall back to their defaults, so this also takes back the device
    // rotation set before. The page is now upright, hence the other middle.
    CommitPrintSetup(drawing, {.layoutRotated = true});
    expectInk({306, 396}, {0, -72}, {36, 0});

    // A quarter turn to the left lays the upright along the left, 72 points, and stands the foot
    // up, 36 points.
    Vars().plot.rotated = true;
    Vars().plot.rotation = HalfPi;
    expectInk({306, 396}, {-72, -36}, {0, 0});
}

TEST_F(Pdf, AnLOfASheetsDetailStaysUprightOnEveryLayout) {
    AddInkedLine({0, 0}, {0, 48});
    AddInkedLine({0, 0}, {24, 0});
    Vars().plot.scaleIndex = QuarterInchScale;
    const lgl_addr detail = *CreateDetail(drawing, "Plan", 0, {});
    Vars().plot.layoutMode = true;
    const auto expectInk = [&](Point middle) {
        SavedViewRec view = *ReadSavedView(drawing, detail);
        // The window is measured again for each layout, since turning the page changes its shape.
        // An origin of minus half the window puts the drawing's zero, the corner of the L, in the
        // middle of the sheet.
        const Point size = SheetWindowSize(drawing, QuarterInchScale);
        view.originX = -size.x / 2;
        view.originY = -size.y / 2;
        ASSERT_TRUE(view_update(view));
        const PdfPicture picture = Plotted({middle - Point{90, 90}, middle + Point{90, 90}}, 4);
        EXPECT_LT(distance2(picture.Inked().min, middle + Point{0, -72}), 1);
        EXPECT_LT(distance2(picture.Inked().max, middle + Point{36, 0}), 1);
    };
    expectInk(Middle);
    CommitPrintSetup(drawing, {.printer = {.deviceRotated = true}});
    expectInk(Middle);
    CommitPrintSetup(drawing, {.layoutRotated = true});
    expectInk({306, 396});
}

TEST_F(Pdf, WidthsColoursAndOrderFollowThePenTable) {
    PenTable table;
    // Widths are in millimetres: 2.54 is 7.2 points and 1.27 is 3.6. Pens and colours count from 1
    // while the arrays count from 0, so colour 4 gets pen 2, the red one, and colour 1 stays with
    // pen 1.
    table.pens[0] = {2.54, 100, Black};
    table.pens[1] = {1.27, 100, Red};
    table.penOfColour[4 - 1] = 2;
    ASSERT_TRUE(SavePenFile(Path() / "own.DPF", table));
    SetDrawingPenTable(drawing, Path() / "own.DPF");
    AddInkedLine({-12, 0}, {12, 0}, 4);
    AddInkedLine({0, -12}, {0, 12}, 1);

    const PdfPicture picture = Plotted({Middle - Point{30, 30}, Middle + Point{30, 30}}, 10);
    EXPECT_EQ(picture.At(Middle.x, Middle.y), Red);  // the later pen, although the earlier line
    // Three points off the middle is outside the red line, which reaches 1.8 to each side, and
    // still within the black one, which reaches 3.6.
    EXPECT_EQ(picture.At(Middle.x, Middle.y + 3), Black);
    // Each line is 24 inches, 36 points at 1:48, plus the width of its own pen for the two round
    // ends.
    EXPECT_NEAR(picture.Inked().Size().x, 36 + 3.6, 0.25);
    EXPECT_NEAR(picture.Inked().Size().y, 36 + 7.2, 0.25);
}

TEST_F(Pdf, FitsTheExtentsOnThePaperOfAnotherPrinter) {
    // Ten times as wide as it is high, so the width decides the fit, and far from zero, so the ink
    // is centred only if the extents are moved as well as scaled.
    AddInkedLine({9000, 9000}, {19000, 10000});
    CommitPrintSetup(drawing, {.printer = {"Laser"}});
    const Box ink = Plotted({{}, {842, 595}}, 2, Framing::Fit).Inked();
    EXPECT_THAT(Run("pdfinfo"), HasSubstr("842 x 595 pts"));
    EXPECT_NEAR(ink.Size().x, 800, 2);
    EXPECT_LT(distance2(ink.Centre(), {421, 297.5}), 1);
}

TEST_F(Pdf, LayersThatShowSomethingBecomeOptionalContent) {
    const auto layer = [&](std::string_view name) {
        const lgl_addr address = AddLayer();
        StoreLayerNameAt(drawing, address, name);
        return address;
    };
    // The open parenthesis would end up unbalanced in a PDF string if it were not escaped. The
    // bytes E9 and 80 are in the drawing's code page and have to come out as the Unicode letters
    // for é and the euro sign. Unused has no line on it and so gets no group.
    AddLine(1, layer("Walls (new"));
    AddLine(2, layer("Caf\xE9 \x80"));
    layer("Unused");
    ASSERT_TRUE(PlotToPdf(drawing, file));
    Run("qpdf --check");
    EXPECT_THAT(Run("qpdf --json"), AllOf(HasSubstr("/OCProperties"), HasSubstr("u:Walls (new"),
                                          HasSubstr("u:Caf\u00E9 \u20AC"), Not(HasSubstr("Unused"))));

    ASSERT_TRUE(WritePDFFile(file, RunPlot(AllLayersOn(drawing), {})->plot, PdfLayering::None));
    // The text /OC also begins /OCProperties and /OCGs, so this one search rules out the groups,
    // their list and the marks that refer to them.
    EXPECT_THAT(Run("qpdf --json"), Not(HasSubstr("/OC")));
}

TEST_F(Pdf, TheDetailsOfASheetCanBeGroupsOfTheirOwn) {
    const auto line = [](int y) { return PlotLines{{Black, 4}, {{0, y}, {40, y}}, {0}}; };
    RecordedPlot plot{72, {0, 0, 40, 40}, {}, {"Walls"}, {{line(10)}, {line(20)}, {line(30)}}};
    EXPECT_TRUE(WritePDFFile(file, plot, PdfLayering::ByDetail));
    EXPECT_THAT(Run("qpdf --json"), AllOf(HasSubstr("u:Walls"), Not(HasSubstr("u:Stair"))))
        << "a plot without details keeps the groups of its layers";

    plot.details = {"Plan (1:50)", "Stair"};
    // The first line is given no detail. Its layer still gets no group: once the plot has details,
    // they take the place of the layers.
    plot.commands[1].detail = 0;
    plot.commands[2].detail = 1;
    ASSERT_TRUE(WritePDFFile(file, plot, PdfLayering::ByDetail));
    Run("qpdf --check");
    EXPECT_THAT(Run("qpdf --json"), AllOf(HasSubstr("u:Plan (1:50)"), HasSubstr("u:Stair"), Not(HasSubstr("u:Walls"))));
}

TEST_F(Pdf, APenOutlastsAClipAndTheEndOfAStream) {
    const auto line = [](Rgb colour, int y) { return PlotLines{{colour, 4}, {{0, y}, {40, y}}, {0}}; };
    // A quarter of a million separate short lines, well off the sheet, make the page's content
    // long enough to go on in another stream. Each line has two points, so line i starts at point
    // 2 * i.
    PlotLines many{{Red, 4}};
    for (std::uint32_t i = 0; i < 250'000; ++i) {
        many.starts.push_back(2 * i);
        many.points.insert(many.points.end(), {{900, 900}, {901, 900}});
    }
    const RecordedPlot plot{
        72,
        {0, 0, 40, 40},
        {},
        {"A"},
        {{line(Black, 30)}, {line(Red, 20), 0, {{{0, 0}, {20, 0}, {20, 40}, {0, 40}}}}, {many}, {line(Red, 10)}}};
    ASSERT_TRUE(WritePDFFile(file, plot));
    Run("qpdf --check");

    const PdfPicture picture(file, {{}, {40, 40}}, 1);
    // The red line at 20 is clipped at x = 20, so it shows at 10 and not at 30. Plot y grows
    // upwards and picture y downwards, so picture y 30 is the last line, at 10: it is red only if
    // the pen is set properly after the clip has ended and the stream has changed.
    EXPECT_EQ(picture.At(10, 20), Red);
    EXPECT_EQ(picture.At(30, 20), White);
    EXPECT_EQ(picture.At(30, 30), Red);
}

TEST_F(Pdf, AFailedWriteLeavesTheOldFile) {
    Write("sheet.pdf", "old");
    const RecordedPlot plot{72, {0, 0, 40, 40}};
    // Each round lets the failure strike one step later, until the write gets through without
    // meeting it. The injected failure lives as long as the if statement, so the old file is read
    // back with the system calls working again.
    for (int n = 1;; ++n) {
        if (const FailingFiles files(n); WritePDFFile(file, plot)) break;
        EXPECT_EQ(Read("sheet.pdf"), "old");
    }
    Run("qpdf --check");
}

// The system's reason names the file in UTF-8; the plot's refusal, on the error line or in a batch's log, spells it
// in the code page as every message does.
TEST_F(Pdf, AFailedWriteSpellsTheFilesAccents) {
    // The folder is not there, which is what makes the write fail.
    const Result<> written = WritePDFFile(Path() / "Entw\xC3\xBCrfe" / "sheet.pdf", RecordedPlot{72, {0, 0, 40, 40}});
    ASSERT_FALSE(written);
    EXPECT_THAT(written.error().text, HasSubstr("Entw\xFCrfe/sheet.pdf"));
}

// Stops the process at its first write to a file, as a plot that is killed on its way to the disk does.
class StoppingAtAWrite final : public SystemCalls {
    ssize_t Write(int file, std::span<const std::byte> bytes, off_t at) override {
        // Stopping ahead of the real write leaves a temporary that has been created but not filled
        // by this call.
        StopHere();
        return SystemCalls::Write(file, bytes, at);
    }
};

// A plot removes the temporary that a plot of the same file left when it was killed, and keeps the one that a plot
// which lives is writing.
TEST_F(Pdf, APlotRemovesWhatAKilledPlotLeftBesideItsFileAndNotWhatALivingOneWrites) {
    const RecordedPlot plot{72, {0, 0, 40, 40}};
    // Runs in a process of its own, where the replaced system calls stop it inside WritePDFFile.
    // The result is ignored because the process is not meant to get that far.
    const auto plotAndStop = [&] {
        StoppingAtAWrite stopping;
        const Override calls(SystemCalls::active, &stopping);
        std::ignore = WritePDFFile(file, plot);
    };
    StoppedProcess killed, living;
    killed.Start(plotAndStop);
    // Listed before the second process starts, so the set holds the first one's temporary and
    // nothing else. That is how the two are told apart at the end.
    const auto ofKilled = TemporariesIn(Path());
    living.Start(plotAndStop);
    ASSERT_THAT(ofKilled, SizeIs(1));
    ASSERT_THAT(TemporariesIn(Path()), SizeIs(2));
    killed.Kill();

    // One owner is dead and the other merely stopped at this point. The write must clear away the
    // first one's temporary, leave the second one's, and leave none of its own.
    ASSERT_TRUE(WritePDFFile(file, plot));
    const auto left = TemporariesIn(Path());
    EXPECT_THAT(left, SizeIs(1));
    EXPECT_FALSE(left.contains(*ofKilled.begin()));
    Run("qpdf --check");
}

TEST(PdfContentStrings, HoldEveryByteWithoutEndingTheString) {
    // Parentheses and backslashes get a backslash, and bytes outside plain ASCII three octal
    // digits. The count of three matters in the fourth case: the newline is \012 and the 2 after
    // it is text, while a shorter \12 would take that 2 in as its last digit.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Plan", "(Plan)"},
        {"a(b)c\\d", "(a\\(b\\)c\\\\d)"},
        {"Caf\xE9 \x80", "(Caf\\351 \\200)"},
        {"1\n2) Tj (3", "(1\\0122\\) Tj \\(3)"},
        {"", "()"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(PdfContentString(text), written) << text;
}

TEST(PdfReals, HaveNoExponentAndNoIdleDigits) {
    std::string text;
    // Each number is followed by a space, so they can be appended one after another. At most three
    // decimals are kept: 0.0039 becomes 0.004, and -1e-7 becomes 0 without its minus sign.
    for (const double value : {1.0, 0.5, -12.05, 1e-7, -1e-7, 3e7, 0.0039, -9.2e15}) AppendPdfReal(text, value);
    EXPECT_EQ(text, "1 0.5 -12.05 0 0 30000000 0.004 -9200000000000000 ");
}

// Halves go away from zero, as std::llround takes them, and a thousandth just below a half stays below.
TEST(PdfReals, RoundHalvesOfAThousandthAwayFromZero) {
    // 2.0625 is exact in binary, so it is a true half, 2062.5 thousandths, and goes up to 2.063.
    // The nextafter case is the closest double below a half and has to go down.
    const std::pair<double, std::string_view> cases[] = {
        {0.0005, "0.001 "},
        {-0.0005, "-0.001 "},
        {0.0004999999, "0 "},
        {-0.0004, "0 "},
        {std::nextafter(0.0005, 0.0), "0 "},
        {1.9995, "2 "},
        {2.0625, "2.063 "},
        {0.1, "0.1 "},
        {0.01, "0.01 "},
        {0.999, "0.999 "},
        {123456.7894, "123456.789 "},
        {4.5e15, "4500000000000000 "},
    };
    for (const auto& [value, written] : cases) {
        std::string text;
        AppendPdfReal(text, value);
        EXPECT_EQ(text, written) << value;
    }
}

// Against the rounded thousandths written out in full and then shorn of their idle zeros, about each change in the
// number of whole digits and over a sheet's width and beyond.
TEST(PdfReals, AreTheirRoundedThousandthsWithoutIdleZeros) {
    // Builds the expected text the slow way. 1000 is first 1000.000, then 1000. with its zeros
    // gone, and last 1000; the point stops the loop before it reaches the zeros of the whole
    // number. The sign is left out when the value rounds to nothing.
    const auto written = [](double value) {
        const long long thousandths = std::llround(std::abs(value) * 1000);
        std::string text =
            fmt::format("{}{}.{:03}", value < 0 && thousandths != 0 ? "-" : "", thousandths / 1000, thousandths % 1000);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        return text + " ";
    };
    std::vector<double> values{0, 9.9995, 9.9994, 99.9995, 999.9995, 999.9994, 1000, 1000.0005, 10000.25, -999.9995};
    // A fixed seed repeats the same numbers on each run, so a failure can be found again.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> across(-2000, 2000);
    for (int i = 0; i < 20'000; ++i) values.push_back(across(random));
    for (const double value : values) {
        std::string text;
        AppendPdfReal(text, value);
        ASSERT_EQ(text, written(value)) << value;
    }
}

// Worked out in whole thousandths where the resolution allows, and in a double elsewhere, to the same digits.
TEST(PdfReals, OfDotsAreThoseOfTheirLengthInPoints) {
    // The ends of the int range are in the list, along with lengths far beyond a sheet, so that
    // working in whole thousandths must not overflow.
    std::vector<int> lengths{0,         1,        -1, 5, -5, 999, 1000, 8333, -8334, 1'000'000'000, -1'000'000'000,
                             INT32_MAX, INT32_MIN};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> acrossSheets(-200'000, 200'000);
    std::uniform_int_distribution<int> anywhere(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 5'000; ++i) {
        lengths.push_back(acrossSheets(random));
        lengths.push_back(anywhere(random));
    }
    // Each resolution with no texts kept, and with those across a sheet kept, which the lengths come back to.
    for (const int dpi : {1, 7, 72, 96, 150, 203, 300, 360, 600, 720, 1200, 2400, 4800}) {
        for (const int mostKept : {0, 100'000}) {
            // One scale serves the whole list of lengths, so texts kept for earlier lengths are
            // there when later ones are written.
            PdfDotScale scale(dpi, mostKept);
            for (const int dots : lengths) {
                // The plain way to the same text: 8333 dots at 600 dpi are 8333 * 0.12 = 999.96
                // points. The writers return the end of what they wrote, and the view runs from
                // the buffer's start to there.
                std::array<char, LongestPdfReal> inDouble;
                const std::string_view expected(inDouble.data(),
                                                WritePdfReal(inDouble.data(), dots * (PointsPerInch / dpi)));
                // The second time, what was kept the first.
                for (const int time : {1, 2}) {
                    std::array<char, LongestPdfReal> ours;
                    const std::string_view written(ours.data(), scale.Write(ours.data(), dots));
                    ASSERT_EQ(written, expected)
                        << dots << " dots at " << dpi << " dpi, " << mostKept << " kept, time " << time;
                }
            }
            // A point is its two lengths, one after the other.
            for (std::size_t i = 1; i < lengths.size(); ++i) {
                // Room for two of the longest numbers. The inner Write returns where the first
                // number ends, and the outer one goes on from there.
                std::array<char, 2 * LongestPdfReal> ours;
                std::array<char, 2 * LongestPdfReal> oneByOne;
                const std::string_view written(ours.data(), scale.WritePoint(ours.data(), lengths[i - 1], lengths[i]));
                const std::string_view expected(oneByOne.data(),
                                                scale.Write(scale.Write(oneByOne.data(), lengths[i - 1]), lengths[i]));
                ASSERT_EQ(written, expected)
                    << lengths[i - 1] << ' ' << lengths[i] << " dots at " << dpi << " dpi, " << mostKept << " kept";
            }
        }
    }
}

TEST_F(Pdf, ColoursAreWrittenToTwoSignificantDigits) {
    const RecordedPlot plot{
        72, {0, 0, 40, 40}, {}, {"A"}, {{PlotLines{{{255, 127, 127}, 4}, {{0, 10}, {40, 10}}, {0}}}}};
    ASSERT_TRUE(WritePDFFile(file, plot));
    const FilePath plain = Path() / "plain.pdf";
    // Rewrites the file with its streams uncompressed, so that the colour operator can be searched
    // for as text. It names two files, which Run cannot do.
    OutputOf("qpdf --qdf --object-streams=disable '" + file.native() + "' '" + plain.native() + "'");
    EXPECT_THAT(Read("plain.pdf"), HasSubstr("1 0.5 0.5 RG\n"));

    std::string text;
    // Two significant digits, not a fixed number of decimals: 127 / 255 = 0.498 becomes 0.5, while
    // 1 / 255 keeps 0.0039, which AppendPdfReal would shorten to 0.004. 254 / 255 = 0.996 rounds
    // to a full 1.
    for (const double part : {0.0, 1.0, 127 / 255.0, 10 / 255.0, 1 / 255.0, 254 / 255.0})
        AppendPdfColourPart(text, part);
    EXPECT_EQ(text, "0 1 0.5 0.039 0.0039 1 ");
}

using PlottedGallery = GalleryTest;

// The words of the texts can be found and copied, over the letters, and change nothing that is seen.
TEST_F(PlottedGallery, TextsCanBeSearchedAndLookTheSame) {
    const Result<PrintJob> job = RunPlot(AllLayersOn(drawing), {}, Framing::Fit);
    ASSERT_TRUE(job);
    // The same plot without its text marks, to compare with. The check below makes sure that some
    // were taken out, as otherwise the two files would be alike for no good reason.
    RecordedPlot strokesOnly = job->plot;
    std::erase_if(strokesOnly.commands,
                  [](const PlotCommand& command) { return std::holds_alternative<PageText>(command.mark); });
    ASSERT_LT(strokesOnly.commands.size(), job->plot.commands.size());

    const FilePath searchable = folder / "searchable.pdf", plain = folder / "plain.pdf";
    ASSERT_TRUE(WritePDFFile(searchable, job->plot) && WritePDFFile(plain, strokesOnly));
    OutputOf("qpdf --check '" + searchable.native() + "'");
    // The last dash sends the words to standard output instead of a file beside the PDF.
    const std::string words = OutputOf("pdftotext -raw '" + searchable.native() + "' -");
    EXPECT_THAT(words, AllOf(HasSubstr("Verify all"), HasSubstr("Do not scale")));
    EXPECT_THAT(OutputOf("pdftotext -raw '" + plain.native() + "' -"), Not(HasSubstr("Verify all")));
    EXPECT_THAT(OutputOf("pdffonts '" + searchable.native() + "'"), AllOf(HasSubstr("Courier"), HasSubstr(" no ")))
        << "a standard font, not embedded";

    const PdfPicture withWords(searchable, {{}, {792, 612}}, 3), without(plain, {{}, {792, 612}}, 3);
    // Goes over the whole page at three pixels to a point, dividing by 3 to get back to points,
    // and ends the test at the first pixel that differs.
    for (int x = 0; x < 3 * 792; ++x) {
        for (int y = 0; y < 3 * 612; ++y) ASSERT_EQ(withWords.At(x / 3.0, y / 3.0), without.At(x / 3.0, y / 3.0));
    }
}

TEST_F(PlottedGallery, AParagraphIsNeverHiddenByItsBackdrop) {
    const TEntityRec note = AddParagraph(EntityKind::PlainText, "Note", {}, [](TZKRTFText& text) {
        text.Parameters().frame = text.Parameters().frameFilled = true;
        text.Parameters().frameStyle.colour = 9;
    });
    TModeRec alone = mode_init(drawing);
    // With the note alone in the plot, the first command has to be the note's own.
    ModeSetSingleEntity(alone, note);
    // Puts fills last in the drawing's pen table, the order that would lay the filled frame over
    // the letters. The fill is expected in front all the same.
    ASSERT_TRUE(SavePenFile(GetDrawingPenTable(drawing), {.fillOrder = FillPlotOrder::Last}));
    const std::vector<PlotCommand> commands = RunPlot(alone, {}, Framing::Fit)->plot.commands;
    // With a single command, finding the fill in front would say nothing about the order.
    ASSERT_THAT(commands, SizeIs(Gt(1)));
    EXPECT_TRUE(std::holds_alternative<PlotFill>(commands.front().mark));
}

TEST_F(PlottedGallery, IsSoundAndTheSameInThePreview) {
    const FilePath file = folder / "gallery.pdf";
    const Result<PrintJob> job = RunPlot(AllLayersOn(drawing), {}, Framing::Fit);
    ASSERT_TRUE(job && WritePDFFile(file, job->plot));
    OutputOf("qpdf --check '" + file.native() + "'");

    // Both 792 and 612 are multiples of 18, so the tiles cover the page exactly. At two pixels to
    // a point a tile is 36 by 36 pixels, the 4 * Tile * Tile of the loop below, where i % 36 is
    // the column and i / 36 the row.
    constexpr int Tile = 18;  // points
    const PdfPicture paper(file, {{}, {792, 612}}, 2);
    const Image preview = job->plot.Render(job->plot.sheet, {2 * 792, 2 * 612});
    int inkedTiles = 0;
    for (int left = 0; left < 792; left += Tile) {
        for (int top = 0; top < 612; top += Tile) {
            double onPaper = 0, inPreview = 0;
            for (int i = 0; i < 4 * Tile * Tile; ++i) {
                const int x = 2 * left + i % (2 * Tile), y = 2 * top + i / (2 * Tile);
                onPaper += Luminance(paper.At(x / 2.0, y / 2.0)) / (4 * Tile * Tile);
                inPreview += Luminance(ToRgb(preview.At(x, y))) / (4 * Tile * Tile);
            }
            // Compares the mean brightness of a tile rather than its pixels, since two renderers
            // draw the edges of lines differently.
            EXPECT_NEAR(onPaper, inPreview, 25) << left << ", " << top;
            inkedTiles += onPaper < 250;
        }
    }
    // Two blank pages would agree in every tile, so there must be more tiles with ink than items
    // in the gallery.
    EXPECT_GT(inkedTiles, std::ssize(items));
}

}  // namespace
}  // namespace zk::test
