// A plotted sheet as a picture that keeps its lines and fills, for other programs to take in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

struct RecordedPlot;

// An SVG picture of the whole sheet, at the sheet's true size. A file that was there is kept until the new one is
// complete.
Result<> SavePlotAsPicture(const FilePath& name, const RecordedPlot& plot);

// The SVG text of that picture; nothing when it cannot be drawn. The title is in the program's code page.
std::optional<std::string> SvgOfPlot(const RecordedPlot& plot, std::string_view title);

}  // namespace zk
