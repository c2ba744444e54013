// What a question puts on the message line.
#pragma once

#include <string>
#include <variant>

#include "base/message.h"

namespace zk {

class PromptText {
public:
    PromptText() = default;  // leaves the line as it is
    PromptText(Msg message) : text_(message) {}
    PromptText(std::string text) : text_(std::move(text)) {}

    void Show() const;

    // The same prompt for a state that shows it again after other messages.
    [[nodiscard]] PromptText Kept() const;

private:
    std::variant<std::monostate, Msg, std::string> text_;
};

}  // namespace zk
