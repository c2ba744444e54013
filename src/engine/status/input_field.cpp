/*
 * Keeps an input field in each drawing's slot, so switching drawings switches fields, and signals
 * when one is shown or hidden. Text submitted from it reaches the command as single keys.
 */
#include "engine/status/input_field.h"

#include "engine/input/feed.h"
#include "kernel/records/drawing.h"

namespace zk {

const InputField& ShownInputField() {
    static const InputField hidden;
    Drawing* drawing = FindCurrentDrawing();
    return drawing ? drawing->Get<InputField>() : hidden;
}

Signal<>& InputFieldChanged() {
    static Signal<> changed;
    return changed;
}

void ShowInputField(InputField field) {
    field.visible = true;
    CurrentDrawing().Get<InputField>() = std::move(field);
    InputFieldChanged()();
}

void HideInputField() {
    // This check also covers having no drawing, since the hidden stand-by field is then returned
    // and CurrentDrawing is not reached.
    if (!ShownInputField().visible) return;
    CurrentDrawing().Get<InputField>() = {};
    InputFieldChanged()();
}

// Raises no signal, as the edit came from the window itself.
void InputFieldEdited(std::string text) {
    if (!ShownInputField().visible) return;
    InputField& field = CurrentDrawing().Get<InputField>();
    field.text = std::move(text);
    field.selected = false;
}

void SubmitInputField(std::string_view text) {
    // Unprintable characters are dropped.
    for (const char typed : text) {
        if (PrintableOf(KeyOf(typed))) FeedDrawInput(KeyOf(typed), InputKind::Code);
    }
    FeedDrawInput(text.empty() ? Key::EmptyEnter : Key::Enter, InputKind::Code);
}

Observed<MessageGlyph>& ShownMessageGlyph() {
    static Observed<MessageGlyph> glyph;
    return glyph;
}

}  // namespace zk
