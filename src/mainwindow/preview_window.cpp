/*
 * Shows a sample of the hatch pattern, line type or clipboard entry that is named to it, in a
 * small tool window beside the main window. SetMode, called through the preview mode observer,
 * shows and hides the window, while ShowItem draws into its label as the mode asks. The side
 * length comes from the program INI and is kept within fixed limits.
 */
#include "mainwindow/preview_window.h"

#include <QVBoxLayout>
#include <algorithm>

#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/screen.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "platform/desktop.h"
#include "symbols/clipboard/ui/clip_preview.h"
#include "text/messages.h"
#include "text/previews/pattern_preview.h"
#include "widgets/conversions.h"

namespace zk {
namespace {

constexpr std::string_view Section = "Hatch/Linetype Preview";
PreviewWindow* instance = nullptr;

}  // namespace

PreviewWindow::PreviewWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint), picture_(new QLabel) {
    setObjectName("TBPreviewWin");
    setWindowTitle(ToQString(GetMsg(msg::PreviewCaption)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    picture_->setAutoFillBackground(true);
    instance = this;
    ApplySettings();
    SetPreviewModeObserver([this](PreviewMode mode) { SetMode(mode); });
    activated_ = Events().drawingActivated.Listen([](Drawing* drawing) { RestorePreviewMode(drawing); });
}

PreviewWindow::~PreviewWindow() {
    // The observer holds this window's address and must not outlive it.
    SetPreviewModeObserver({});
    // A window made later may have taken over the pointer; it is left alone then.
    if (instance == this) instance = nullptr;
}

PreviewWindow* PreviewWindow::Instance() { return instance; }

void PreviewWindow::ApplySettings() {
    size_ = std::clamp(Read_Ini_Integer(Section, "Size", DefaultSize), SmallestSize, LargestSize);
    picture_->setFixedSize(size_, size_);
    Clear();
}

void PreviewWindow::SetSize(int pixels) {
    // Limited first, so the label and the INI get the same value.
    size_ = std::clamp(pixels, SmallestSize, LargestSize);
    picture_->setFixedSize(size_, size_);
    Write_Ini_Integer(Section, "Size", size_);
    Clear();
}

void PreviewWindow::SetMode(PreviewMode mode) {
    Clear();
    if (mode == PreviewMode::Off) return hide();
    // A window that is already shown stays where the user moved it.
    if (!isVisible()) {
        // Right of the function keys, four icons down.
        constexpr int Icon = 24, Gap = 20;
        if (const QWidget* main = parentWidget()) {
            const QWidget* keys = main->findChild<QWidget*>("TBZandrikMenu");
            // With keys 60 pixels wide the window lands at 80, 96 in the main window; without them
            // at 20, 96.
            move(main->mapToGlobal(QPoint((keys ? keys->width() : 0) + Gap, 4 * Icon)));
        }
        show();
    }
}

void PreviewWindow::Clear() {
    QPalette palette = picture_->palette();
    palette.setColor(QPalette::Window, ToQColor(ScreenBackground()));
    picture_->setPalette(palette);
    picture_->setPixmap(QPixmap());
}

void PreviewWindow::ShowItem(std::string_view caption) {
    const PreviewMode mode = GetPreviewMode();
    if (mode == PreviewMode::Off || !FindCurrentDrawing() || MessagesOff()) return;
    Clear();
    const std::string name(Trim(caption));
    // A blank caption leaves the picture empty, since Clear has already run.
    if (name.empty()) return;
    if (mode == PreviewMode::Clipboard) {
        const QImage clip = ShowClipPreview(name, size_);
        if (!clip.isNull()) picture_->setPixmap(QPixmap::fromImage(clip));
        return;
    }
    const PreviewPicture preview = DrawHatchPreview(
        size_, size_,
        {.kind = mode == PreviewMode::LineType ? PreviewKind::LineType : PreviewKind::HatchPattern, .name = name});
    if (!preview.picture) return;
    // The copy gives the pixmap pixels of its own, since the preview ends with this call.
    picture_->setPixmap(QPixmap::fromImage(ViewAsQImage(preview.picture->Picture()).copy()));
    if (preview.drawn && !preview.caption.empty()) setWindowTitle(ToQString(preview.caption));
}

}  // namespace zk
