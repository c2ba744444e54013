#include "macro/api/saved_vars.h"

#include "kernel/records/drawing.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"

namespace zk::api {

VarsImage& LibraryVarsImage() {
    static VarsImage image;
    return image;
}

LibraryCallVars::LibraryCallVars() {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing) return;
    PackVarsImage(drawing->Vars(), LibraryVarsImage());
    before_ = LibraryVarsImage();
    copied_ = true;
}

// Only what the library changed is read back, so that a call that wrote nothing leaves every variable exactly as it
// was. The drawing may have closed during the call; then there is nothing to read back into.
LibraryCallVars::~LibraryCallVars() {
    Drawing* drawing = FindCurrentDrawing();
    if (!copied_ || !drawing) return;
    const VarsImage& after = LibraryVarsImage();
    if (after.main == before_.main && after.second == before_.second) return;
    UnpackVarsImage(after, drawing->Vars());
}

namespace thunks {

void* PGSavevar() { return LibraryVarsImage().main.data(); }
void* PGSv() { return LibraryVarsImage().second.data(); }

}  // namespace thunks

}  // namespace zk::api
