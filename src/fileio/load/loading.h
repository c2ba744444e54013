// From a file, or from nothing, to an open drawing.
#pragma once

#include "fileio/document.h"
#include "fileio/load/fixups.h"

namespace zk {

// Neither shows anything. The drawing gets the name as its path. The working file of a loaded drawing may still be
// being filled when it returns (WorkingCopy::firstWrite).
Result<WorkingCopy> LoadDrawingIntoStore(const FilePath& source, const FilePath& name);
Result<WorkingCopy> CreateEmptyDrawing(const FilePath& name);

// Whether a load fails when the working file cannot be filled, or leaves that to the first flush, which writes the
// drawing there again.
enum class FillCheck { AtFlush, AtLoad };

// The whole load, with its password, fix-ups and error box.
std::optional<WorkingCopy> LoadForEditing(const FilePath& source, const FilePath& name,
                                          FillCheck check = FillCheck::AtFlush);

// The same for a run that nobody attends, as a batch run, which logs what the user would have been told: it shows and
// asks nothing. A drawing with a password is refused, and what the boxes of its fix-ups would have said comes back
// with the drawing.
struct UnattendedCopy {
    WorkingCopy copy;
    LoadWarnings warnings;
};
enum class UnattendedRefusal { Unreadable, Password };
Result<UnattendedCopy, UnattendedRefusal> LoadUnattended(const FilePath& source, const FilePath& name);

// Makes it an open drawing, and the current one. The lock may be null.
Drawing* ShowDocument(WorkingCopy copy, HeldFile::Owner lock, DocumentRole role = DocumentRole::Drawing);

}  // namespace zk
