/*
 * Lays out a swatch and its caption, and keeps the colour in the swatch's palette under the Window
 * role. SetColorCaption writes it there and GetFrameColor reads it back, so both must use the same
 * role.
 */
#include "widgets/controls/colour_caption.h"

#include <QHBoxLayout>

#include "platform/desktop.h"
#include "widgets/conversions.h"

namespace zk {
namespace {

constexpr int SwatchSize = 18;

}  // namespace

TFrameColorCaption::TFrameColorCaption() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    swatch_->setObjectName("PColor");
    swatch_->setFixedSize(SwatchSize, SwatchSize);
    swatch_->setFrameShape(QFrame::Panel);
    swatch_->setFrameShadow(QFrame::Sunken);
    // Without this the label would not paint its Window colour, and the parent's background would
    // show.
    swatch_->setAutoFillBackground(true);
    caption_->setObjectName("LCap");
    caption_->setBuddy(swatch_);
    row->addWidget(swatch_);
    row->addWidget(caption_, 1);
}

void SetColorCaption(TFrameColorCaption& frame, Rgb colour, const std::string& caption) {
    // Works on a copy of the palette, so that its other colours stay as they are.
    QPalette colours = frame.Swatch().palette();
    colours.setColor(QPalette::Window, ToQColor(colour));
    frame.Swatch().setPalette(colours);
    frame.Caption().setText(ToQString(caption));
}

void SetColorCaptionMsg(TFrameColorCaption& frame, Rgb colour, Msg caption) {
    SetColorCaption(frame, colour, GetMsg(caption));
}

Rgb GetFrameColor(const TFrameColorCaption& frame) {
    return FromQColor(frame.Swatch().palette().color(QPalette::Window));
}

QFont GetFrameFont(const TFrameColorCaption& frame) { return frame.Swatch().font(); }

}  // namespace zk
