// A plot as a PDF file of one page.
#pragma once

#include "plot/pdf/pdf_page.h"
#include "plot/record/recorded_plot.h"

namespace zk {

// After a failure, a file of that name is as it was.
Result<> WritePDFFile(const FilePath& name, const RecordedPlot& plot, PdfLayering layering = PdfLayering::ByLayer);

}  // namespace zk
