// Files read and written value by value, as support files and macros use them. Text files hold numbers as words and
// texts as lines; binary files hold raw values.
//
// Every operation returns the record's error code. Once that is not 0 nothing more is read or written, so a run of
// operations needs only one check at its end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/files/coded_files.h"

namespace zk {

enum class FileForm : std::uint8_t { Binary, Text };
enum class FileAccess : std::int16_t { Read, Write, ReadWrite };

#pragma pack(push, 1)  // macros allocate it
struct FileRec {
    static constexpr std::int16_t Closed = -1;

    std::int16_t handle = Closed;
    FileCode error = FileCode::Ok;
    char pushedChar = 0;
    std::uint8_t spare = 0;
    std::uint8_t isPushed = false;
    FileForm form = FileForm::Binary;
    std::int16_t recordSize = 1;
    std::array<char, 128> buffer{};  // read ahead, in read-only files
    std::int16_t bufferPosition = 0;
    std::int16_t bufferCount = 0;  // bytes not yet taken
    FileAccess access = FileAccess::Read;
};
#pragma pack(pop)

static_assert(sizeof(FileRec) == 144 && offsetof(FileRec, buffer) == 10 && offsetof(FileRec, access) == 142);

// Opening drops the characters that no file name may hold, and can replace an old support-file name by the current one.
enum class MapOldNames : bool { No, Yes };
FileCode f_open(FileRec& file, const FilePath& name, FileForm form, FileAccess access = FileAccess::Read);
FileCode f_openex(FileRec& file, const FilePath& name, FileForm form, MapOldNames map, FileAccess access);
FileCode f_create(FileRec& file, const FilePath& name, FileForm form);
// Clears the error of a file that was open.
FileCode f_close(FileRec& file);

FileCode f_setrec(FileRec& file, std::int16_t recordSize);
FileCode f_seek(FileRec& file, std::int32_t record);
bool f_eof(FileRec& file);

// When these two fail the value is 0; the other readers leave it alone.
FileCode f_rdint(FileRec& file, std::int32_t& value);
FileCode f_rdreal(FileRec& file, double& value);
FileCode f_rdshort(FileRec& file, std::int16_t& value);
FileCode f_rdsingle(FileRec& file, float& value);
FileCode f_rdbool(FileRec& file, bool& value);
FileCode f_rdchar(FileRec& file, char& value);
FileCode f_rdbyte(FileRec& file, std::uint8_t& value);

// The rest of the line without its end, or a binary field: a length byte and `fieldLength` characters.
// A last line that has no end comes together with EndOfFile.
FileCode f_readline(FileRec& file, std::string& text, std::size_t maxLength = 255, std::uint8_t fieldLength = 0);
FileCode f_rdln(FileRec& file);  // skips to the next line
FileCode f_rdstrln(FileRec& file, std::string& text, std::size_t maxLength = 255, std::uint8_t fieldLength = 0);

// Nothing is written between values.
FileCode f_wrint(FileRec& file, std::int32_t value);
FileCode f_wrshort(FileRec& file, std::int16_t value);
FileCode f_wrreal(FileRec& file, double value);
FileCode f_wrsingle(FileRec& file, float value);
FileCode f_wrbool(FileRec& file, bool value);
FileCode f_wrchar(FileRec& file, char value);

// In a text file, character 30 breaks the line. In a binary file the text is cut, or padded with zeros, to the field.
FileCode f_writestr(FileRec& file, std::string_view text, std::uint8_t fieldLength = 0);
FileCode f_wrln(FileRec& file);
FileCode f_wrstrln(FileRec& file, std::string_view text, std::uint8_t fieldLength = 0);

}  // namespace zk
