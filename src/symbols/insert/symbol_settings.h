// The line that tells how symbols are placed, and the questions that change how.
#pragma once

#include "engine/command.h"

namespace zk {

// On the error line: the angle, the three factors and the height.
void ShowSymbolSettings();
// The three factors alone.
void ShowSymbolScales();

// Each asks for a factor, refuses 0, and shows the settings line afterwards.
enum class ScaleAxis { X, Y, Z, All };
Next AskSymbolScale(ScaleAxis axis);
Next AskSymbolSpacing();
Next AskSymbolAngle();
Next AskSymbolDragLimit();

}  // namespace zk
