// The DWG files that the tests read, written by other programs, and the DXF files that the DWG reader makes of them.
#pragma once

#include <filesystem>

namespace zk {

// The folder of the files, found from the test program upwards, whichever build folder holds it.
inline std::filesystem::path DwgSampleFolder() {
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe");
    for (; at.has_relative_path(); at = at.parent_path())
        if (std::filesystem::exists(at / "tests/fileio/dwg/files")) return at / "tests/fileio/dwg/files";
    return {};
}

// One of each release, by its name without the extension.
inline constexpr const char* DwgSamples[] = {"r2000-entities-3d", "r2004-hatch", "r2007-arc", "r2018-arc"};

}  // namespace zk
