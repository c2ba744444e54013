/*
 * Turns a print setup into a job, a ticket with a blank sheet, and later hands the sheet to the
 * spooler. StartPrintJob settles printer and paper first, because the sheet's size in dots follows
 * from both. Commands recorded into the plot after that are what EndPrintJob replays on the
 * spooler's page.
 */
#include "plot/print_job.h"

#include "base/text/lines.h"
#include "base/units/formats.h"
#include "geometry/scalar.h"
#include "kernel/model/texts/plot_stamps.h"
#include "plot/messages.h"

namespace zk {
namespace {

Error Refused(const std::string& printer) {
    return {GetMsg(msg::JobPrinter) + printer + GetMsg(msg::JobPrinterRefused) + GetMsg(msg::JobPrinterAdvice)};
}

RecordedPlot BlankSheet(const PrinterInfo& printer, PaperSize paper, bool layoutRotated) {
    const auto inDots = [&](PaperSize size) {
        const SheetSize sheet = AsLaidOut(size, layoutRotated);
        return DevicePoint{real_to_int32(sheet.width * printer.dpi / UnitsPerInch),
                           real_to_int32(sheet.length * printer.dpi / UnitsPerInch)};
    };
    const DevicePoint size = inDots(paper);
    // Margins turn with the paper, and each is taken off two opposite sides: at 600 dpi a quarter
    // inch makes 150 dots, so a sheet 5100 dots wide is printable from 150 to 4950.
    const DevicePoint margin = inDots(printer.margins);
    return {printer.dpi, {0, 0, size.x, size.y}, {margin.x, margin.y, size.x - margin.x, size.y - margin.y}};
}

}  // namespace

Result<PrintJob> StartPrintJob(const PrintSetupType& setup, std::string title) {
    // Only a failed lookup falls back to the main printer; a check printer that is found but not
    // usable ends in the error below.
    const bool checkPlot = setup.checkPlot != CheckPlot::None && LookUpPrinter(setup.checkPrinter.name);
    const PrinterChoice& choice = checkPlot ? setup.checkPrinter : setup.printer;
    const std::optional<PrinterInfo> printer = UsablePrinter(choice.name);
    if (!printer) return Refused(choice.name);

    // The custom size goes with the main printer only, so a check plot passes an empty one.
    const PaperSize paper = PaperOf(*printer, choice.paperIndex, checkPlot ? PaperSize{} : setup.customPaper);
    GetPlotStamper().Refresh();  // every text of the plot shows the same time
    return PrintJob{{.printer = printer->name,
                     .title = std::move(title),
                     .paper = paper,
                     .dpi = printer->dpi,
                     .landscape = setup.IsOutputRotated(),
                     .turned = setup.IsOutputRotated() == setup.layoutRotated,
                     .copies = PlotCopies()},
                    BlankSheet(*printer, paper, setup.layoutRotated)};
}

Result<> EndPrintJob(const PrintJob& job) {
    if (TheSpooler()->Print(job.ticket, [&](PagePainter& page) { job.plot.Replay(page); })) return {};
    return Refused(job.ticket.printer);
}

void ShowPlottingToMessage(const PrintSetupType& setup) {
    const Msg start = setup.checkPlot == CheckPlot::None ? msg::PlottingTo : msg::CheckPlottingTo;
    WrtReport(GetMsg(start) + setup.Output().name + '.');
}

}  // namespace zk
