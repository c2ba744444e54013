// A drawing is edited in a private copy. Its own file is only read when it is opened, and replaced when it is saved.
#pragma once

#include "fileio/files/held_file.h"
#include "kernel/store/store.h"

namespace zk {

// An empty file in the swap folder, named after the drawing, and numbered if that name is in use or the source's.
Result<HeldFile::Owner> CreateWorkingFile(const FilePath& drawing, const FilePath& source = {});

// From a drawing file in either form.
Result<> FillWorkingFile(const FilePath& source, File& working);

// Replaces the target, in the form that the settings ask for. At every moment it is the whole old file or the whole
// new one, and the backup is touched only when the new one is on the disk.
enum class KeepBackup : bool { No, Yes };
Result<> WriteDrawingFile(const File& working, FileKind kind, const FilePath& target, KeepBackup backup);

}  // namespace zk
