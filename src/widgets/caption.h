// The words on a control.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "base/message.h"

namespace zk {

struct Caption {
    Caption() = default;
    Caption(Msg message);  // "Caption|Hint"; a text without a bar is all caption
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

}  // namespace zk
