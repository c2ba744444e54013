// Importing a DWG or DXF file into a drawing: settings, assignments, reading, conversion and the refresh after it.
#pragma once

#include "base/files/file_path.h"
#include "fileio/import/import_settings.h"
#include "kernel/model/extents/drawing_extents.h"

namespace zk {

class Drawing;

enum class ImportOutcome {
    Imported,   // the file was read whole, or as far as the user let it
    Failed,     // nothing was imported, and the error line says why
    Cancelled,  // by the user, before anything was read
};

struct ImportRequest {
    bool topLevel = true;     // not a drawing that a reference of another import names
    bool interactive = true;  // the assignment dialog may be shown, when the settings ask for it
};

// Imports into the drawing as one step to undo. Every outcome but Imported leaves the drawing as it was.
ImportOutcome ImportDwgDxfFile(Drawing& drawing, const FilePath& file, ImportRequest request = {});

// For the open hook: true when the file was imported.
bool ImportDrawingFile(Drawing& drawing, const FilePath& file);

// Reads a DWG or DXF file that a reference shows into a drawing that no window shows, as File > Open reads it but
// without asking anything. The references that the file names in turn are not converted.
bool ImportForReference(Drawing& drawing, const FilePath& file);

// Draws the drawing afresh after an import, measures it, moves it to the origin when asked, and shows all of it.
// With Recompute::No, the extents are measured only where an edit may have left them too wide.
// A drawing's slot: an import brought symbols that stood for references to the drawing's own file.
struct SelfReferenceOffer {
    bool pending = false;
};

// Once the imported drawing is shown, asks to save it under a name, so that such symbols become references to its
// file again. Saving puts another drawing in its place, which is returned.
Drawing& OfferSelfReferences(Drawing& drawing);

void RefreshAfterImport(Drawing& drawing, bool moveToOrigin, Recompute recompute = Recompute::Yes);

}  // namespace zk
