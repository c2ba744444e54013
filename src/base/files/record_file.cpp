/*
 * Reads and writes text and binary files for callers that keep a small record, the FileRec, while
 * the open file itself stays in a table here under the record's handle. Reads go through NextChar,
 * which takes a pushed-back character first, then the record's buffer, then the disk; writes go
 * through WriteBytes, which first drops what was read ahead. An error stays in the record and
 * turns later reads, writes and seeks into no-ops that return it, so a caller may check once after
 * several calls. Closing an open record or opening it anew clears the error.
 */
#include "base/files/record_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "base/files/file.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"

namespace zk {
namespace {

static_assert(std::endian::native == std::endian::little, "binary files hold values as they lie in memory");

constexpr char EndOfText = 26;
constexpr char LineBreakMark = 30;
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view Separators = " \t\r\n";
constexpr std::size_t LongestNumber = 80;

// What a handle stands for. Handles start at 1, so a zeroed record never reaches another's file.
struct Stream {
    File file;
    // The next byte to fetch from the disk or to write. While characters wait in the record's
    // buffer, this lies beyond the one that the caller gets next.
    std::uint64_t position = 0;
};

std::map<std::int16_t, Stream> openStreams;

// Null for a handle that is not in the table, such as one of a closed record. Readers and writers
// report that as EndOfFile, f_seek as InvalidHandle.
Stream* StreamOf(const FileRec& file) {
    const auto found = openStreams.find(std::int16_t{file.handle});
    return found != openStreams.end() ? &found->second : nullptr;
}

bool IsOk(const FileRec& file) { return file.error == FileCode::Ok; }
bool IsText(const FileRec& file) { return file.form != FileForm::Binary; }
bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

FileCode Attach(FileRec& file, const FilePath& name, File::Mode mode) {
    auto opened = File::Open(name, mode);
    if (!opened) return file.error = FileCodeOf(opened.error(), name);
    // Gives out the lowest free number, so a closed file's handle is soon used again. Stopping
    // below the maximum keeps the increment from overflowing.
    for (std::int16_t handle = 1; handle < std::numeric_limits<std::int16_t>::max(); ++handle) {
        if (openStreams.contains(handle)) continue;
        openStreams.emplace(handle, Stream{std::move(*opened)});
        file.handle = handle;
        return file.error;
    }
    return file.error = FileCode::TooManyOpenFiles;
}

std::optional<File::Mode> ModeOf(FileAccess access) {
    switch (access) {
    case FileAccess::Read: return File::Mode::Read;
    case FileAccess::Write: return File::Mode::Write;
    case FileAccess::ReadWrite: return File::Mode::ReadWrite;
    }
    return std::nullopt;
}

// Only the whole name counts, in either case: "zdrk.pat" becomes "ZDRKWIN.PAT", while "my.pat"
// stays as it is.
std::string CurrentName(const std::string& fileName) {
    for (const std::string_view extension : {"ANG", "DEC", "DIS", "MCR", "PAT", "SCL", "STL", "LIN"}) {
        if (EqualNoCase(fileName, fmt::format("ZDRK.{}", extension))) return fmt::format("ZDRKWIN.{}", extension);
    }
    return fileName;
}

// The record lies in a macro's memory, so its counts are not taken on trust.
bool HasReadAhead(const FileRec& file) {
    // The count has no upper check: if it is too large, the position reaches the buffer's end
    // first, and the next fetch refills the buffer.
    return file.bufferCount > 0 && file.bufferPosition >= 0 && file.bufferPosition < std::ssize(file.buffer);
}

std::optional<char> FetchChar(FileRec& file) {
    if (!HasReadAhead(file)) {
        Stream* stream = StreamOf(file);
        if (!stream) return std::nullopt;
        // A file that may be written is read one character at a time, so that the stream's
        // position is right behind the last character taken and a write can go on from there.
        const auto room = std::span(file.buffer).first(file.access == FileAccess::Read ? file.buffer.size() : 1);
        const auto count = stream->file.ReadUpTo(stream->position, std::as_writable_bytes(room)).value_or(0);
        if (count == 0) return std::nullopt;
        stream->position += count;
        file.bufferPosition = 0;
        file.bufferCount = static_cast<std::int16_t>(count);
    }
    --file.bufferCount;
    return file.buffer[file.bufferPosition++];
}

// There is room for one character. The callers here have just taken one with NextChar, which
// empties the slot.
void PushBack(FileRec& file, char c) {
    if (file.isPushed) {
        file.error = FileCode::PushedBackTwice;
        return;
    }
    file.pushedChar = c;
    file.isPushed = true;
}

// Gives nothing once the record has an error, and sets EndOfFile when no character is left. In a
// text file, EndOfText counts as the end even if more bytes follow.
std::optional<char> NextChar(FileRec& file) {
    if (!IsOk(file)) return std::nullopt;
    std::optional<char> c = std::exchange(file.isPushed, false) ? file.pushedChar : FetchChar(file);
    if (IsText(file) && c == EndOfText) {
        PushBack(file, EndOfText);  // so that it also stops whoever reads next
        c.reset();
    }
    if (!c) file.error = FileCode::EndOfFile;
    return c;
}

// Leaves the stop to be read next, and drops what is beyond the length.
std::string ReadUntil(FileRec& file, std::string_view stops, std::size_t maxLength) {
    std::string text;
    while (const auto c = NextChar(file)) {
        if (IsOneOf(*c, stops)) {
            PushBack(file, *c);
            break;
        }
        if (text.size() < maxLength) text += *c;
    }
    return text;
}

std::optional<std::string> ReadWord(FileRec& file) {
    auto first = NextChar(file);
    while (first && IsOneOf(*first, Separators)) first = NextChar(file);
    if (!first) return std::nullopt;

    // The word can reach 81 characters, one more than LongestNumber, which is how ReadNumber can
    // tell a word that was cut from one that just fits.
    std::string word = *first + ReadUntil(file, Separators, LongestNumber);
    if (file.error == FileCode::EndOfFile) file.error = FileCode::Ok;  // the end of the file just ends the word
    return word;
}

template <class T>
std::optional<T> ReadRaw(FileRec& file) {
    std::array<char, sizeof(T)> bytes{};
    // After a failed NextChar the rest fail too, so a value cut short by the end of the file is
    // never returned in part.
    for (char& byte : bytes) byte = NextChar(file).value_or(0);
    return IsOk(file) ? std::optional(std::bit_cast<T>(bytes)) : std::nullopt;
}

template <class T>
std::optional<T> ReadNumber(FileRec& file) {
    if (!IsText(file)) return ReadRaw<T>(file);
    const auto word = ReadWord(file);
    if (!word) return std::nullopt;

    using Limits = std::numeric_limits<T>;
    const std::optional<double> value = Limits::is_integer ? std::optional<double>(ParseInt(*word)) : ParseReal(*word);
    // The range is checked before the cast, as converting a double that does not fit an integer
    // type is undefined. "40000" read as a 16-bit number is above 32767 and gives BadInteger. The
    // lower bound is lowest(), because min() of a floating type is its smallest positive value.
    if (word->size() <= LongestNumber && value && *value >= Limits::lowest() && *value <= Limits::max()) {
        return static_cast<T>(*value);
    }
    file.error = Limits::is_integer ? FileCode::BadInteger : FileCode::BadReal;
    return std::nullopt;
}

// A failed read leaves the caller's value alone, unlike f_rdint and f_rdreal, which set it to 0.
template <class T>
FileCode Deliver(const FileRec& file, std::optional<T> read, T& value) {
    if (read) value = *read;
    return file.error;
}

void ForgetReadAhead(FileRec& file) {
    file.bufferCount = 0;
    file.isPushed = false;
}

FileCode WriteBytes(FileRec& file, std::string_view bytes) {
    if (!IsOk(file)) return file.error;
    Stream* stream = StreamOf(file);
    if (!stream) return file.error = FileCode::EndOfFile;

    // Must come before ForgetReadAhead, which clears isPushed. If f_eof has looked at byte 4, the
    // position is 5, and the write has to start at 4.
    if (file.isPushed) --stream->position;  // that character was only looked at
    ForgetReadAhead(file);
    if (!stream->file.WriteAt(stream->position, std::as_bytes(std::span(bytes)))) file.error = FileCode::EndOfFile;
    stream->position += bytes.size();
    return file.error;
}

// Text gets no separator: between two numbers the caller must write one, or they read back as a
// single word.
template <class T>
FileCode WriteValue(FileRec& file, T value, std::string_view text) {
    const auto raw = std::bit_cast<std::array<char, sizeof(T)>>(value);
    return WriteBytes(file, IsText(file) ? text : std::string_view(raw.data(), raw.size()));
}

}  // namespace

FileCode f_open(FileRec& file, const FilePath& name, FileForm form, FileAccess access) {
    return f_openex(file, name, form, MapOldNames::Yes, access);
}

FileCode f_openex(FileRec& file, const FilePath& name, FileForm form, MapOldNames map, FileAccess access) {
    // Replaces the whole record, its handle included, so a record that is still open has to be
    // closed first.
    file = {.form = form, .access = access};
    if (IsText(file) && access != FileAccess::Read) return file.error = FileCode::TextIsReadOnly;
    const auto mode = ModeOf(access);
    if (!mode) return file.error = FileCode::InvalidParameter;

    FilePath path = WithSlashes(name);
    std::string fileName = path.filename();
    // Drops these characters from the file name only, not from its folder: "a*b?.txt" opens
    // "ab.txt".
    std::erase_if(fileName, [](char c) { return IsOneOf(c, "*<>?|\""); });
    return Attach(file, path.replace_filename(map == MapOldNames::Yes ? CurrentName(fileName) : fileName), *mode);
}

FileCode f_create(FileRec& file, const FilePath& name, FileForm form) {
    // Only a binary file can be read back through the record that created it. The name is used as
    // given, without the changes that f_openex makes.
    file = {.form = form, .access = form == FileForm::Binary ? FileAccess::ReadWrite : FileAccess::Write};
    return Attach(file, name, File::Mode::Create);
}

FileCode f_close(FileRec& file) {
    // Closing a closed record changes nothing and returns the error it has.
    if (file.handle == FileRec::Closed) return file.error;
    openStreams.erase(std::int16_t{file.handle});
    file.handle = FileRec::Closed;
    ForgetReadAhead(file);
    return file.error = FileCode::Ok;
}

FileCode f_setrec(FileRec& file, std::int16_t recordSize) {
    if (IsOk(file)) file.recordSize = recordSize;
    return file.error;
}

FileCode f_seek(FileRec& file, std::int32_t record) {
    if (!IsOk(file)) return file.error;
    Stream* stream = StreamOf(file);
    if (!stream) return file.error = FileCode::InvalidHandle;
    // Multiplied in 64 bits, as the product can exceed 32: record 100,000 of 30,000 bytes starts
    // at 3,000,000,000.
    const std::int64_t position = std::int64_t{record} * file.recordSize;
    if (position < 0) return file.error = FileCode::NegativeSeek;

    stream->position = position;
    ForgetReadAhead(file);
    return file.error;
}

// Takes a character and puts it back. True also for a record that already has an error; at the end
// itself, EndOfFile stays in the record.
bool f_eof(FileRec& file) {
    const auto c = NextChar(file);
    if (c) PushBack(file, *c);
    return !c;
}

FileCode f_rdint(FileRec& file, std::int32_t& value) {
    value = ReadNumber<std::int32_t>(file).value_or(0);
    return file.error;
}

FileCode f_rdreal(FileRec& file, double& value) {
    value = ReadNumber<double>(file).value_or(0);
    return file.error;
}

FileCode f_rdshort(FileRec& file, std::int16_t& value) { return Deliver(file, ReadNumber<std::int16_t>(file), value); }
FileCode f_rdsingle(FileRec& file, float& value) { return Deliver(file, ReadNumber<float>(file), value); }
FileCode f_rdchar(FileRec& file, char& value) { return Deliver(file, NextChar(file), value); }
FileCode f_rdbyte(FileRec& file, std::uint8_t& value) { return Deliver(file, ReadRaw<std::uint8_t>(file), value); }

FileCode f_rdbool(FileRec& file, bool& value) {
    const int number = IsText(file) ? ReadNumber<std::int32_t>(file).value_or(0) : NextChar(file).value_or(0);
    // Odd numbers are true. Comparing with 0 rather than 1 matters for negative ones, where the
    // remainder is -1.
    if (IsOk(file)) value = number % 2 != 0;
    return file.error;
}

FileCode f_readline(FileRec& file, std::string& text, std::size_t maxLength, std::uint8_t fieldLength) {
    if (!IsOk(file)) return file.error;
    if (IsText(file)) {
        // The line end is left for f_rdln. A last line without one fills the text but returns
        // EndOfFile.
        text = ReadUntil(file, LineEnd, maxLength);
        return file.error;
    }
    const std::size_t length = ReadRaw<std::uint8_t>(file).value_or(0);
    std::string field(fieldLength, '\0');
    // The whole field is taken, however short its text: with a length of 5 and a field of 20, 21
    // bytes are read and 5 kept.
    for (char& c : field) c = NextChar(file).value_or(0);
    if (IsOk(file)) text = field.substr(0, std::min(length, maxLength));
    return file.error;
}

// Skips the rest of the line and one line end, which may be "\r\n", "\r" or "\n". What follows a
// lone "\r" is put back, as it belongs to the next line.
FileCode f_rdln(FileRec& file) {
    ReadUntil(file, LineEnd, 0);
    if (NextChar(file) == '\r') {
        if (const auto c = NextChar(file); c && c != '\n') PushBack(file, *c);
    }
    return file.error;
}

FileCode f_rdstrln(FileRec& file, std::string& text, std::size_t maxLength, std::uint8_t fieldLength) {
    f_readline(file, text, maxLength, fieldLength);
    return f_rdln(file);
}

FileCode f_wrint(FileRec& file, std::int32_t value) { return WriteValue(file, value, cvintst(value)); }
FileCode f_wrshort(FileRec& file, std::int16_t value) { return WriteValue(file, value, cvintst(value)); }
// Fifteen significant digits, so a third is written as 0.333333333333333 and does not read back as
// exactly the same double.
FileCode f_wrreal(FileRec& file, double value) { return WriteValue(file, value, fmt::format("{:.15G}", value)); }
FileCode f_wrsingle(FileRec& file, float value) { return WriteValue(file, value, cvrllst(value)); }
FileCode f_wrbool(FileRec& file, bool value) { return WriteValue(file, value, value ? "1" : "0"); }
FileCode f_wrchar(FileRec& file, char value) { return WriteBytes(file, {&value, 1}); }

FileCode f_writestr(FileRec& file, std::string_view text, std::uint8_t fieldLength) {
    std::string bytes;
    if (IsText(file)) {
        // Each LineBreakMark within the text becomes a full line end, so one string can write
        // several lines.
        for (const char& c : text) bytes += c == LineBreakMark ? LineEnd : std::string_view(&c, 1);
    } else {
        bytes = static_cast<char>(fieldLength) + std::string(text);
        // Cuts the text or fills it up with zero bytes, so that the field takes as many bytes as
        // f_readline reads for the same fieldLength.
        bytes.resize(1 + fieldLength);
    }
    return WriteBytes(file, bytes);
}

FileCode f_wrln(FileRec& file) { return WriteBytes(file, LineEnd); }

FileCode f_wrstrln(FileRec& file, std::string_view text, std::uint8_t fieldLength) {
    f_writestr(file, text, fieldLength);
    return f_wrln(file);
}

}  // namespace zk
