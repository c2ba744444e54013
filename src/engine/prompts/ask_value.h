// Asking for a value that is typed, or added up from the presets on the function keys.
#pragma once

#include <string>

#include "engine/command.h"
#include "engine/prompts/prompt_text.h"

namespace zk {

enum class Sign : bool { Any, Dropped };

// The record of StateId::GetDistance and StateId::GetAngle.
struct ValueArgs {
    PromptText prompt;
    double value = 0;  // offered, and then the answer
    Sign sign = Sign::Any;
};

// Neither can be cancelled: Exit accepts the value that is showing.
Next AskDistance(const PromptText& prompt, double offered, Action<double> then, Sign sign = Sign::Any);
Next AskAngle(const PromptText& prompt, double offered, Action<double> then, Sign sign = Sign::Any);

// The record of StateId::GetString, which writes no prompt and shows no menu.
struct StringArgs {
    std::string text;  // offered, and then as it stood at the end
    int maxLength = 255;
    Key endKey = Key::Enter;
};

// A text that is ended with Enter goes to `then`. Any other key that ends it goes to the menu.
Next AskString(const Menu& menu, const PromptText& prompt, StringArgs offer, Action<std::string> then);

// The record of StateId::TypeReal, TypeDistance and TypeAngle, which likewise leave prompt and menu to their caller.
struct TypedValueArgs {
    double value = 0;
    int maxLength = 15;
    Key endKey = Key::Enter;
};

}  // namespace zk
