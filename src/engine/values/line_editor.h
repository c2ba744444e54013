// One line of text that is edited key by key.
#pragma once

#include <string>

#include "engine/keys.h"

namespace zk {

class LineEditor {
public:
    LineEditor(std::string offered, int maxLength);

    // False for a key that does not edit.
    bool Edit(Key key);

    // Makes a text the one that is offered: typing replaces it, unless the caret is moved first.
    void Offer(std::string text);
    bool IsOffering() const { return offering_; }

    const std::string& Text() const { return text_; }

private:
    void Type(char typed);
    void Backspace();

    std::string text_;
    std::size_t maxLength_;
    std::size_t caret_ = 0;  // the number of characters in front of it
    bool offering_ = true;
    bool inserting_ = false;
};

}  // namespace zk
