// Asking for a value that is typed, or added up from the presets on the function keys.
#pragma once

#include <optional>
#include <string>

#include "base/units/angle_text.h"
#include "engine/command.h"
#include "engine/prompts/prompt_text.h"

namespace zk {

enum class Sign : bool { Any, Dropped };

// The record of StateId::GetDistance.
struct ValueArgs {
    PromptText prompt;
    double value = 0;  // offered, and then the answer
    Sign sign = Sign::Any;
    bool dismissed = false;  // Escape closed the field, and there is no answer
};

// The record of StateId::GetAngle.
struct AngleArgs {
    PromptText prompt;
    double value = 0;
    AngleKind kind = AngleKind::Absolute;
    bool dismissed = false;
};

// Exit accepts the value that is showing. Escape closes the field without an answer: `then` is not called, and the
// caller resumes as it stood before the question.
Next AskDistance(const PromptText& prompt, double offered, Action<double> then, Sign sign = Sign::Any);
// A direction is typed from the drawing's base angle and in its sense. A turn is taken as it is typed.
Next AskAngle(const PromptText& prompt, double offered, Action<double> then);
Next AskTurn(const PromptText& prompt, double offered, Action<double> then);

// The record of StateId::GetString, which writes no prompt and shows no menu.
struct StringArgs {
    std::string text;  // offered, and then as it stood at the end
    int maxLength = 255;
    Key endKey = Key::Enter;
};

// A text that is ended with Enter goes to `then`. Any other key that ends it goes to the menu.
Next AskString(const Menu& menu, const PromptText& prompt, StringArgs offer, Action<std::string> then);

inline constexpr int RealLength = 15;  // in characters

// The record of StateId::TypeInteger, TypeReal, TypeDistance and TypeAngle, which likewise leave prompt and menu to
// their caller.
struct TypedValueArgs {
    double value = 0;
    int maxLength = RealLength;  // of an integer or a real
    Key endKey = Key::Enter;     // Escape leaves the value as it was offered
    AngleKind angleKind = AngleKind::Absolute;
    std::optional<AngleStyle> angleStyle;  // in place of the drawing's
};

}  // namespace zk
