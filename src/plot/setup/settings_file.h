// Plot settings files: a printer, paper, scale, pen table and placement under a name of the user's.
#pragma once

#include <string>

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

class Drawing;

// What else the file holds is kept.
Result<> SavePlotSettings(Drawing& drawing, const FilePath& name);

// A name without a folder lies in the plot settings folder. True when the file's printers are installed, and the
// drawing now remembers them; the rest of the file applies either way.
enum class WithPosition : bool { No, Yes };
Result<bool> LoadPlotSettings(Drawing& drawing, const FilePath& name, WithPosition position);

// Through a file dialog, which starts in the plot settings folder and moves it to where the user chose. Saving asks
// before it replaces a file; loading takes the frame's place as well. Nothing happens when the user cancels.
Result<> SavePlotSettingsAs(Drawing& drawing);
Result<bool> LoadPlotSettingsDialog(Drawing& drawing);

// For a drawing that has just been opened or made: does what the program INI asks for.
void AutoLoadPlotSettings(Drawing& drawing);

// The name to propose for a file.
std::string PrinterNameToFileName(std::string_view printer);

}  // namespace zk
