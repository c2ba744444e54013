// The field on the message line in which values are typed, and the glyph in front of that line.
#pragma once

#include <string>
#include <string_view>

#include "base/signal.h"
#include "engine/status/observed.h"

namespace zk {

// How the field opens. From then on the window edits the text.
struct InputField {
    bool visible = false;
    std::string text;
    int maxLength = 255;
    bool selected = true;  // typing replaces the text; otherwise the caret is behind it

    bool operator==(const InputField&) const = default;
};

// That of the current drawing. A new message hides it.
const InputField& ShownInputField();
Signal<>& InputFieldChanged();

void ShowInputField(InputField field);
void HideInputField();

// The window reports every edit, so that a function key finds what has been typed.
void InputFieldEdited(std::string text);

// Enter in the field: the command gets the text key by key, and then Enter.
void SubmitInputField(std::string_view text);

enum class MessageGlyph { Information, Prompt };
Observed<MessageGlyph>& ShownMessageGlyph();

}  // namespace zk
