// The zooms that show the scales of the list at their true size on this screen.
#pragma once

#include "kernel/vars/drawing_vars.h"

namespace zk {

class Drawing;

// The real length of one pixel, in drawing units. That of a 96 dpi screen until the screen is calibrated.
double& ScreenUnitSize();

// `scale` is length on paper over length in the drawing: 1/48 for a quarter inch to the foot. An index outside 1 to
// MaxListEntries changes nothing.
void SetScaleEntry(ScaleList& scales, int index, double scale);

// After the screen has changed, or the drawing has come from another. A view at a listed scale follows its entry.
void UpdateScaleFactors(TDrawingVars& vars);

// Chooses the entry that sizes on paper refer to.
void SetPlotScaleIndex(Drawing& drawing, int index);

}  // namespace zk
