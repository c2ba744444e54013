// Reads a DXF file of any version from AC1009 to AC1032, ASCII or binary, into plain structs.
#pragma once

#include <functional>
#include <string_view>

#include "base/files/file_path.h"
#include "base/result.h"
#include "fileio/dxf/dxf_file.h"

namespace zk {

struct DxfReadOptions {
    // Told how far the reading has come, 0..1, now and then; false stops it, and what was read is kept.
    std::function<bool(double fraction)> keepGoing;
};

struct DxfReadResult {
    DxfInFile file;
    bool stopped = false;  // by keepGoing: the file holds what came before
};

// The bytes must be the whole file. A malformed file gives an Error that names its line.
Result<DxfReadResult> ReadDxf(std::string_view bytes, const DxfReadOptions& options = {});

// The same for a file by its name.
Result<DxfReadResult> ReadDxfFile(const FilePath& name, const DxfReadOptions& options = {});

// The unit that a comment of our own writer names ("Lengths in feet"), if it speaks of units or lengths.
std::optional<DxfInUnit> UnitOfComment(std::string_view comment);

}  // namespace zk
