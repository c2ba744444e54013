// Typing an integer, a real, a distance or an angle over its present value. Only the notation differs.
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/units/distance_entry.h"
#include "base/units/typed_values.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_value.h"
#include "engine/values/expression_context.h"
#include "engine/values/messages.h"
#include "engine/values/states.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Passed to the prompt as the length limit for a notation that sets none of its own, which here is
// every one but the real.
constexpr int LongestText = 80;

// The four kinds of value differ in these members alone; TypedValueState runs the same steps for
// each. A reader that returns nothing leaves the present value as it is.
struct Notation {
    using Reader = std::function<std::optional<double>(std::string_view)>;

    std::function<std::string(double)> write;
    Reader read;            // after Enter: a plain value or an expression
    Reader readUnfinished;  // after any other key
    Msg refused;            // for a plain text that read cannot read
    int textLength = LongestText;
};

// The value is rounded for display only: 2.6 is offered as 3. After a key other than Enter, a text
// that cannot be read counts as 0, so the old value is lost then, unlike in the other notations.
Notation IntegerNotation(const TypedValueArgs& args) {
    return {[](double value) { return cvintst(std::llrint(value)); },
            [&args](std::string_view text) { return Str2ParserInteger(text, args.maxLength, ExprContextOf()); },
            [](std::string_view text) { return ParseInt(text).value_or(0); }, msg::NotANumber};
}

Notation RealNotation(const TypedValueArgs& args) {
    return {cvrllst, [&args](std::string_view text) { return Str2ParserReal(text, args.maxLength, ExprContextOf()); },
            ParseReal, msg::NotANumber, args.maxLength};
}

Notation DistanceNotation(const TypedValueArgs&) {
    // Copied when the state is made, so the offered text and the reading of an unfinished one keep
    // to one format for as long as the state lives.
    const DistanceFormat format = CurrentDrawing().Vars().units.distance;
    return {[format](double value) { return tostr(value, format); },
            [](std::string_view text) { return Str2ParserDis(text, ExprContextOf()); },
            [format](std::string_view text) { return ReadTypedDistance(text, format.unitSystem); }, msg::NotADistance};
}

Notation AngleNotation(const TypedValueArgs& args) {
    UnitFormats formats = CurrentDrawing().Vars().units;
    ExprContext context = ExprContextOf();
    // A style given by the caller overrides the drawing's in both places at once. If only one were
    // set, an angle would be shown in one style and read back in another.
    formats.angle.style = context.angleStyle = args.angleStyle.value_or(formats.angle.style);
    return {[formats, &args](double value) { return ang2str(value, args.angleKind, formats); },
            [context, &args](std::string_view text) { return Str2ParserAng(text, args.angleKind, context); },
            [](std::string_view) { return std::optional<double>(); }, msg::NotAnAngle};
}

// Asks with the present value as text and works on the answer in Take, which either ends the state
// or returns nothing to have the question put again. The result goes straight into the caller's
// args, which must therefore outlive the state.
class TypedValueState final : public Command {
public:
    TypedValueState(TypedValueArgs& args, Notation notation) : args_(args), notation_(std::move(notation)) {}

private:
    Next Prompt() override {
        // The exchange empties the field, so a faulty expression is offered once; the prompt after
        // that falls back to the value unless another one fails.
        const std::string text = std::exchange(faultyExpression_, std::nullopt).value_or(ValueText());
        return Ask(StateId::GetString, StringArgs{text, notation_.textLength},
                   [this](const StringArgs& typed) { return Take(typed); });
    }

    // The result of an expression is shown once more, to be confirmed.
    std::optional<Next> Take(const StringArgs& typed) {
        // Stored before any return, so the caller learns the key even when Escape leaves the value
        // untouched.
        args_.endKey = typed.endKey;
        if (typed.endKey == Key::Escape) return Next::Return();
        // Reading the offered text back would cost the digits that it does not show.
        if (typed.text == ValueText()) return Next::Return();

        const bool entered = typed.endKey == Key::Enter;
        bool explained = false;  // a reader that says what is wrong, as with 75 minutes, is not overwritten
        // The reading has a scope of its own so that the observer is gone before the refusal below
        // is written, and sees only the lines of the reader.
        const auto value = [&] {
            const LineObserver reports(
                [&explained](const LineWrite& write) { explained |= write.line == TextLine::Error; });
            return (entered ? notation_.read : notation_.readUnfinished)(typed.text);
        }();
        // An expression's result is stored at once, because the next prompt takes its text from
        // args_.value.
        if (value) args_.value = *value;
        // Entering 2+3 as an integer stores 5 and asks again with 5 on offer; a second Enter then
        // matches the offered text and returns. A plain 5 returns at once, and a key other than
        // Enter returns whatever was read.
        if (!entered || (value && !IsExpression(typed.text))) return Next::Return();
        if (!value && IsExpression(typed.text)) faultyExpression_ = typed.text;
        if (!value && !IsExpression(typed.text) && !explained) wrterri(notation_.refused);
        return std::nullopt;
    }

    std::string ValueText() const { return notation_.write(args_.value); }

    TypedValueArgs& args_;
    const Notation notation_;
    std::optional<std::string> faultyExpression_;  // offered for correction
    const MacroComment comment_;
};

void RegisterTyping(StateId id, Notation (*notationFor)(const TypedValueArgs&)) {
    RegisterState(id, [notationFor](const std::any& record) {
        // The record must hold a plain TypedValueArgs pointer that is not null: any other type
        // makes the cast throw. The notation is built anew for each state, so it takes up the
        // units in force at that time.
        TypedValueArgs& args = *std::any_cast<TypedValueArgs*>(record);
        return std::make_unique<TypedValueState>(args, notationFor(args));
    });
}

}  // namespace

void RegisterTypingStates() {
    RegisterTyping(StateId::TypeInteger, IntegerNotation);
    RegisterTyping(StateId::TypeReal, RealNotation);
    RegisterTyping(StateId::TypeDistance, DistanceNotation);
    RegisterTyping(StateId::TypeAngle, AngleNotation);
}

}  // namespace zk
