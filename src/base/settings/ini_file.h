// An INI file in memory. Order, case, comments and line ends are kept; sections and keys are found in any case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

class TZKIniFile {
public:
    TZKIniFile() = default;
    static TZKIniFile Parse(std::string_view text);
    // A missing file is an empty one. One that cannot be read is an error, lest it be saved over.
    static Result<TZKIniFile> Load(const FilePath& name);

    std::string Text() const;
    Result<> Save(const FilePath& name) const;

    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;
    bool HasSection(std::string_view section) const;

    // The first value of a key, without the blanks and the quotes around it. Valid until the next change.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    // The entries of a section in file order, a key as often as it is written, each value as Find gives it: for a
    // reader that looks many keys up in one section, which Find would look for again each time.
    struct Entry {
        std::string key;
        std::string_view value;  // valid until the next change
    };
    std::vector<Entry> Entries(std::string_view section) const;

    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback = "") const;
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;  // also $FF and 0xFF
    double ReadFloat(std::string_view section, std::string_view key, double fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;  // as "1" and "0"

    // Line breaks become blanks, so no text can add a key.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteFloat(std::string_view section, std::string_view key, double value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    void DeleteKey(std::string_view section, std::string_view key);
    void EraseSection(std::string_view section);

private:
    struct Line {
        explicit Line(std::string_view written);

        std::string text;
        std::string key;  // empty unless the line is an entry
        std::string value;
    };
    struct Section {
        std::string name;
        std::string heading;
        std::vector<Line> lines;
    };

    Section& FindOrAddSection(std::string_view name);

    std::string byteOrderMark_;
    std::vector<Line> preamble_;
    std::vector<Section> sections_;
    std::string_view lineEnd_ = "\r\n";
};

// Booleans written as words. Only "TRUE", in any case, is true; an empty text gives the fallback.
std::string_view BoolToIniStr(bool value);
bool IniStrToBool(std::string_view text, bool fallback);
bool IniReadBoolText(const TZKIniFile& ini, std::string_view section, std::string_view key, bool fallback);

// These leave the variable alone when the key is missing or makes no sense.
void IniReadIntVar(const TZKIniFile& ini, std::string_view section, std::string_view key, int& variable);
void IniReadBoolVar(const TZKIniFile& ini, std::string_view section, std::string_view key, bool& variable);
void IniReadFloatVar(const TZKIniFile& ini, std::string_view section, std::string_view key, double& variable);

}  // namespace zk
