// The words on a control.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "base/message.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QToolButton;

namespace zk {

// A message holds a caption and a hint, in that order, separated by the first "|". A text without a bar is all
// caption; an empty one gives neither.
void SplitCaptionHint(std::string_view text, std::string& hint, std::string& caption);
void SplitCaptionHint(Msg message, std::string& hint, std::string& caption);

struct Caption {
    Caption() = default;
    Caption(Msg message);  // "Caption|Hint"
    Caption(Label label);
    Caption(const char* words) : Caption(std::string(words)) {}
    Caption(const std::string& words);

    QString text;
    QString hint;
};

// For anything that has a text and a tool tip: a button, a label, an action.
void SetCaption(auto& control, const Caption& caption) {
    if constexpr (requires { control.setTitle(caption.text); }) {
        control.setTitle(caption.text);
    } else {
        control.setText(caption.text);
    }
    control.setToolTip(caption.hint);
}

// Caption and hint from one message, by the kind of control.
void SetButtonCaption(QAbstractButton& button, Msg message);
void SetXPButtonCaption(QToolButton& button, Msg message);  // a flat button
void SetGroupBoxCaption(QGroupBox& box, Msg message);
void SetLabelCaption(QLabel& label, Msg message);
void SetRadioGroupCaption(QGroupBox& group, Msg message);  // the frame around the choices

}  // namespace zk
