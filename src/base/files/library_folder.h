// A folder that holds one file for each named thing, such as a line type or a hatch pattern.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"

namespace zk {

struct NameListOptions {
    bool sorted = false;
    bool withFiles = false;  // the library's names come before the drawing's
};

struct LibraryFolder {
    FilePath folder;
    std::string extension;  // with its dot

    // Always in the folder itself: a name may come from a drawing, and be anything.
    FilePath FileOf(std::string_view name) const;
    std::vector<std::string> Names() const;
};

// Keeps the first of the names that differ only in case.
std::vector<std::string> DistinctNames(std::vector<std::string> names, bool sorted);

}  // namespace zk
