#include "engine/preview/preview_mode.h"

namespace zk {
namespace {

PreviewMode current = PreviewMode::Off;
std::function<void(PreviewMode)>& Observer() {
    static std::function<void(PreviewMode)> observer;
    return observer;
}

}  // namespace

PreviewMode GetPreviewMode() { return current; }

PreviewMode SetPreviewMode(PreviewMode mode) {
    const PreviewMode before = current;
    switch (mode) {
    case PreviewMode::LineType:
    case PreviewMode::HatchPattern:
    case PreviewMode::Clipboard: current = mode; break;
    default: current = PreviewMode::Off;
    }
    if (Observer()) Observer()(current);
    return before;
}

void SetPreviewModeObserver(std::function<void(PreviewMode)> observer) { Observer() = std::move(observer); }

}  // namespace zk
