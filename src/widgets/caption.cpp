/*
 * Turns messages and labels into the caption and hint of a control. The Caption constructors split
 * a message at its bar and convert both halves to Qt strings; the setters below rely on the
 * implicit conversion from Msg to Caption.
 */
#include "widgets/caption.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "base/text/label_files.h"
#include "platform/desktop.h"

namespace zk {

void SplitCaptionHint(std::string_view text, std::string& hint, std::string& caption) {
    const std::size_t bar = text.find('|');
    // Without a bar the position is npos, and substr then takes the whole text.
    caption = std::string(text.substr(0, bar));
    // Later bars belong to the hint: "Save|Now|Later" gives "Save" and "Now|Later".
    hint = bar == std::string_view::npos ? std::string() : std::string(text.substr(bar + 1));
}

void SplitCaptionHint(Msg message, std::string& hint, std::string& caption) {
    SplitCaptionHint(GetMsgText(message), hint, caption);
}

Caption::Caption(Msg message) {
    std::string words, tip;
    SplitCaptionHint(message, tip, words);
    text = ToQString(words);
    hint = ToQString(tip);
}

Caption::Caption(Label label) : text(ToQString(LblGetText(label)).trimmed()), hint(ToQString(LblGetHint(label))) {}

Caption::Caption(const std::string& words) : text(ToQString(words)) {}

void SetButtonCaption(QAbstractButton& button, Msg message) { SetCaption(button, message); }
void SetXPButtonCaption(QToolButton& button, Msg message) { SetCaption(button, message); }
void SetGroupBoxCaption(QGroupBox& box, Msg message) { SetCaption(box, message); }
void SetLabelCaption(QLabel& label, Msg message) { SetCaption(label, message); }
void SetRadioGroupCaption(QGroupBox& group, Msg message) { SetCaption(group, message); }

}  // namespace zk
