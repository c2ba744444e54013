#include "fileio/collab_launcher.h"

#include "base/files/file_system.h"
#include "platform/process_runner.h"

namespace zk {

// Its installation is recorded only where that program runs, which is not this system.
std::optional<FilePath> CollabProductHome() { return std::nullopt; }

FilePath CollabProgramFile(const FilePath& productHome) { return ResolveName(productHome / "qo\\qo.exe"); }

bool CollabProgramAvailable() {
    const std::optional<FilePath> home = CollabProductHome();
    return home && FileExists(CollabProgramFile(*home));
}

void LaunchCollabProgram(const FilePath& file) {
    if (const std::optional<FilePath> home = CollabProductHome()) (void)LaunchCollabProgram(*home, file);
}

bool LaunchCollabProgram(const FilePath& productHome, const FilePath& file) {
    // Each is one argument, blanks and all.
    return StartDetached(CollabProgramFile(productHome), {"/dde", file.native()});
}

}  // namespace zk
