// Writing a layer to a layer file and reading one into the current layer.
#pragma once

#include "base/files/file_path.h"
#include "kernel/model/symbols/file_header.h"
#include "kernel/model/symbols/layer_file_reading.h"
#include "kernel/records/address.h"

namespace zk {

// The record of StateId::WriteGivenLayerFile; `outcome` is the answer.
struct WriteGivenLayerFileArgs {
    lgl_addr layer;
    FilePath name;
    WriteOutcome outcome = WriteOutcome::Written;
    bool withSettings = true;  // false when the file was written without the drawing's settings, and the line says so
};

// The record of StateId::ReadGivenLayerFile, which reads into the current layer.
struct ReadGivenLayerFileArgs {
    FilePath name;
    bool replace = false;  // the layer is emptied first
    LayerReadOutcome outcome = LayerReadOutcome::Read;
};

// The record of StateId::ViewGivenLayerFile, which shows a layer file in the view without reading it into the
// drawing, and returns at once.
struct ViewGivenLayerFileArgs {
    FilePath name;
    bool fit = false;         // the view is fitted to what the file holds, and put back afterwards
    bool clear = false;       // the view is cleared first
    double percentage = 100;  // 1 to 100: how much of the fitted view the file fills; below 1, all of it
};

void RegisterLayerFiles();

}  // namespace zk
