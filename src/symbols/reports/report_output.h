// Where a report goes: into the drawing as texts, into a text file, or onto the desktop's printer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "geometry/point.h"

namespace zk {

// A text for each line that is not blank, from the point down, with the current text settings and the drawing's
// second font. Blank lines keep their space. Returns how many texts were added.
int PlaceReportInDrawing(const std::vector<std::string>& lines, Point at);

Result<> WriteReportFile(const FilePath& file, const std::vector<std::string>& lines);

// On the desktop's default printer, in the fixed-pitch family named, as many pages as the lines take. It says on the
// error line what went wrong.
bool PrintReport(const std::vector<std::string>& lines, std::string_view fixedPitchFamily);

}  // namespace zk
