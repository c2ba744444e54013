// What the tests of plotting share: a printer of the desktop, and the outside programs that judge a PDF.
#pragma once

#include "geometry/box.h"
#include "kernel/records/entity.h"
#include "kernel/support/test_drawing.h"
#include "platform/printing/printers.h"
#include "plot/record/recorded_plot.h"
#include "support/fresh_profile.h"

namespace zk::test {

// While it lives, the desktop has one printer: "Laser", with 300 dpi, A4 and A3, and margins of 5 mm.
struct FakeSpooler final : Spooler {
    std::vector<std::string> Names() override { return {printer.name}; }
    std::string DefaultName() override { return printer.name; }
    PrinterInfo Describe(const std::string&) override { return printer; }
    bool Print(const PrintTicket& ticket, PageContent) override {
        tickets.push_back(ticket);
        return takesJobs;
    }

    PrinterInfo printer{"Laser", "", 300, {{"A4", {2100, 2970}}, {"A3", {2970, 4200}}}, {}, {50, 50}};
    bool takesJobs = true;
    std::vector<PrintTicket> tickets;
    Override<Spooler*> installed{TheSpooler(), this};
};

class PlotTest : public FreshProfile, public DrawingTest {
protected:
    PlotTest();

    // In inches of the drawing.
    static TEntityRec AddInkedLine(Point from, Point to, int colour = 1);

    FakeSpooler spooler;
};

// How far the middles of the chords of the plotted curves lie inside them, in points, at most. Each curve is taken
// as the circle through the ends of a chord and the far end of the next one, which are rounded to dots.
double MostChordStray(const RecordedPlot& plot);

// What a program prints, with a failure unless it ends well.
std::string OutputOf(const std::string& command);

// A part of a PDF's page as poppler shows it. Places are in points from the top left corner.
class PdfPicture {
public:
    PdfPicture(const FilePath& pdf, Box part, int pixelsPerPoint);

    Rgb At(double x, double y) const;
    Box Inked() const;

private:
    Point corner_;
    int pixelsPerPoint_;
    Image image_{0, 0};
};

}  // namespace zk::test
