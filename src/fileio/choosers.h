// What the file dialogs of drawings offer, and which of their answers are accepted.
#pragma once

#include <optional>

#include "fileio/document.h"
#include "fileio/hooks.h"
#include "fileio/opening.h"
#include "fileio/ui/prompts.h"

namespace zk {

// The folder is remembered for the next time.
FileChoice ChooseDrawings(OpenIntent intent, const FilePath& startFolder = {});

struct SaveTarget {
    FilePath name;
    SaveKind kind;
};

// Asks until the name, with its final extension, is neither open nor locked, and is free or may be replaced.
// The dialog of a drawing starts beside it.
std::optional<SaveTarget> AskSaveAsName(const Document& document);

}  // namespace zk
