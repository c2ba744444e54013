// A colour swatch with a caption beside it. Its colour and the font of the swatch are the values that it holds.
#pragma once

#include <QFont>
#include <QLabel>
#include <QWidget>

#include <string>

#include "base/message.h"
#include "base/rgb.h"

namespace zk {

class TFrameColorCaption : public QWidget {
public:
    TFrameColorCaption();

    QLabel& Swatch() const { return *swatch_; }
    QLabel& Caption() const { return *caption_; }

private:
    QLabel* swatch_ = new QLabel;
    QLabel* caption_ = new QLabel;
};

void SetColorCaption(TFrameColorCaption& frame, Rgb colour, const std::string& caption);
void SetColorCaptionMsg(TFrameColorCaption& frame, Rgb colour, Msg caption);
Rgb GetFrameColor(const TFrameColorCaption& frame);
// The swatch's font; it is set with Swatch().setFont().
QFont GetFrameFont(const TFrameColorCaption& frame);

}  // namespace zk
