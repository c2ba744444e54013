// Plotting a drawing as its settings say.
//
//     auto job = RunPlot(AllLayersOn(drawing), LoadDrawingPrinterSettings(drawing, SetupPurpose::Plot));
//     if (job) job->WritesPdf() ? WritePDFFile(name, job->plot) : EndPrintJob(*job);
#pragma once

#include "base/files/file_path.h"
#include "geometry/box.h"
#include "kernel/model/search/mode.h"
#include "plot/pdf/pdf_page.h"
#include "plot/print_job.h"

namespace zk {

// At least one printer is installed; otherwise the user is told so. For the commands that lead to plotting.
bool CheckPrintersInstalled();

// The same as the plotter menu opens: a batch run or a macro hears of it in its log.
bool PrinterIsInstalled(bool driven);

// Some printer is ready to take a job.
bool AnyPrinterUsable();

void ShowPrinterWarning(std::string_view caption, std::string_view text);

// Before the plotter menu opens: loads the drawing's setup, and has the user choose a printer if it has none that is
// usable. `runPrintSetup` shows the dialog, and is false when that is cancelled; so is this.
[[nodiscard]] bool PreparePlotter(Drawing& drawing, FunctionRef<bool()> runPrintSetup);

// The same for a batch run or a macro, which hears in its log of what is missing.
[[nodiscard]] bool PreparePlotterForDriver(Drawing& drawing);

TModeRec AllLayersOn(Drawing& drawing);

// What the printable area holds at the plot scale, around the centre of the frame.
Box PlotWindowOf(Drawing& drawing, const PrintSetupType& setup);

// With Fit, the scale and the place are whatever brings all the entities onto the paper.
enum class Framing : bool { ToScale, Fit };

// Records the current view of the entities, for the caller to preview, print or write. Tells how long that took.
Result<PrintJob> RunPlot(const TModeRec& entities, const PrintSetupType& setup, Framing framing = Framing::ToScale);

// All that is on, through the PDF printer and on the drawing's paper, without a question.
Result<> PlotToPdf(Drawing& drawing, const FilePath& name, Framing framing = Framing::ToScale,
                   PdfLayering layering = PdfLayering::ByLayer);

}  // namespace zk
