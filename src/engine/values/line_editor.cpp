/*
 * Edits one line of text at a caret, starting from an offered text that the first typed character
 * replaces. Edit reports false for keys it has no use for, and these leave the offer standing.
 */
#include "engine/values/line_editor.h"

#include <algorithm>

namespace zk {

// Clamping comes before the conversion to an unsigned size, where a negative length would turn
// huge.
LineEditor::LineEditor(std::string offered, int maxLength) : maxLength_(std::clamp(maxLength, 0, 255)) {
    Offer(std::move(offered));
}

void LineEditor::Offer(std::string text) {
    text_ = text.substr(0, maxLength_);
    caret_ = 0;
    offering_ = true;
}

bool LineEditor::Edit(Key key) {
    switch (key) {
    case Key::Ignored: return true;
    case Key::Backspace: Backspace(); break;
    case Key::Home: caret_ = 0; break;
    case Key::End: caret_ = text_.size(); break;
    case Key::Insert: inserting_ = !inserting_; break;
    case Key::Delete: text_.erase(caret_, 1); break;
    default:
        if (!PrintableOf(key)) return false;
        Type(*PrintableOf(key));
    }
    offering_ = false;
    return true;
}

void LineEditor::Type(char typed) {
    if (offering_) text_.clear();
    // A full text still accepts overwriting. With "12" offered, 5 gives "5"; after Home it gives
    // "52", or "512" when inserting.
    const bool lengthens = inserting_ || caret_ == text_.size();
    if (lengthens && text_.size() == maxLength_) return;
    text_.replace(caret_++, lengthens ? 0 : 1, 1, typed);
}

void LineEditor::Backspace() {
    if (offering_) text_.clear();
    if (caret_ > 0) text_.erase(--caret_, 1);
}

}  // namespace zk
