/*
 * Holds one current mode for the program and a copy in each drawing. Both setting and restoring go
 * through Show, which reduces unknown modes to Off and then tells the observer.
 */
#include "engine/preview/preview_mode.h"

#include "kernel/records/drawing.h"

namespace zk {
namespace {

PreviewMode current = PreviewMode::Off;

struct DrawingPreview {
    PreviewMode mode = PreviewMode::Off;
};

std::function<void(PreviewMode)>& Observer() {
    static std::function<void(PreviewMode)> observer;
    return observer;
}

void Show(PreviewMode mode) {
    switch (mode) {
    case PreviewMode::LineType:
    case PreviewMode::HatchPattern:
    case PreviewMode::Clipboard: current = mode; break;
    default: current = PreviewMode::Off;
    }
    if (Observer()) Observer()(current);
}

}  // namespace

PreviewMode GetPreviewMode() { return current; }

PreviewMode SetPreviewMode(PreviewMode mode) {
    const PreviewMode before = current;
    Show(mode);
    // Stores the mode that Show settled on, not the one asked for. Without a drawing, only the
    // current mode changes.
    if (Drawing* drawing = FindCurrentDrawing()) drawing->Get<DrawingPreview>().mode = current;
    return before;
}

void RestorePreviewMode(Drawing* drawing) { Show(drawing ? drawing->Get<DrawingPreview>().mode : PreviewMode::Off); }

void SetPreviewModeObserver(std::function<void(PreviewMode)> observer) { Observer() = std::move(observer); }

}  // namespace zk
