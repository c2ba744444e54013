// The prompt for a value that is typed, or added up from presets on the function keys.
#pragma once

#include <span>

#include "engine/input/key_buffer.h"
#include "engine/prompts/ask_value.h"

namespace zk {

class CalculatorState : public Command {
protected:
    static constexpr std::size_t MostPresets = 17;

    // `typing` is the state that reads what is typed, and `offer` its record.
    CalculatorState(const PromptText& prompt, StateId typing, TypedValueArgs offer);

    Next Prompt() override;

    // The presets, and the keys that subtract, clear and accept.
    virtual Menu Keys();
    virtual std::span<const double> Presets() const = 0;
    virtual std::string Caption(double preset) const = 0;
    // What becomes of a sum; nothing refuses it.
    virtual std::optional<double> Checked(double sum) const { return sum; }
    // Hands the value to the caller.
    virtual void Accept(double value) = 0;
    // Tells the caller that Escape closed the field.
    virtual void Dismiss() = 0;

    Next Finish();
    void SetValue(double value) { typed_.value = value; }

private:
    std::optional<Next> OnKey(const Menu& keys, Key key);
    void Add(double preset);

    const PromptText prompt_;
    const StateId typing_;
    TypedValueArgs typed_;
    bool subtracting_ = false;
    bool newSum_ = true;  // the next preset replaces the value
    const MacroComment comment_;
};

}  // namespace zk
