// The print setup that a drawing remembers, in its attributes. No change to it is a step to undo.
#pragma once

#include "plot/setup/print_setup.h"

namespace zk {

class Drawing;

// As it was last loaded or saved.
PrintSetupType& PrintSetupOf(Drawing& drawing);

// For the dialog, a printer that is missing gives way to the default printer. A plot does not look for the check-plot
// printer before its job starts.
enum class SetupPurpose { Plot, PrintSetup, PlotterEntry };
PrintSetupType& LoadDrawingPrinterSettings(Drawing& drawing, SetupPurpose purpose);

// These two are false when the store is full. The second is for a dialog's OK: it also works out a check plot's fit.
bool SaveDrawingPrinterSettings(Drawing& drawing);
bool CommitPrintSetup(Drawing& drawing, PrintSetupType setup);

void ClearDrawingPrinterSettings(Drawing& drawing);

}  // namespace zk
