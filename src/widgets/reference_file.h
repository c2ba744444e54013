// Choosing the file that a command places as a reference: a drawing, a spreadsheet or a model.
#pragma once

#include <optional>

#include "base/files/file_path.h"

namespace zk {

enum class InsertedFile { Reference, Spreadsheet, SketchUp };

// The folder is remembered for the next time. Nothing when the user cancels.
std::optional<FilePath> ChooseFileForState(InsertedFile kind);

}  // namespace zk
