/*
 * Carries out the macro's file, folder, search and scramble ops. A handler pops its arguments in
 * the reverse of the order in which they were pushed, does the work and, where the op has a
 * result, pushes a code or a truth value. File records are copied out of the macro's memory,
 * checked against the handles that the session lists, used, and stored back. Opening and closing
 * keep that list in step, and CloseAll closes whatever it still holds. Searches stay in the
 * session, and the macro's block holds just the number that finds them again.
 */
#include "macro/files/file_ops.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/files/file_path.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "macro/machine/macro_machine.h"
#include "macro/messages.h"
#include "macro/records/macro_records.h"

namespace zk {
namespace {

constexpr std::size_t FileTextLength = 255;

MacroFileSession& Files(MacroMachine& m) { return m.Host().files; }

struct Text {
    MacroAddr address;
    std::size_t capacity;
    std::string text;
};

// Pops an address and two integers whose difference is the variable's capacity: 0 on top of 80
// gives 80. A negative difference becomes 0, and one above 255 becomes 255. The text is read up to
// 255 characters whatever the capacity, so a caller that needs the limit must cut the text itself.
Text PopText(MacroMachine& m) {
    const MacroAddr address = m.Stack().PopAddr();
    const int first = m.Stack().PopInt();
    const int second = m.Stack().PopInt();
    const auto capacity = static_cast<std::size_t>(std::clamp(second - first, 0, 255));
    return {address, capacity, m.Memory().MacroGetStr(address, FileTextLength)};
}

// A macro spells names in the program's code page, the folders in UTF-8.
FilePath PopName(MacroMachine& m) { return WithSlashes(FilePath(ToUtf8(Trim(PopText(m).text)))); }

void PushCode(MacroMachine& m, FileCode code) { m.Stack().PushInt(static_cast<std::int16_t>(code)); }

// A file record of the macro's, as it stands in its memory.
class RecordAt {
public:
    // Works on a copy: what a library call changes in the record reaches the macro's memory with
    // Store.
    RecordAt(MacroMachine& m, MacroAddr address) : m_(m), address_(address) {
        m.Memory().MacroGet(&rec_, address, sizeof rec_);
    }

    // Whether the record names no file or one that the macro opened. A foreign one is marked with an error.
    bool Own() {
        // The record lies in memory that the macro can write, so a handle counts as the macro's
        // own just when the session lists it.
        if (rec_.handle == FileRec::Closed || Files(m_).handles.contains(rec_.handle)) {
            return true;
        }
        rec_.error = FileCode::InvalidHandle;
        return false;
    }

    FileRec& operator*() { return rec_; }
    FileRec* operator->() { return &rec_; }
    void Store() { m_.Memory().MacroPut(&rec_, address_, sizeof rec_); }

private:
    MacroMachine& m_;
    MacroAddr address_;
    FileRec rec_;
};

// Runs a library call on the macro's record, and pushes its code.
template <class Call>
void OnFile(MacroMachine& m, MacroAddr address, Call call) {
    // The record is stored even when it was refused, so that MacroFileFailed finds the error
    // there. Values lie above the record's address on the stack, so a caller must pop them before
    // it pops the address for this call.
    RecordAt rec(m, address);
    const FileCode code = rec.Own() ? call(*rec) : FileCode::InvalidHandle;
    rec.Store();
    PushCode(m, code);
}

FileForm FormOf(bool text) { return text ? FileForm::Text : FileForm::Binary; }

// Opens a file into the record; a file that the record held open is closed first.
FileCode OpenInto(MacroMachine& m, FileRec& file, const std::function<FileCode(FileRec&)>& open) {
    // A listed handle is closed before the record is reset, since the reset forgets its number and
    // the file would stay open until the macro ends. A handle that is not listed is dropped
    // without closing, because it is not the macro's.
    MacroFileSession& files = Files(m);
    if (files.handles.contains(file.handle)) {
        files.handles.erase(file.handle);
        f_close(file);
    }
    file = FileRec{};
    const FileCode code = open(file);
    // The handle decides, not the code: when a file opens but its record size is then refused, it
    // is still listed and can be closed later.
    if (file.handle != FileRec::Closed) {
        files.handles.insert(file.handle);
    }
    return code;
}

constexpr std::uint32_t SearchSignature = 0x5A4B5346;  // marks a search record as one that this session made

}  // namespace

// The files of this session are closed first, or their handles would be lost when the other's take
// their place. The other session is emptied, so that its destructor does not close files that now
// belong here.
MacroFileSession& MacroFileSession::operator=(MacroFileSession&& other) noexcept {
    CloseAll();
    handles = std::move(other.handles);
    searches = std::move(other.searches);
    nextSearch = other.nextSearch;
    other.handles.clear();
    other.searches.clear();
    return *this;
}

MacroFileSession::~MacroFileSession() { CloseAll(); }

void MacroFileSession::CloseAll() {
    // The macro's own records are out of reach here, so a fresh record that carries just the
    // handle is enough to close each file. A second call finds both containers empty and does
    // nothing.
    for (const std::int16_t handle : handles) {
        FileRec file;
        file.handle = handle;
        f_close(file);
    }
    handles.clear();
    searches.clear();
}

// The outcome is both returned and left in file.error. The text is cleared at the start, so a
// failed seek gives an empty one.
FileCode msgget(FileRec& file, int number, std::string& text, std::size_t capacity) {
    constexpr std::size_t Leading = 2;
    constexpr std::size_t Trailing = 2;
    constexpr std::size_t Framing = 9;
    constexpr char End = '\xAA';
    file.error = FileCode::Ok;
    text.clear();
    if (f_seek(file, number) != FileCode::Ok) {
        return file.error;
    }
    std::string field;
    // With a record size of 80 the field is 71 characters long, and 75 are read with the two
    // before and the two after it. A size of 9 or less gives an empty field.
    const std::size_t length = file.recordSize > static_cast<int>(Framing) ? file.recordSize - Framing : 0;
    for (std::size_t i = 0; i < Leading + length + Trailing && file.error == FileCode::Ok; ++i) {
        char c = 0;
        if (f_rdchar(file, c) == FileCode::Ok && i >= Leading && i < Leading + length) {
            field += c;
        }
    }
    // The end byte is looked for in the first 255 characters of the field. Without it the text
    // stays empty, even when the code is Ok. Trimming comes before the cut, so blanks at the front
    // use up none of the capacity.
    const std::size_t end = field.substr(0, FileTextLength).find(End);
    if (end != std::string::npos) {
        text = std::string(Trim(field.substr(0, end))).substr(0, capacity);
    }
    return file.error;
}

// Shifts every character by an amount that depends on its place and on the key. The sums wrap at
// 256, so the other direction, which subtracts the same amounts, brings the text back exactly.
std::string ScrambleText(std::string_view text, std::string_view key, bool forward) {
    constexpr std::size_t KeyLength = 6;
    constexpr unsigned Multiplier = 37;
    constexpr unsigned Addend = 11;
    std::string padded(key);
    if (padded.size() < KeyLength) {
        // A short key is filled with blanks, so "AB" and "AB  " scramble alike. Characters after
        // the sixth take no part.
        padded.resize(KeyLength, ' ');
    }
    std::string result(text);
    for (std::size_t i = 1; i <= result.size(); ++i) {
        // The key's characters from the second to the sixth, over and over; the first takes no part.
        const auto k = static_cast<unsigned char>(padded[1 + (i - 1) % (KeyLength - 1)]);
        // For the first character and a key whose second character is "B" (66), 66 * 1 * 37 + 11 =
        // 2453, which leaves 21 after division by 128; "A" (65) becomes "V" (86).
        const unsigned shift = (k * static_cast<unsigned>(i) * Multiplier + Addend) % 128;
        auto& c = reinterpret_cast<unsigned char&>(result[i - 1]);
        c = static_cast<unsigned char>(forward ? c + shift : c - shift);
    }
    return result;
}

// There is no check of the old handle as in OnFile: OpenInto replaces the record whatever it held.
// The size is set after a successful open, and an error in setting it becomes the code of the op.
void MacroFileOpen(MacroMachine& m) {
    const int size = m.Stack().PopInt();
    const bool text = m.Stack().PopBool();
    const FilePath name = PopName(m);
    RecordAt rec(m, m.Stack().PopAddr());
    const FileCode code = OpenInto(m, *rec, [&](FileRec& file) {
        // A text file is opened for reading alone, a binary one for reading and writing.
        const FileAccess access = text ? FileAccess::Read : FileAccess::ReadWrite;
        const FileCode opened = f_openex(file, name, FormOf(text), MapOldNames::Yes, access);
        return opened == FileCode::Ok ? f_setrec(file, static_cast<std::int16_t>(size)) : opened;
    });
    rec.Store();
    PushCode(m, code);
}

void MacroFileCreate(MacroMachine& m) {
    const bool text = m.Stack().PopBool();
    const FilePath name = PopName(m);
    RecordAt rec(m, m.Stack().PopAddr());
    const FileCode code = OpenInto(m, *rec, [&](FileRec& file) { return f_create(file, name, FormOf(text)); });
    rec.Store();
    PushCode(m, code);
}

void MacroFileClose(MacroMachine& m) {
    OnFile(m, m.Stack().PopAddr(), [&](FileRec& file) {
        // Unlisted before the close, while the record still has the number under which the file
        // was opened, and whatever f_close then answers.
        Files(m).handles.erase(file.handle);
        return f_close(file);
    });
}

void MacroFileReadInt(MacroMachine& m) {
    const MacroAddr into = m.Stack().PopAddr();
    OnFile(m, m.Stack().PopAddr(), [&](FileRec& file) {
        // The variable is written even when the read fails. It holds 16 bits, so 70000 in the file
        // arrives as 4464.
        std::int32_t value = 0;
        const FileCode code = f_rdint(file, value);
        m.Memory().PutInt(into, static_cast<std::int16_t>(value));
        return code;
    });
}

void MacroFileReadReal(MacroMachine& m) {
    const MacroAddr into = m.Stack().PopAddr();
    OnFile(m, m.Stack().PopAddr(), [&](FileRec& file) {
        double value = 0;
        const FileCode code = f_rdreal(file, value);
        m.Memory().PutReal(into, value);
        return code;
    });
}

void MacroFileReadLine(MacroMachine& m) {
    // Just the address and the capacity matter here; the old text that PopText also reads is not
    // used.
    const Text variable = PopText(m);
    OnFile(m, m.Stack().PopAddr(), [&](FileRec& file) {
        std::string line;
        const FileCode code = f_rdstrln(file, line, variable.capacity);
        m.Memory().PutStr(variable.address, std::string_view(line).substr(0, variable.capacity));
        return code;
    });
}

void MacroFileReadChar(MacroMachine& m) {
    const MacroAddr into = m.Stack().PopAddr();
    OnFile(m, m.Stack().PopAddr(), [&](FileRec& file) {
        char c = 0;
        const FileCode code = f_rdchar(file, c);
        m.Memory().PutByte(into, static_cast<std::uint8_t>(c));
        return code;
    });
}

void MacroFileSkipLine(MacroMachine& m) {
    OnFile(m, m.Stack().PopAddr(), [](FileRec& file) { return f_rdln(file); });
}

void MacroFileWriteInt(MacroMachine& m) {
    const int value = m.Stack().PopInt();
    OnFile(m, m.Stack().PopAddr(), [&](FileRec& file) { return f_wrint(file, value); });
}

void MacroFileWriteReal(MacroMachine& m) {
    const double value = m.Stack().PopReal();
    OnFile(m, m.Stack().PopAddr(), [&](FileRec& file) { return f_wrreal(file, value); });
}

void MacroFileWriteText(MacroMachine& m) {
    const Text text = PopText(m);
    OnFile(m, m.Stack().PopAddr(), [&](FileRec& file) {
        // PopText may have read past the variable's capacity, so the text is cut here. The
        // capacity is at most 255 and fits the byte.
        return f_writestr(file, std::string_view(text.text).substr(0, text.capacity),
                          static_cast<std::uint8_t>(text.capacity));
    });
}

void MacroFileWriteChar(MacroMachine& m) {
    const auto c = static_cast<char>(m.Stack().PopByte());
    OnFile(m, m.Stack().PopAddr(), [&](FileRec& file) { return f_wrchar(file, c); });
}

void MacroFileWriteEnd(MacroMachine& m) {
    OnFile(m, m.Stack().PopAddr(), [](FileRec& file) { return f_wrln(file); });
}

void MacroFileFailed(MacroMachine& m) {
    // Looks at the error alone, without a check of the handle. A record that an earlier op refused
    // therefore counts as failed.
    RecordAt rec(m, m.Stack().PopAddr());
    m.Stack().PushBool(rec->error != FileCode::Ok);
}

void MacroFileSeek(MacroMachine& m) {
    const int position = m.Stack().PopInt();
    OnFile(m, m.Stack().PopAddr(), [&](FileRec& file) { return f_seek(file, position); });
}

void MacroFileRecordSize(MacroMachine& m) {
    const int size = m.Stack().PopInt();
    OnFile(m, m.Stack().PopAddr(), [&](FileRec& file) { return f_setrec(file, static_cast<std::int16_t>(size)); });
}

namespace {

// The platform's code for a folder operation that failed, or 0.
void PushFolderResult(MacroMachine& m, const std::error_code& error) {
    m.Stack().PushInt(static_cast<std::int16_t>(error ? (error.value() != 0 ? error.value() : 1) : 0));
}

}  // namespace

void MacroFolderCreate(MacroMachine& m) {
    std::error_code error;
    // For a folder that exists already, create_directory answers false without an error; the macro
    // must see a code other than 0 for that too.
    if (!std::filesystem::create_directory(PopName(m), error) && !error) {
        error = std::make_error_code(std::errc::file_exists);
    }
    PushFolderResult(m, error);
}

void MacroFolderChange(MacroMachine& m) {
    std::error_code error;
    // The current folder belongs to the whole process, so relative names elsewhere in the program
    // follow this change as well.
    std::filesystem::current_path(PopName(m), error);
    PushFolderResult(m, error);
}

void MacroFolderRemove(MacroMachine& m) {
    std::error_code error;
    const FilePath folder = PopName(m);
    // The test is needed because remove would also delete a plain file. A folder that still holds
    // something is not removed and gives an error code.
    if (!std::filesystem::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    } else if (!std::filesystem::remove(folder, error) && !error) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    PushFolderResult(m, error);
}

void MacroMessageRecordSize(MacroMachine& m) {
    const int size = m.Stack().PopInt();
    RecordAt rec(m, m.Stack().PopAddr());
    if (rec.Own()) {
        // The macro's size leaves out two of the record's bytes: 78 sets a record size of 80. The
        // op pushes nothing.
        f_setrec(*rec, static_cast<std::int16_t>(size + 2));
    }
    rec.Store();
}

void MacroMessageRead(MacroMachine& m) {
    const Text variable = PopText(m);
    const int number = m.Stack().PopInt();
    RecordAt rec(m, m.Stack().PopAddr());
    std::string text;
    // Read with the full 255 rather than the variable's capacity, so that a text too long for the
    // variable shows up and raises a macro error instead of being cut unnoticed. That error
    // returns before the record is stored or a code is pushed.
    const FileCode code = rec.Own() ? msgget(*rec, number, text, FileTextLength) : FileCode::InvalidHandle;
    if (text.size() > variable.capacity) {
        m.MacroError(msg::MacroMessageTooLong);
        return;
    }
    m.Memory().PutStr(variable.address, text);
    rec.Store();
    PushCode(m, code);
}

void MacroFindFirst(MacroMachine& m) {
    const MacroAddr record = m.Stack().PopAddr();
    const int attributes = m.Stack().PopInt();
    const FilePath mask = PopName(m);
    MacroFileSession& files = Files(m);
    // The search itself cannot lie in the macro's memory, so its block gets the signature, the
    // number and the wanted attributes, with zeros after them. The 0 pushed does not say that a
    // file matches; the first MacroFindNext tells that. An entry stays in the map until CloseAll.
    const std::uint32_t number = files.nextSearch++;
    files.searches[number] = f_findinit(mask);
    std::array<std::uint32_t, MacroBlock80Size / 4> block{};
    block[0] = SearchSignature;
    block[1] = number;
    block[2] = static_cast<std::uint16_t>(attributes);
    m.Memory().MacroPut(block.data(), record, MacroBlock80Size);
    m.Stack().PushInt(0);
}

void MacroFindNext(MacroMachine& m) {
    const Text name = PopText(m);
    const MacroAddr attributeVar = m.Stack().PopAddr();
    const MacroAddr record = m.Stack().PopAddr();
    std::array<std::uint32_t, MacroBlock80Size / 4> block{};
    m.Memory().MacroGet(block.data(), record, MacroBlock80Size);
    MacroFileSession& files = Files(m);
    // A block without the signature, or with a number that the session does not know, answers
    // false, just as a search that has run out does.
    const auto search = block[0] == SearchSignature ? files.searches.find(block[1]) : files.searches.end();
    if (search == files.searches.end()) {
        m.Stack().PushBool(false);
        return;
    }
    // Folders and hidden files come only when the attributes ask for them.
    const auto wanted = static_cast<std::uint16_t>(block[2]);
    constexpr std::uint16_t Special = FoundFile::Folder | FoundFile::Hidden;
    std::optional<FoundFile> found;
    // The loop's work is done in its condition. When just folders are wanted, a visible folder
    // leaves no bit and is taken, while a hidden one leaves the Hidden bit and is passed over. A
    // plain file leaves no bit whatever the macro asked for.
    while ((found = f_findnext(search->second)) && (found->attributes & Special & ~wanted) != 0) {
    }
    if (!found) {
        m.Stack().PushBool(false);
        return;
    }
    m.Memory().PutStr(name.address, std::string_view(FromUtf8(found->name)).substr(0, name.capacity));
    m.Memory().PutInt(attributeVar, static_cast<std::int16_t>(found->attributes));
    m.Memory().MacroPut(block.data(), record, MacroBlock80Size);
    m.Stack().PushBool(true);
}

void MacroFileErase(MacroMachine& m) { PushCode(m, f_erase(PopName(m))); }

void MacroFileCopy(MacroMachine& m) {
    // The target was pushed last and so comes off first; with these two lines swapped the copy
    // would go the wrong way.
    const FilePath target = PopName(m);
    const FilePath source = PopName(m);
    PushCode(m, f_copy(source, target));
}

void MacroFileRename(MacroMachine& m) {
    const FilePath renamed = PopName(m);
    const FilePath old = PopName(m);
    PushCode(m, f_rename(old, renamed));
}

void MacroFileExists(MacroMachine& m) { m.Stack().PushBool(f_exists(PopName(m))); }

// The result is as long as the text that was read, so it goes back into the same variable.
void MacroScramble(MacroMachine& m) {
    const bool forward = m.Stack().PopBool();
    const std::string key = PopText(m).text;
    const Text variable = PopText(m);
    m.Memory().PutStr(variable.address, ScrambleText(variable.text, key, forward));
}

}  // namespace zk
