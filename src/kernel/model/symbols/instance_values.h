// The attribute texts of a symbol are named fields, and each reference to the symbol keeps its own values for them in
// a value block: for each, a marker with the field's number, the characters, and a NUL.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/model/search/mode.h"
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

// As the user is asked for one reference: with its own value, and the tag in place of a blank prompt. Empty unless
// the two are an attribute text and a symbol reference.
AttTexts ReadAttTexts(const TEntityRec& attributeText, const TEntityRec& reference);

// One reference in a report.
struct InstanceValues {
    std::string symbol;
    std::vector<std::string> lines;  // a tag, its value, the next tag, and so on

    bool operator==(const InstanceValues&) const = default;
};

// Nothing when the symbol cannot be read.
std::optional<InstanceValues> ReadInstanceValues(const TEntityRec& reference);

enum class WithLayer : bool { No, Yes };

// Every reference among the mode's entities. The name of its layer is the last line of one that has any.
std::vector<InstanceValues> CollectSymbolAttribTree(TModeRec mode, WithLayer withLayer);

}  // namespace zk
