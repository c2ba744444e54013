// The numbered copies that keep a drawing as it was at the end of its last few sessions.
#pragma once

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

// Adds the saved drawing as the newest, if the user has asked for copies. The oldest goes once that is on the disk.
Result<> RotateSessionCopies(const FilePath& drawing);

// Whether drawings are saved with a picture beside them.
bool PreviewsWanted();

}  // namespace zk
