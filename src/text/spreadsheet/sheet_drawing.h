// A workbook made into a drawing of its own, which a spreadsheet in the drawing shows as a reference: the texts of the
// cells on one layer, the grid on another.
#pragma once

#include <string>

#include "base/files/file_path.h"
#include "base/result.h"
#include "text/spreadsheet/sheet_layout.h"

namespace zk {

// The layers of a spreadsheet's drawing, named after its file.
std::string SheetTextLayerName(const FilePath& spreadsheet);
std::string SheetGridLayerName(const FilePath& spreadsheet);

// Writes the drawing beside its place first, so that a failure leaves an older one whole.
Result<> ConvertSpreadsheet(const Workbook& book, const FilePath& spreadsheet, const FilePath& drawingFile,
                            const MeasureLine& measure, const SheetLayoutOptions& options = {});

}  // namespace zk
