// The file beside an open drawing that keeps others out, and tells them who has it.
#pragma once

#include "fileio/files/held_file.h"
#include "platform/boxes.h"

namespace zk {

// A drawing has one lock, under whatever links it is opened.
FilePath GetLockFileName(const FilePath& drawing);

Result<HeldFile::Owner> WriteLockFile(const FilePath& drawing);
inline bool IsLocked(const FilePath& drawing) { return HeldFile::IsHeld(GetLockFileName(drawing)); }

// Names the holder, above a question or an advice.
Button AskOpenLockedDrawing(const FilePath& drawing, Buttons buttons, std::optional<Msg> closing = {});

}  // namespace zk
