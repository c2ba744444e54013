// Whole drawings: making one, opening one, and bringing its file up to date. Database errors met on the way come back
// as results, unshown.
#pragma once

#include <memory>

#include "base/result.h"
#include "kernel/records/drawing.h"
#include "kernel/store/page_file.h"
#include "kernel/vars/start_values.h"

namespace zk {

// A drawing with the default settings and one layer, which is current. Its journal has not been started.
Result<std::unique_ptr<Drawing>> NewDrawing(std::unique_ptr<PageFile> file = MemoryStoreFile(),
                                            WindowPixels window = {}, Presets presets = Presets::Kept);

// The drawing in a file from OpenStoreFile, LoadStoreFile or MemoryStoreFile, which it goes on working in.
Result<std::unique_ptr<Drawing>> OpenDrawing(std::unique_ptr<PageFile> file);

// Writes the header page and every changed page, so that the store's file can be copied or opened.
Result<> UpdateDrawingFile(Drawing& drawing);

}  // namespace zk
