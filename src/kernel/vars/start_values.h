// The start values that are not constants: those from the program INI, the clock and the size of the window.
#pragma once

#include "base/clock.h"

namespace zk {

struct TDrawingVars;

struct WindowPixels {
    int width = 0;
    int height = 0;
};

// The four lists of a new drawing: as they are, which is empty at first, or from the profile's default files.
enum class Presets : bool { Kept, FromFiles };

// The variables of a new drawing, whose view shows the origin in the middle of the window. Only the lists are kept.
void SetStartValues(TDrawingVars& vars, WindowPixels window, PackedTime now = GetTimeStamp());

// Takes the settings of the 3D object viewer from the program INI. The colour is that of the drawing window.
void LoadO2cViewerSettings(TDrawingVars& vars, int backgroundColour);

}  // namespace zk
