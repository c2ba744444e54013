// Page 0 of a drawing, layer-set or symbol file, and the blobs that continue it.
#pragma once

#include "kernel/model/header/file_version.h"
#include "kernel/records/drawing.h"

namespace zk {

// Fills the drawing's variables, chain heads and tables from its store, which is enough to look into a drawing.
// After an error the drawing is as it was.
HeaderResult ReadHeaderPage(Drawing& drawing);
// The same for a drawing that will be worked on: its system attributes are mended, and its scales fit this screen.
HeaderResult LoadDrawingVars(Drawing& drawing);

// Brings the header up to date in the form of the store's file kind; it reaches the file with the next flush. False
// when the store is full.
[[nodiscard]] bool PutHeaderVars(Drawing& drawing);
// The same for a file that is being saved, which first gets the system attributes that belong to its header.
[[nodiscard]] bool SaveDrawingVars(Drawing& drawing);

}  // namespace zk
