// The one prompt for a text, on which the prompts for all typed values are built.
#include "engine/command_flags.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_value.h"
#include "engine/status/input_field.h"
#include "engine/values/line_editor.h"
#include "engine/values/states.h"

namespace zk {
namespace {

bool BufferTypes() { return KeyBufferHasKeys() && !KeyBufferAtEnd() && !KeyBufferIsComment(); }

// The user edits in the input field, which hands its whole text in key by key at the end. A key macro types without it.
class StringInputState final : public Command {
public:
    explicit StringInputState(StringArgs& args) : args_(args), editor_(args.text, args.maxLength) {
        ShowInputField({.text = editor_.Text(), .maxLength = args.maxLength});
    }
    ~StringInputState() override { HideInputField(); }

private:
    Next Prompt() override {
        return AskChar([this, buffered = BufferTypes()](Key key) -> std::optional<Next> {
            if (!editor_.Edit(key)) return Finish(key);
            if (buffered && !BufferTypes()) HandOverToUser();
            return std::nullopt;
        });
    }

    // So the digit that started a typed point is there to be continued.
    void HandOverToUser() {
        ShowInputField({.text = editor_.Text(), .maxLength = args_.maxLength, .selected = false});
        editor_.Offer(editor_.Text());
    }

    Next Finish(Key key) {
        if (editor_.IsOffering() && ShownInputField().visible) editor_.Offer(ShownInputField().text);
        args_.text = key == Key::EmptyEnter ? std::string() : editor_.Text();
        args_.endKey = key == Key::EmptyEnter ? Key::Enter : key;
        return Next::Return();
    }

    StringArgs& args_;
    LineEditor editor_;
    const MacroComment comment_;
    const Override<bool> freeCursor_{Flags().pickInputActive, true};
};

class RepeatStringInputState final : public State {
public:
    explicit RepeatStringInputState(StringArgs& args) : args_(args) {}

    Next Enter() override { return Next::Start(StateId::GetString, args_); }
    Next Resume() override {
        return args_.endKey == Key::Enter || args_.endKey == Key::ShiftF10 ? Next::Return() : Enter();
    }

private:
    StringArgs& args_;
    const MacroComment comment_;
};

}  // namespace

void RegisterStringStates() {
    RegisterState<StringInputState, StringArgs>(StateId::GetString);
    RegisterState<RepeatStringInputState, StringArgs>(StateId::RepeatString);
}

}  // namespace zk
