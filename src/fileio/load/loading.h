// From a file, or from nothing, to an open drawing.
#pragma once

#include "fileio/document.h"

namespace zk {

// Neither shows anything. The drawing gets the name as its path. The working file of a loaded drawing may still be
// being filled when it returns (WorkingCopy::firstWrite).
Result<WorkingCopy> LoadDrawingIntoStore(const FilePath& source, const FilePath& name);
Result<WorkingCopy> CreateEmptyDrawing(const FilePath& name);

// Whether a load fails when the working file cannot be filled, or leaves that to the first flush, which writes the
// drawing there again.
enum class FillCheck { AtFlush, AtLoad };

// Whether a load that fails says so in a box, or leaves that to its caller, as a batch run does in its log.
enum class FailureBox : bool { No, Yes };

// The whole load, with its password, fix-ups and error box.
std::optional<WorkingCopy> LoadForEditing(const FilePath& source, const FilePath& name,
                                          FillCheck check = FillCheck::AtFlush, FailureBox box = FailureBox::Yes);

// Makes it an open drawing, and the current one. The lock may be null.
Drawing* ShowDocument(WorkingCopy copy, HeldFile::Owner lock, DocumentRole role = DocumentRole::Drawing);

}  // namespace zk
