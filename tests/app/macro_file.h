// Writes a test macro into the profile's macro folder and runs it through its key, as a user would.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "base/settings/paths.h"
#include "driver/driver.h"

namespace zk::test {

inline FilePath WriteMacro(std::string_view name, const std::string& file) {
    const FilePath path = GetPathDir(PathEntry::Macros, CreateFolder::Yes) / name;
    std::ofstream(path, std::ios::binary) << file;
    return path;
}

inline Driver& RunMacro(Driver& app, std::string_view name, const std::string& file) {
    return app.ChooseFile(WriteMacro(name, file)).Key("Shift+F9");
}

// A macro's short string: its length byte, then its characters.
inline std::string MacroString(std::string_view text) { return static_cast<char>(text.size()) + std::string(text); }

}  // namespace zk::test
