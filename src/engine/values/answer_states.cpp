/*
 * Puts a question with two answers to the user, with an exit or an "all" where the question has
 * one. The Ask functions show the text and start a state with an AnswerArgs record and a callback.
 * The state's menu writes the chosen answer into that record and returns, and the callback turns
 * the record into the caller's action. The questions name their states by StateId only, so
 * RegisterAnswerStates has to run before the first one.
 */
#include "base/text/label_files.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_key.h"
#include "engine/values/messages.h"
#include "engine/values/states.h"
#include "kernel/journal/journal.h"

namespace zk {
namespace {

// The first caption goes with Answer::Yes and the second with Answer::No, so the order within a
// pair matters. YesNo leaves the switch to share the return that also serves a value outside the
// enum.
std::pair<Label, Label> CaptionsOf(AnswerKind kind) {
    switch (kind) {
    case AnswerKind::EnableDisable: return {lbl::AnswerEnable, lbl::AnswerDisable};
    case AnswerKind::TrueFalse: return {lbl::AnswerTrue, lbl::AnswerFalse};
    case AnswerKind::YesNoOrExit: return {lbl::AnswerYesOrExit, lbl::AnswerNoOrExit};
    case AnswerKind::YesNo: break;
    }
    return {lbl::AnswerYes, lbl::AnswerNo};
}

// The message files can move the answers to other keys.
Key AnswerKey(Msg setting, Key fallback) {
    // A text that is no number becomes 0 and fails the range test, so such a setting leaves the
    // answer on its fallback key.
    const int number = ParseInt(GetMsg(setting)).value_or(0);
    return number >= 1 && number <= FunctionKeyCount ? FunctionKey(number) : fallback;
}

class AnswerPrompt : public Command {
protected:
    explicit AnswerPrompt(AnswerArgs& args) : args_(args) {}

    virtual Menu Keys() = 0;

    Menu TwoAnswers(AnswerKind kind) {
        const auto [first, second] = CaptionsOf(kind);
        Menu keys;
        AddAnswer(keys, AnswerKey(msg::FirstAnswerKey, Key::F5), first, Answer::Yes);
        AddAnswer(keys, AnswerKey(msg::SecondAnswerKey, Key::F6), second, Answer::No);
        return keys;
    }

    Action<> Give(std::optional<Answer> answer) {
        return [this, answer] {
            args_.answer = answer;
            return Next::Return();
        };
    }

private:
    Next Prompt() final {
        const Menu keys = Keys();
        keys.Show();
        // The menu is captured by copy, because the local one is gone when the key arrives.
        return AskChar([keys](Key key) { return keys.Handle(key); });
    }

    void AddAnswer(Menu& keys, Key key, Label label, Answer answer) {
        keys.Act(key, label, Give(answer));
        const std::string caption(Trim(LblGetText(label)));
        // front() needs a character, so an answer with a blank caption keeps its function key
        // alone.
        if (caption.empty()) return;
        // Both cases are entered: for "Yes", Y and y give the same answer as the function key.
        for (const CaseRule rule : {CaseRule::Upper, CaseRule::Lower}) {
            keys.On(KeyOf(StrApplyCase(caption, rule).front()), Give(answer));
        }
    }

    AnswerArgs& args_;
};

class AnswerState final : public AnswerPrompt {
public:
    explicit AnswerState(AnswerArgs& args) : AnswerPrompt(args), kind_(args.kind) {}

private:
    Menu Keys() override {
        Menu keys = TwoAnswers(kind_);
        if (kind_ == AnswerKind::YesNoOrExit) keys.Exit(Give(std::nullopt));
        return keys;
    }

    const AnswerKind kind_;
    const Unrecorded oneStep_{CurrentDrawing()};  // waiting for the answer does not end the caller's undo step
};

class AnswerOrAllState final : public AnswerPrompt {
public:
    explicit AnswerOrAllState(AnswerArgs& args) : AnswerPrompt(args) {}

private:
    // "All" is added with Act and not AddAnswer, so it has no letter.
    Menu Keys() override { return TwoAnswers(AnswerKind::YesNo).Act(Key::F1, lbl::AnswerAll, Give(Answer::All)); }
};

Next AskEither(const PromptText& prompt, AnswerKind kind, Action<bool> then, Action<> exit) {
    prompt.Show();
    return Ask(StateId::Answer, AnswerArgs{kind}, [then, exit](const AnswerArgs& given) {
        return given.answer ? then(given.answer == Answer::Yes) : exit();
    });
}

}  // namespace

// The empty exit goes with the kinds that have no Exit key. YesNoOrExit belongs to
// AskAnswerOrExit, which passes an action for it.
Next AskAnswer(const PromptText& prompt, Action<bool> then, AnswerKind kind) {
    return AskEither(prompt, kind, std::move(then), {});
}

Next AskAnswerOrExit(const PromptText& prompt, Action<bool> then, Action<> exit) {
    return AskEither(prompt, AnswerKind::YesNoOrExit, std::move(then), std::move(exit));
}

Next AskAnswerOrAll(const PromptText& prompt, Action<Answer> then) {
    prompt.Show();
    // A record that comes back without an answer counts as No, the choice that commits the caller
    // to least.
    return Ask(StateId::AnswerOrAll, AnswerArgs{},
               [then](const AnswerArgs& given) { return then(given.answer.value_or(Answer::No)); });
}

void RegisterAnswerStates() {
    RegisterState<AnswerState, AnswerArgs>(StateId::Answer);
    RegisterState<AnswerOrAllState, AnswerArgs>(StateId::AnswerOrAll);
}

}  // namespace zk
