// From a file, or from nothing, to an open drawing.
#pragma once

#include "fileio/document.h"

namespace zk {

// Neither shows anything. The drawing gets the name as its path.
Result<WorkingCopy> LoadDrawingIntoStore(const FilePath& source, const FilePath& name);
Result<WorkingCopy> CreateEmptyDrawing(const FilePath& name);

// The whole load, with its password, fix-ups and error box.
std::optional<WorkingCopy> LoadForEditing(const FilePath& source, const FilePath& name);

// Makes it an open drawing, and the current one. The lock may be null.
Drawing* ShowDocument(WorkingCopy copy, HeldFile::Owner lock, DocumentRole role = DocumentRole::Drawing);

}  // namespace zk
