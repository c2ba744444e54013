// The older form of the library: one text file, whose definitions are known by their place in it.
//
//     >Fence ; "*" in place of ">" turns end correction off
//     2.5              the spacing, in feet
//     0 75             a move: its angle, and its length in hundredths of the spacing
//     0 -25            a length not above 0 is a gap
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/bits.h"
#include "base/files/file_path.h"
#include "base/result.h"
#include "kernel/model/linetypes/line_desc.h"
#include "kernel/records/drawing.h"

namespace zk {

FilePath DefaultOldLineTypeFile();

// The definitions that have segments, each with its slot and with a name that is unique and fit for a file.
std::vector<line_desc> ParseOldLineTypes(std::string_view text);

struct OldLineTypeImport {
    FilePath file;                 // empty for the default one, which is converted only once
    bool convert = false;          // writes each definition to the library
    Drawing* drawing = nullptr;    // gets those whose slots it has free
    std::optional<Set256> wanted;  // the slots wanted, if not all
};

// After the first conversion, the user is asked before a library file is replaced.
Result<> ImportOldLineTypeFile(const OldLineTypeImport& request);

}  // namespace zk
