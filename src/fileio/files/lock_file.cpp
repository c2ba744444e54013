/*
 * Builds the text that says who has a drawing open, writes it into the lock file, and reads it
 * back for the question shown to whoever finds the drawing taken. HeldFile does the actual
 * locking; the text only informs. LockText and ReadLockFile go through the same HolderKeys table,
 * so a value written under a key is found again under that key.
 */
#include "fileio/files/lock_file.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <unistd.h>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "fileio/files/names.h"
#include "fileio/messages.h"
#include "platform/desktop_names.h"

namespace zk {
namespace {

struct Holder {
    std::string time;
    std::string date;
    std::string user;
    std::string workstation;
    std::string version;
};

// Ties a key in the file to the Holder member that keeps its value, so that one loop can print or
// fill them all.
struct HolderKey {
    std::string_view name;
    std::string Holder::*field;
};

constexpr HolderKey HolderKeys[] = {
    {"Time opened", &Holder::time}, {"Date opened", &Holder::date},
    {"User name", &Holder::user},   {"Workstation name", &Holder::workstation},
    {"Version", &Holder::version},
};

Holder ThisUser() {
    const std::tm now = fmt::localtime(std::time(nullptr));
    const std::string& user = GetLanCalls().UserName();
    // Where no user name is known, the effective user id takes its place, so that the holder still
    // has something to go by: id 1000 gives "1000".
    return {
        .time = fmt::format("{:%X}", now),
        .date = fmt::format("{:%F}", now),
        .user = user.empty() ? std::to_string(geteuid()) : UpperCase(user),
        .workstation = UpperCase(GetLanCalls().ComputerName()),
        .version = "13",
    };
}

std::string LockText(const Holder& holder) {
    std::string text = "[General]\r\n";
    for (const auto& [name, field] : HolderKeys) text += fmt::format("{}={}\r\n", name, holder.*field);
    return text;
}

// Five short lines, as written by any version. Whatever a lock file holds beyond this is not read.
constexpr std::size_t MostLockFileBytes = 1024;

std::string ReadLockText(const FilePath& drawing) {
    const auto file = File::Open(GetLockFileName(drawing));
    if (!file) return {};
    std::string text(MostLockFileBytes, '\0');
    const auto count = file->ReadUpTo(0, std::as_writable_bytes(std::span(text)));
    // Cuts off the zero bytes beyond what was read. A failed read leaves an empty text, which
    // ReadLockFile takes as a file without lines.
    text.resize(count ? *count : 0);
    return text;
}

Holder ReadLockFile(const FilePath& drawing) {
    const std::string text = ReadLockText(drawing);
    Holder holder;
    for (const std::string_view line : SplitLines(text)) {
        const std::size_t equals = line.find('=');
        if (equals == line.npos) continue;
        for (const auto& [name, field] : HolderKeys) {
            // The line was split at its first '=', so "User name=A=B" gives "A=B". Unknown keys
            // are passed over, and of two lines with the same key the later wins.
            if (EqualNoCase(Trim(line.substr(0, equals)), name)) holder.*field = Trim(line.substr(equals + 1));
        }
    }
    if (holder.version.empty()) holder.version = "11";  // which did not name itself
    return holder;
}

}  // namespace

FilePath GetLockFileName(const FilePath& drawing) { return FollowLinks(drawing).replace_extension(".u$r"); }

// The lock lasts as long as the returned owner, whose end deletes the file unless it was told to
// keep it. The caller must hold on to it while the drawing is open.
Result<HeldFile::Owner> WriteLockFile(const FilePath& drawing) {
    auto lock = HeldFile::Claim(GetLockFileName(drawing));
    if (!lock) return lock;
    // The lock holds even where a full disk has no room for its text.
    const std::string text = LockText(ThisUser());
    std::ignore = (*lock)->Content().WriteAt(0, std::as_bytes(std::span(text)));
    return lock;
}

Button AskOpenLockedDrawing(const FilePath& drawing, Buttons buttons, std::optional<Msg> closing) {
    const Holder holder = ReadLockFile(drawing);
    std::string text = FromUtf8(GetFileBaseName(drawing)) + GetMsg(msg::IsInUse) + '\r';
    const auto addLine = [&](Msg label, const std::string& value) { text += '\r' + GetMsg(label) + '\t' + value; };
    addLine(msg::HolderUser, '\t' + holder.user);
    addLine(msg::HolderWorkstation, holder.workstation);
    addLine(msg::HolderVersion, holder.version);
    addLine(msg::HolderDate, holder.date);
    addLine(msg::HolderTime, holder.time);
    if (closing) text += "\r\r" + GetMsg(*closing);
    return ShowCaptionMsgDlg(GetMsg(msg::InUseCaption), text, BoxKind::Warning, buttons);
}

}  // namespace zk
