// Exporting a drawing into a DXF file.
#pragma once

#include "base/result.h"
#include "fileio/export/export_settings.h"
#include "kernel/records/drawing.h"

namespace zk {

// Writes the file through the safe writer, so that a file that was there stays whole until the new one is complete.
// Progress shows on the message line, and the End key stops the export before anything is written. What went wrong
// is on the error line too.
[[nodiscard]] Result<> ExportDwgDxfFile(Drawing& drawing, const DxfExportRequest& request);
inline Result<> ExportDwgDxf(Drawing& drawing, const DxfExportRequest& request) {
    return ExportDwgDxfFile(drawing, request);
}

}  // namespace zk
