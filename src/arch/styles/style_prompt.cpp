/*
 * Offers the fields of one entity style on function keys and ends once one of them has been
 * answered. Each key's action puts a question that starts from the present value; its callback
 * writes the answer into the style and returns through Changed, which sets the flag in the
 * arguments. A key outside the menu returns without setting it.
 */
#include "arch/styles/style_prompt.h"

#include "arch/styles/messages.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_colour.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_style.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/messages.h"
#include "text/linetypes/line_styles.h"
#include "text/messages.h"

namespace zk {
namespace {

constexpr int WeightDigits = 3;

}  // namespace

// The whole block is replaced, so the colour has to be set after the defaults.
void InitStyleBlock(TEntityStyleRec& style, int colour) {
    style = InitEntityStyle();
    style.colour = colour;
}

Next StylePromptState::Prompt() {
    // The callbacks may run after Prompt has returned. They capture what this reference refers to,
    // which lives in args_; with a local copy here the answers would be lost.
    TEntityStyleRec& style = args_.style;
    Menu menu;
    menu.Act(Key::F1, lbl::LineType, [this] { return AskLineType(); })
        .Act(Key::F2, lbl::LineWeight,
             [this, &style] {
                 wrtlvli(lbl::LineWeight);
                 return AskInteger(msg::EnterLineWeight, style.weight, WeightDigits, [this, &style](int weight) {
                     style.weight = weight;
                     return Changed();
                 });
             })
        .Act(Key::F3, lbl::ByColour,
             [this, &style] {
                 return AskColour(msg::ChooseLineColour, style.colour, [this, &style](int colour) {
                     style.colour = colour;
                     return Changed();
                 });
             })
        .Act(Key::F4, lbl::LineSpacing,
             [this, &style] {
                 wrtlvli(lbl::LineSpacing);
                 return AskDistance(msg::EnterSpacing, style.spacing, [this, &style](double spacing) {
                     style.spacing = spacing;
                     return Changed();
                 });
             })
        .Act(Key::F5, lbl::ShowOvershoot,
             [this, &style] {
                 wrtlvli(lbl::ShowOvershoot);
                 return AskDistance(msg::Overshoot, style.overshoot, [this, &style](double overshoot) {
                     style.overshoot = overshoot;
                     return Changed();
                 });
             })
        .Act(Key::F6, lbl::PenStyle, [this] { return AskPenStyle(); })
        .Act(Key::F7, lbl::PenSpacing,
             [this, &style] {
                 wrtlvli(lbl::LineSpacing);
                 return AskDistance(msg::EnterPenSpacing, style.penFactor, [this, &style](double factor) {
                     style.penFactor = factor;
                     return Changed();
                 });
             })
        .Exit()
        .Otherwise([](Key) { return Next::Return(); });
    // Comes last, so the caller gets a menu that already holds the state's own keys.
    if (args_.callerKeys) args_.callerKeys(menu);
    // A click changes nothing, and the keys stay.
    return AskPoint(menu, msg::ChooseLineType, [](Point) {});
}

// The flag is set for any answer, even one equal to the old value, as nothing is compared.
Next StylePromptState::Changed() {
    args_.changed = true;
    return Next::Return();
}

// The style is not touched until an answer comes without a key, so asking again starts from the
// same line type.
Next StylePromptState::AskLineType() {
    const LineTypeNameArgs question{msg::ChooseLineType, args_.style.lineType};
    return Ask(StateId::LineTypeName, question, [this](const LineTypeNameArgs& answer) -> std::optional<Next> {
        // A key of the line-type page asks again.
        if (answer.key) return AskLineType();
        args_.style.lineType = answer.slot;
        return Changed();
    });
}

Next StylePromptState::AskPenStyle() {
    return Ask(StateId::PickPenStyle, PenStyleArgs{args_.style.penStyle}, [this](const PenStyleArgs& answer) {
        // The answer has to lie in 0 to 255: the cast keeps the low eight bits, and 256 would
        // become 0.
        args_.style.penStyle = static_cast<std::uint8_t>(answer.penStyle);
        return Changed();
    });
}

// Ties the id that EditEntityStyle asks for to this state and its argument type.
void RegisterStylePrompt() { RegisterState<StylePromptState, StylePromptArgs>(StateId::StylePrompt); }

}  // namespace zk
