// Asking for a plain number, a size or a text. None of these can be cancelled: Exit accepts what is showing.
#pragma once

#include <string>

#include "engine/prompts/ask_value.h"

namespace zk {

// The action that stores an answer: AskDistance(msg::Radius, radius, Into(radius)).
template <class T>
auto Into(T& setting) {
    return [&setting](T answer) { setting = std::move(answer); };
}

// Whether the error line explains the function keys, or keeps what the caller has written there.
enum class Hint : bool { No, Yes };

// The record of StateId::GetInteger and StateId::GetReal.
struct NumberArgs : ValueArgs {
    int maxLength = RealLength;  // of an integer
    Hint hint = Hint::Yes;
};

Next AskInteger(const PromptText& prompt, int offered, int maxLength, Action<int> then, Sign sign = Sign::Any,
                Hint hint = Hint::Yes);
Next AskReal(const PromptText& prompt, double offered, Action<double> then, Sign sign = Sign::Any,
             Hint hint = Hint::Yes);

// The record of StateId::GetTextSize. The size is always one in the drawing, whichever way it is typed.
enum class TypedSize : bool { InDrawing, OnPaper };
struct TextSizeArgs {
    PromptText prompt;
    double size = 0;
    TypedSize typed = TypedSize::InDrawing;
};

Next AskTextSize(const PromptText& prompt, double offered, TypedSize typed, Action<double> then);

// Only Enter and Exit end it. StateId::RepeatString takes StringArgs, and leaves the menu to its caller.
Next AskText(const PromptText& prompt, std::string offered, int maxLength, Action<std::string> then);

}  // namespace zk
