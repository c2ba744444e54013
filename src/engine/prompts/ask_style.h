// Asking for a line type or a font. The states that answer belong to the features that own those.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/command.h"
#include "engine/prompts/prompt_text.h"
#include "kernel/records/style.h"
#include "kernel/records/text_format.h"

namespace zk {

// The record of StateId::LineTypeName.
struct LineTypeNameArgs {
    PromptText prompt;
    int slot = 1;                 // offered, and then the answer
    int firstPageCount = 15;      // the keys beyond these keep the caller's labels
    std::optional<Key> key = {};  // what ended the question, unless a line type did
    // The caller's, on the first page beside the line types; pressing one ends the question. Exit always does.
    std::vector<std::pair<Key, Label>> ownKeys = {};
    int page = 0;  // of the list, kept for the next question
};

// The record of StateId::StylePrompt, which changes one field of a style at a time.
struct StylePromptArgs {
    TEntityStyleRec& style;
    bool changed = false;  // the answer: a field was given a value, so the caller shows its own menu again
    // Rows of the caller's beside the fields, which keep the question open.
    std::function<void(Menu&)> callerKeys = {};
};

// The record of StateId::FontName.
struct FontNameArgs {
    std::string name;  // offered, and then the answer
    FontKind kind = FontKind::Shx;
};

}  // namespace zk
