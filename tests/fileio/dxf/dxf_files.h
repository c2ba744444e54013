// The DXF files that the tests read, written by an independent DXF library (see make_files.py).
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zk {

// The folder of the files, found from the test program upwards, whichever build folder holds it.
inline std::filesystem::path DxfTestFolder() {
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe");
    for (; at.has_relative_path(); at = at.parent_path())
        if (std::filesystem::exists(at / "tests/fileio/dxf/files")) return at / "tests/fileio/dxf/files";
    return {};
}

inline std::string DxfTestFile(std::string_view name) {
    std::ifstream in(DxfTestFolder() / name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace zk
