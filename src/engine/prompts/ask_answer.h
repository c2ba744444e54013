// Questions with two answers, given with a function key or with the first letter of its caption.
#pragma once

#include <optional>

#include "engine/command.h"
#include "engine/prompts/prompt_text.h"

namespace zk {

// Macros know these by number.
enum class AnswerKind { YesNo, EnableDisable, TrueFalse, YesNoOrExit };
enum class Answer { No, Yes, All };

// The record of StateId::Answer and StateId::AnswerOrAll.
struct AnswerArgs {
    AnswerKind kind = AnswerKind::YesNo;
    std::optional<Answer> answer;  // nothing after Exit
};

// True is the first of the two answers.
Next AskAnswer(const PromptText& prompt, Action<bool> then, AnswerKind kind = AnswerKind::YesNo);
Next AskAnswerOrExit(const PromptText& prompt, Action<bool> then, Action<> exit = Next::Return);
Next AskAnswerOrAll(const PromptText& prompt, Action<Answer> then);

}  // namespace zk
