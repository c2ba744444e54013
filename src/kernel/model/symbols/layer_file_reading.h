// Reading a layer file into a layer of a drawing.
#pragma once

#include <memory>

#include "base/files/file_path.h"
#include "base/message.h"
#include "base/result.h"
#include "kernel/model/symbols/file_header.h"
#include "kernel/records/address.h"
#include "kernel/records/drawing.h"

namespace zk {

// The numbers are the results that macros see.
enum class LayerReadOutcome {
    Read = 0,
    NotFound = 2,
    CopyFailed = -4,
    Unreadable = -5,  // also a file from before version 11; the error line says which
    Locked = -98,
};

struct LayerReadOptions {
    bool replace = false;  // the layer is emptied first
    bool redraw = true;
};

// A layer file read into memory and found whole, so that nothing is ever written to it. The error says why not.
struct LayerFile {
    LayerFileHeader header;
    std::unique_ptr<Drawing> drawing;
};
Result<LayerFile, Msg> OpenLayerFile(const FilePath& name);

// The layer becomes current, and takes the file's settings and attributes but keeps its name. Nothing is changed
// before the file has been found whole.
LayerReadOutcome LoadLayerFile(Drawing& drawing, const FilePath& name, lgl_addr layer, LayerReadOptions options = {});

}  // namespace zk
