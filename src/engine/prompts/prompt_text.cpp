/*
 * Writes a prompt to the message line, unless a menu is being read.
 */
#include "engine/prompts/prompt_text.h"

#include "base/text/lines.h"
#include "engine/menu/menu_reading.h"

namespace zk {

void PromptText::Show() const {
    if (MenuReading::Active()) return;
    if (const auto* message = std::get_if<Msg>(&text_)) wrtmsgi(*message);
    if (const auto* text = std::get_if<std::string>(&text_)) wrtmsg(*text);
}

// An empty prompt captures the line's present text, so call this before anything overwrites it.
PromptText PromptText::Kept() const {
    return std::holds_alternative<std::monostate>(text_) ? PromptText(GetMsgLineText()) : *this;
}

}  // namespace zk
