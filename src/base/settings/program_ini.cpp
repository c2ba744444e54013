/*
 * Keeps one parsed copy of the program INI in memory, answers readers from it, and takes each
 * writer through rereading, editing, comparing and saving. The text last read from or written to
 * the file is kept beside the copy, and comparing with it decides both whether a reload replaces
 * the copy and whether an edit is saved. The typed functions at the end are thin layers over
 * ProgramIniFileOpen and EditProgramIni.
 */
#include "base/settings/program_ini.h"

#include <tuple>

#include "base/files/profile.h"
#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/text/lines.h"

namespace zk {
namespace {

class ProgramIni {
public:
    // An empty install folder is the profile itself, wherever it has been copied to, so none is stored.
    ProgramIni() { std::ignore = Reload(); }

    const TZKIniFile& Content() const { return content_; }

    Result<> Reload() {
        auto stored = TZKIniFile::Load(GetZdrkwinIniFileName());
        if (!stored) return stored.error();
        // An untouched file is not taken over: memory may hold changes that could not be saved yet.
        if (std::string text = stored->Text(); text != storedText_) {
            // After a failed save the file still matches storedText_, so the unsaved change in
            // content_ survives this reload. A file that did change replaces the whole of
            // content_.
            content_ = std::move(*stored);
            storedText_ = std::move(text);
        }
        return {};
    }

    Result<> Edit(FunctionRef<void(TZKIniFile&)> edit) {
        const Result<> reloaded = Reload();
        // The edit is made even when the reload failed, so that it holds in memory, but the unread
        // file is then not overwritten.
        edit(content_);
        if (!reloaded) return reloaded;

        std::string text = content_.Text();
        // Compared with the file's text, not with the text before this edit, so a change left over
        // from a failed save goes out with the next edit.
        if (text == storedText_) return {};
        const Result<> saved = content_.Save(GetZdrkwinIniFileName());
        // Set only after success, or the next Edit would take the change for stored and not try
        // again.
        if (saved) storedText_ = std::move(text);
        return saved;
    }

private:
    TZKIniFile content_;
    std::string storedText_;
};

ProgramIni& Cached() {
    static ProfileCache<ProgramIni> ini;
    return ini.Get();
}

}  // namespace

FilePath GetZdrkwinIniFileName() { return GetExeDir() / "zdrkkv.Ini"; }

const TZKIniFile& ProgramIniFileOpen() { return Cached().Content(); }

void EditProgramIni(FunctionRef<void(TZKIniFile&)> edit) {
    if (const Result<> saved = Cached().Edit(edit); !saved) wrterr(GetMsg(msg::SettingsNotSaved) + saved.error().text);
}

void ReloadProgramIni() {
    if (const Result<> reloaded = Cached().Reload(); !reloaded) wrterr(reloaded.error().text);
}

std::string Read_Ini_String(std::string_view section, std::string_view key, std::string_view fallback) {
    // The result is a copy, so a caller may keep it across later edits.
    const std::string_view value = ProgramIniFileOpen().Find(section, key).value_or("");
    return std::string(value.empty() ? fallback : value);
}

bool Read_Ini_Bool(std::string_view section, std::string_view key, bool fallback) {
    return IniStrToBool(Read_Ini_String(section, key), fallback);
}

int Read_Ini_Integer(std::string_view section, std::string_view key, int fallback) {
    return ProgramIniFileOpen().ReadInteger(section, key, fallback);
}

double Read_Ini_aFloat(std::string_view section, std::string_view key, double fallback) {
    return ProgramIniFileOpen().ReadFloat(section, key, fallback);
}

void Write_Ini_String(std::string_view section, std::string_view key, std::string_view value) {
    EditProgramIni([&](TZKIniFile& ini) { ini.WriteString(section, key, value); });
}

void Write_Ini_Bool(std::string_view section, std::string_view key, bool value) {
    Write_Ini_String(section, key, BoolToIniStr(value));
}

void Write_Ini_Integer(std::string_view section, std::string_view key, int value) {
    EditProgramIni([&](TZKIniFile& ini) { ini.WriteInteger(section, key, value); });
}

void Write_Ini_aFloat(std::string_view section, std::string_view key, double value) {
    EditProgramIni([&](TZKIniFile& ini) { ini.WriteFloat(section, key, value); });
}

void EraseIniSection(std::string_view section) {
    EditProgramIni([&](TZKIniFile& ini) { ini.EraseSection(section); });
}

bool ReadDebugFlag(std::string_view key, bool fallback) { return Read_Ini_Bool("Debug", key, fallback); }

bool InHouseTestingOn() { return ReadDebugFlag("InHouseTesting", false); }

}  // namespace zk
