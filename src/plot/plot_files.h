// The files that plots are written to, and how their names are asked for.
#pragma once

#include <optional>

#include "base/files/file_path.h"
#include "base/result.h"
#include "plot/pdf/pdf_page.h"
#include "plot/print_job.h"

namespace zk {

class Drawing;

// A PDF of our own writer, or what the desktop's print system makes of a page for a printer.
enum class PlotFileKind { Pdf, PrinterOutput };

// Proposes the drawing's name in the folder of the last such file, which becomes the chosen one's. Nothing when the
// user cancels, or declines to replace a file that exists. A batch run or a macro names the file itself.
std::optional<FilePath> AskPlotFileName(Drawing& drawing, PlotFileKind kind);

// The preview's Save As, which can also write an SVG picture: when the user chose that type, or a name that ends in
// ".svg". A picture's name gets that extension.
struct SheetFile {
    FilePath name;
    bool picture = false;
};
std::optional<SheetFile> AskSheetFileName(Drawing& drawing);

// Whether a PDF gets a group for each layer, as the user chose last: one of the choices below.
enum class PdfGroups { None = 0, Layers = 1, Details = 2 };
PdfGroups RememberedPdfGroups();
void RememberPdfGroups(PdfGroups groups);
// A plot that holds no details of a sheet is grouped by its layers in their place.
PdfLayering LayeringOf(PdfGroups groups);

// Writes the sheet and says where it went.
Result<> SavePlotAsPdf(const FilePath& name, const PrintJob& job, PdfLayering layering);

// Where the job is going: the PDF printer's file, a plot file, or the paper of a desktop printer. Nothing happens
// when the user cancels the name of a file; a failure is reported on the error line.
enum class JobOutput { Paper, File };
void DeliverJob(Drawing& drawing, PrintJob job, JobOutput output);

}  // namespace zk
