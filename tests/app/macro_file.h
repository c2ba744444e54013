// Writes a test macro into the profile's macro folder and runs it through its key, as a user would.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "base/files/profile.h"
#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "driver/driver.h"
#include "macro/assembler.h"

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

// A test macro that leaves what it finds as keys of an INI file, where the test reads them afterwards.
struct IniMacro {
    static constexpr MacroAddr File = 0x1000, Section = 0x1100;
    static constexpr MacroAddr KeyNames = 0x2000, KeyStride = 0x40;  // room for 32 keys

    std::string file = MacroFile(Code{});
    Code code;
    int keys = 0;
    FilePath ini;

    // A bare name lies in the profile.
    explicit IniMacro(const FilePath& iniName) : ini(iniName.has_parent_path() ? iniName : GetExeDir() / iniName) {
        Lay(File, iniName.string());
        Lay(Section, "Macro");
    }
    void Lay(MacroAddr at, std::string_view text) { file = WithData(file, at, MacroString(text)); }
    MacroAddr Key(std::string_view name) {
        const MacroAddr at = KeyNames + KeyStride * static_cast<MacroAddr>(keys++);
        Lay(at, name);
        return at;
    }
    Code Where(MacroAddr key) const { return Addr(File) + Addr(Section) + Addr(key); }

    // The string variable, or the integer that the code pushes, under the key.
    void RecordText(std::string_view key, MacroAddr variable) {
        code = code + Where(Key(key)) + Addr(variable) + Op(223, 112);
    }
    void RecordInt(std::string_view key, const Code& pushed) { code = code + Where(Key(key)) + pushed + Op(223, 116); }

    std::string Build() const { return WithData(file, CodeStart, (code + End()).bytes); }
    TZKIniFile Written() const { return *TZKIniFile::Load(ini); }
};

}  // namespace zk::test
