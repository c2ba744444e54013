/*
 * Answers with one key, from the buffer if it holds one, otherwise after waiting for input. Both
 * ways end in Answer, which writes to the asker's record.
 */
#include "engine/prompts/char_state.h"

#include "engine/machine/machine.h"
#include "engine/status/input_field.h"

namespace zk {

Next GetCharState::Enter() {
    ShownMessageGlyph().Set(MessageGlyph::Prompt);
    return BufferedKeyOrWait();
}

Next GetCharState::Resume() {
    const TInputRequestRec& input = CurrentMachine().Input();
    if (input.kind == InputKind::TypedKey) return Answer(input.key == Key::Ignored ? input.key : Key::Enter);
    // A click is no answer, so the buffer is looked at again before waiting on.
    return input.IsPick() ? BufferedKeyOrWait() : Answer(input.key);
}

Next GetCharState::BufferedKeyOrWait() {
    // A pause in a running macro is consumed and stops the macro, rather than being the answer.
    if (KeyMacro().running && KeyBufferHasKeys() && KeyBufferPeek() == Key::Pause) {
        KeyBufferPop();
        KeyMacro().running = false;
    }
    if (KeyBufferHasKeys() && KeyBufferIsComment()) comment_.emplace();
    return KeyBufferHasKeys() && !KeyBufferAtEnd() ? Answer(KeyBufferPop()) : Next::Wait();
}

Next GetCharState::Answer(Key key) {
    args_.key = key;
    return Next::Return();
}

}  // namespace zk
