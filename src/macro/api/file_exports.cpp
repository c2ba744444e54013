// The entries with which a library reads and writes files value by value, and reads texts of message files. The
// library owns the file record; each entry works on it in place.
#include <algorithm>
#include <limits>
#include <string>

#include "base/files/record_file.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "macro/files/file_ops.h"

namespace zk::api {

static_assert(sizeof(ZkFileRec) == sizeof(FileRec));
static_assert(offsetof(ZkFileRec, error) == offsetof(FileRec, error));
static_assert(offsetof(ZkFileRec, text) == offsetof(FileRec, form));
static_assert(offsetof(ZkFileRec, recordSize) == offsetof(FileRec, recordSize));
static_assert(offsetof(ZkFileRec, buffer) == offsetof(FileRec, buffer));
static_assert(offsetof(ZkFileRec, mode) == offsetof(FileRec, access));

namespace thunks {
namespace {

// The library's record, read before the call and written back after it.
template <class Body>
std::int32_t OnFile(ZkFileRec* c, Body body) {
    return Guard([&] {
        FileRec file = Copy<FileRec>(*c);
        const FileCode code = body(file);
        *c = Copy<ZkFileRec>(file);
        return static_cast<std::int32_t>(code);
    });
}

FileForm FormOf(ZkBool text) { return text ? FileForm::Text : FileForm::Binary; }
FilePath NameOf(const ZkShortString* name) { return FilePath(ToUtf8(Trim(In(name)))); }
std::int16_t Short(std::int32_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}
std::uint8_t FieldLength(std::int32_t length) { return static_cast<std::uint8_t>(std::clamp(length, 0, 255)); }

}  // namespace

std::int32_t f_open(ZkFileRec* file, const ZkShortString* name, ZkBool text, std::int32_t mode) {
    return OnFile(file, [&](FileRec& f) {
        return zk::f_open(f, NameOf(name), FormOf(text), static_cast<FileAccess>(Short(mode)));
    });
}
std::int32_t f_create(ZkFileRec* file, const ZkShortString* name, ZkBool text) {
    return OnFile(file, [&](FileRec& f) { return zk::f_create(f, NameOf(name), FormOf(text)); });
}
std::int32_t f_close(ZkFileRec* file) {
    return OnFile(file, [](FileRec& f) { return zk::f_close(f); });
}
ZkBool f_eof(ZkFileRec* file) {
    bool end = true;
    (void)OnFile(file, [&](FileRec& f) {
        end = zk::f_eof(f);
        return f.error;
    });
    return Bool(end);
}
std::int32_t f_seek(ZkFileRec* file, std::int32_t record) {
    return OnFile(file, [&](FileRec& f) { return zk::f_seek(f, record); });
}
std::int32_t f_setrec(ZkFileRec* file, std::int32_t recordSize) {
    return OnFile(file, [&](FileRec& f) { return zk::f_setrec(f, Short(recordSize)); });
}

std::int32_t f_rdint(ZkFileRec* file, std::int32_t* value) {
    return OnFile(file, [&](FileRec& f) { return zk::f_rdint(f, *value); });
}
std::int32_t f_rdreal(ZkFileRec* file, double* value) {
    return OnFile(file, [&](FileRec& f) { return zk::f_rdreal(f, *value); });
}
std::int32_t f_rdbool(ZkFileRec* file, ZkBool* value) {
    return OnFile(file, [&](FileRec& f) {
        bool read = false;
        const FileCode code = zk::f_rdbool(f, read);
        if (code == FileCode::Ok) *value = Bool(read);
        return code;
    });
}
std::int32_t f_rdchar(ZkFileRec* file, char* value) {
    return OnFile(file, [&](FileRec& f) { return zk::f_rdchar(f, *value); });
}
std::int32_t f_rdbyte(ZkFileRec* file, std::uint8_t* value) {
    return OnFile(file, [&](FileRec& f) { return zk::f_rdbyte(f, *value); });
}
std::int32_t f_rdln(ZkFileRec* file) {
    return OnFile(file, [](FileRec& f) { return zk::f_rdln(f); });
}
// The text is written only when something was read: a line, or a last line that has no end.
std::int32_t f_rdstrln(ZkFileRec* file, ZkShortString* text, std::int32_t maxLength, std::int32_t fieldLength) {
    return OnFile(file, [&](FileRec& f) {
        std::string line;
        const auto room = static_cast<std::size_t>(std::clamp<std::int32_t>(maxLength, 0, LongestText));
        const FileCode code = zk::f_rdstrln(f, line, room, FieldLength(fieldLength));
        if (code == FileCode::Ok || !line.empty()) Out(text, maxLength, line);
        return code;
    });
}
// A binary field is as long as the text that the library hands in.
std::int32_t f_rdstr(ZkFileRec* file, ZkShortString* text, std::int32_t maxLength) {
    return OnFile(file, [&](FileRec& f) {
        std::string line;
        const auto room = static_cast<std::size_t>(std::clamp<std::int32_t>(maxLength, 0, LongestText));
        const FileCode code = zk::f_readline(f, line, room, text[0]);
        if (code == FileCode::Ok || !line.empty()) Out(text, maxLength, line);
        return code;
    });
}

std::int32_t f_wrint(ZkFileRec* file, std::int32_t value) {
    return OnFile(file, [&](FileRec& f) { return zk::f_wrint(f, value); });
}
std::int32_t f_wrreal(ZkFileRec* file, double value) {
    return OnFile(file, [&](FileRec& f) { return zk::f_wrreal(f, value); });
}
std::int32_t f_wrbool(ZkFileRec* file, ZkBool value) {
    return OnFile(file, [&](FileRec& f) { return zk::f_wrbool(f, value != 0); });
}
std::int32_t f_wrchar(ZkFileRec* file, char value) {
    return OnFile(file, [&](FileRec& f) { return zk::f_wrchar(f, value); });
}
std::int32_t f_wrln(ZkFileRec* file) {
    return OnFile(file, [](FileRec& f) { return zk::f_wrln(f); });
}
std::int32_t f_wrstrln(ZkFileRec* file, const ZkShortString* text, std::int32_t fieldLength) {
    return OnFile(file, [&](FileRec& f) { return zk::f_wrstrln(f, In(text), FieldLength(fieldLength)); });
}
std::int32_t f_wrstr(ZkFileRec* file, const ZkShortString* text) {
    return OnFile(file, [&](FileRec& f) {
        const std::string written = In(text);
        return zk::f_writestr(f, written, static_cast<std::uint8_t>(written.size()));
    });
}

// A message file holds texts in records of two characters, the text and two more.
std::int32_t msgSetLen(ZkFileRec* file, std::int32_t length) {
    constexpr std::int32_t Framing = 2;
    return OnFile(file, [&](FileRec& f) { return zk::f_setrec(f, Short(length + Framing)); });
}
std::int32_t msgget(ZkFileRec* file, std::int32_t number, ZkShortString* text, std::int32_t maxLength) {
    return OnFile(file, [&](FileRec& f) {
        std::string read;
        const auto room = static_cast<std::size_t>(std::clamp<std::int32_t>(maxLength, 0, LongestText));
        const FileCode code = zk::msgget(f, number, read, room);
        Out(text, maxLength, read);
        return code;
    });
}

}  // namespace thunks
}  // namespace zk::api
