// The built-ins with which a macro reads and writes files, searches folders, looks up message texts and scrambles
// texts. A file record lives in the macro's memory between calls; the session knows which files the macro opened,
// refuses records that name any other, and closes what is left open when the macro ends.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "base/files/coded_files.h"
#include "base/files/record_file.h"

namespace zk {

class MacroMachine;

struct MacroFileSession {
    std::set<std::int16_t> handles;                // of the files that the macro has open
    std::map<std::uint32_t, FileSearch> searches;  // by the number in the search record
    std::uint32_t nextSearch = 1;

    MacroFileSession() = default;
    MacroFileSession(const MacroFileSession&) = delete;
    MacroFileSession& operator=(const MacroFileSession&) = delete;
    MacroFileSession(MacroFileSession&&) = default;
    MacroFileSession& operator=(MacroFileSession&& other) noexcept;
    ~MacroFileSession();
    // Closes every file that the macro left open, and ends its searches.
    void CloseAll();
};

// Reads text number `number` of a message file of fixed records: two characters, the text ended by the byte 0xAA,
// two more. Trimmed, and cut to `capacity`.
FileCode msgget(FileRec& file, int number, std::string& text, std::size_t capacity);

// The text scrambled with the key, or restored with the same key and the other direction.
std::string ScrambleText(std::string_view text, std::string_view key, bool forward);

void MacroFileOpen(MacroMachine& m);           // 150
void MacroFileCreate(MacroMachine& m);         // 151
void MacroFileClose(MacroMachine& m);          // 152
void MacroFileReadInt(MacroMachine& m);        // 153
void MacroFileReadReal(MacroMachine& m);       // 154
void MacroFileReadLine(MacroMachine& m);       // 155
void MacroFileReadChar(MacroMachine& m);       // 156
void MacroFileSkipLine(MacroMachine& m);       // 157
void MacroFileWriteInt(MacroMachine& m);       // 158
void MacroFileWriteReal(MacroMachine& m);      // 159
void MacroFileWriteText(MacroMachine& m);      // 160
void MacroFileWriteChar(MacroMachine& m);      // 161
void MacroFileWriteEnd(MacroMachine& m);       // 162
void MacroFileFailed(MacroMachine& m);         // 163
void MacroFileSeek(MacroMachine& m);           // 176
void MacroFileRecordSize(MacroMachine& m);     // 177
void MacroFolderCreate(MacroMachine& m);       // 222/25
void MacroFolderChange(MacroMachine& m);       // 222/26
void MacroFolderRemove(MacroMachine& m);       // 222/27
void MacroMessageRecordSize(MacroMachine& m);  // 222/46
void MacroMessageRead(MacroMachine& m);        // 222/47
void MacroFindFirst(MacroMachine& m);          // 222/103
void MacroFindNext(MacroMachine& m);           // 222/104
void MacroFileErase(MacroMachine& m);          // 222/105
void MacroFileCopy(MacroMachine& m);           // 222/106
void MacroFileRename(MacroMachine& m);         // 222/107
void MacroFileExists(MacroMachine& m);         // 222/108
void MacroScramble(MacroMachine& m);           // 233

}  // namespace zk
