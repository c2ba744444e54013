// What the preview tool window shows of the function key under the mouse: nothing, or a sample of the line type or
// hatch pattern that the key names, or of the clipboard's contents. The commands that list such names set it; the
// main window shows it. Each drawing keeps its own mode, and gets it back when it is activated again.
#pragma once

#include <functional>

namespace zk {

class Drawing;

enum class PreviewMode { Off = 0, LineType = 2, HatchPattern = 3, Clipboard = 4 };

PreviewMode GetPreviewMode();
// Returns the mode before. Any other than the three kinds is Off.
PreviewMode SetPreviewMode(PreviewMode mode);

// What a drawing had when another one was activated.
void RestorePreviewMode(Drawing* drawing);

// The window that shows the mode hears of every change.
void SetPreviewModeObserver(std::function<void(PreviewMode)> observer);

}  // namespace zk
