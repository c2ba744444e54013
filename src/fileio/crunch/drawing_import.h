// File > Import of a drawing of our own: its layers, views and sheets, as the user chooses them, into the current one.
#pragma once

#include "base/files/file_path.h"
#include "kernel/records/drawing.h"

namespace zk {

// The file is read into memory and never written. Reports on the error line; false when nothing came.
bool ImportOwnDrawing(Drawing& target, const FilePath& file);

}  // namespace zk
