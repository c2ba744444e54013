// Dimension style files: the drawing's dimension settings in an INI file of their own, to be taken to other drawings.
#pragma once

#include "base/files/file_path.h"
#include "base/result.h"
#include "engine/command.h"
#include "kernel/records/drawing.h"

namespace zk {

// Keys of other programs in an existing file survive. Sizes are written as on paper while the drawing gives them so.
Result<> WriteDimStyleFile(Drawing& drawing, const FilePath& name);

// The extension-line offsets as they stand after a read.
struct ExtensionOffsets {
    double first = 0;
    double second = 0;
};

// Takes every setting that the file holds; a missing key or a value that makes no sense leaves the setting as it is.
// Nothing, and no change, when the file does not exist.
Result<std::optional<ExtensionOffsets>> ReadDimStyleFile(Drawing& drawing, const FilePath& name);

// Asks for the name, in the dialog or from the keys that a macro has queued, and writes or reads the file. A name
// from the keys without a folder lies among the dimension styles, and gets their extension. A missing file is passed
// over in silence; one that cannot be read or written says so on the error line.
Next SaveDimStyleDialog(Action<> then = {});
Next LoadDimStyleDialog(Action<ExtensionOffsets> then = {});

}  // namespace zk
