// The text editor: formatted text with its fonts, heights, styles, colours and alignment; plain text; or the codes of
// formatted text as they are written.
#pragma once

#include <optional>
#include <string>

#include "base/message.h"

namespace zk {

struct RichEditRequest {
    int colour = 1;  // the colour number of text without a colour code
    Msg caption;
    bool codeView = false;  // the content is shown with its codes
    bool plain = false;     // one font, no formatting
    std::string fontName;   // of text without a font code
    double defaultHeight = 10;
    // The words are checked as soon as it opens, and it closes after them; it does not open for a text that has no
    // misspelt word.
    bool spellCheck = false;
};

// The new content, in braces, when the user confirmed.
std::optional<std::string> EditRichText(const RichEditRequest& request, const std::string& content);

// The same in spell-check mode, where a Cancel in the spelling dialog asks for the whole check to end: the words
// changed before it are kept all the same.
struct RichSpellCheck {
    std::optional<std::string> content;
    bool cancelled = false;
};
RichSpellCheck SpellCheckRichText(RichEditRequest request, const std::string& content);

// Edits one line of text, or several when returns are wanted.
std::optional<std::string> EditPlainString(const std::string& text, Msg caption, int maxLength, bool wantReturns,
                                           bool wantTabs);

}  // namespace zk
