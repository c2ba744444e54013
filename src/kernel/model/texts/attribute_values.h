// What an attribute text holds: its tag, prompt and default value in text blocks, and, inside a reference, the value
// that the reference keeps for it in its value block: for each field, a marker with the field's number, the characters,
// and a NUL.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

// A text block holds any bytes. A nil address is the empty text.
std::string ReadTextBlock(Drawing& drawing, lgl_addr block);
// Reuses the block, or makes one. False, with the text as it was, when the store is full.
[[nodiscard]] bool WriteTextBlock(Drawing& drawing, lgl_addr& block, std::string_view text);

// "~00A~" and a NUL.
std::string FormatAttValueMarker(int number);

// Without the blanks at its end. Nothing when the block has no entry of that number.
std::optional<std::string> GetInstanceAttValue(Drawing& drawing, int number, lgl_addr valueBlock);

enum class HiddenValues { Hide, Show };

// What an attribute text shows: its value inside a reference, and its tag elsewhere. Empty for other kinds.
std::string GetAttTextValue(const TEntityRec& ent, HiddenValues hidden = HiddenValues::Hide);

struct AttTexts {
    std::string tag;
    std::string prompt;
    std::string value;

    bool operator==(const AttTexts&) const = default;
};

// As they are defined, with the default value. Nothing for other kinds.
std::optional<AttTexts> AttTextStrings(const TEntityRec& ent);

}  // namespace zk
