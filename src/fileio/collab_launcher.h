// The outside collaboration program, which takes a drawing, a shaded image or a plot file into a shared session. It is
// found by the folder that its installation names; it has none on this system, so the commands that would start it
// are never offered.
#pragma once

#include <optional>

#include "base/files/file_path.h"

namespace zk {

// The installation folder ("ProductHome"), when the program is installed.
std::optional<FilePath> CollabProductHome();

// The program in an installation folder.
FilePath CollabProgramFile(const FilePath& productHome);

// Installed, and its program is there.
bool CollabProgramAvailable();

// Starts it with the file, and does not wait. Nothing is said when it cannot be started: it is offered only when it
// is available.
void LaunchCollabProgram(const FilePath& file);
// The same with the program of that installation folder. False when it could not be started.
bool LaunchCollabProgram(const FilePath& productHome, const FilePath& file);

}  // namespace zk
