// One sheet on its way to a printer.
#pragma once

#include "plot/record/recorded_plot.h"
#include "plot/setup/print_setup.h"

namespace zk {

struct PrintJob {
    PrintTicket ticket;
    RecordedPlot plot;
    bool interrupted = false;  // the plot is not complete

    // Such a job is not printed: it is written with WritePDFFile, under a name that the user chooses.
    bool WritesPdf() const { return ticket.printer == PdfPrinterName; }
};

// A blank sheet, on the printer that the setup sends its output to. A check-plot printer that is not installed gives
// way to the main one.
Result<PrintJob> StartPrintJob(const PrintSetupType& setup, std::string title);

// Hands the sheet to a printer of the desktop.
Result<> EndPrintJob(const PrintJob& job);

// On the error line.
void ShowPlottingToMessage(const PrintSetupType& setup);

}  // namespace zk
