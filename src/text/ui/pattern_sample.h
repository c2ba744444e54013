// A picture of a line type or a hatch pattern, for the managers that list them.
#pragma once

#include "text/previews/pattern_preview.h"

class QLabel;

namespace zk {

// Of a fixed size, in pixels.
QLabel* NewPatternSample(int width, int height);
void ShowPatternSample(QLabel& sample, const PreviewRequest& request);

}  // namespace zk
