#include "base/files/profile.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/strings.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

// The fingerprint of each file as it was last shipped, by name. A file that still has it was not changed by the user.
using Manifest = std::map<std::string, std::string>;
constexpr std::string_view ManifestName = ".shipped";

// What the shipped files looked like on the disk when their fingerprints were last taken, so that a start need not
// read them again: a file that is replaced or written gets a new inode, size or change time, which no one can set back.
// The fingerprints are those of the shipped folder named on the first line.
constexpr std::string_view StampsName = ".shipped-stamps";

struct Stamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, changed = 0;  // nanoseconds since the epoch

    bool operator==(const Stamp&) const = default;
};

struct StampedFingerprint {
    Stamp stamp;
    std::string fingerprint;

    bool operator==(const StampedFingerprint&) const = default;
};

using Stamps = std::map<std::string, StampedFingerprint>;

FilePath Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

FilePath UserFolder(const char* variable, const char* belowHome) {
    FilePath folder = Variable("ZANDRIK_HOME");
    if (folder.empty()) {
        const FilePath named = Variable(variable);
        folder = (named.is_absolute() ? named : Variable("HOME") / belowHome) / "zandrik";
    }
    return AsFolder(fs::absolute(folder));
}

// A line of user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Documents".
std::optional<FilePath> NamedDocuments(std::string_view line, const FilePath& home) {
    constexpr std::string_view Key = "XDG_DOCUMENTS_DIR=";
    line = Trim(line);
    if (!line.starts_with(Key)) return std::nullopt;
    std::string value(Trim(line.substr(Key.size())));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.starts_with("$HOME")) value = home.native() + value.substr(5);
    const FilePath folder = value;
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
}

struct Profile {
    FilePath folder = UserFolder("XDG_DATA_HOME", ".local/share");
    FilePath state = UserFolder("XDG_STATE_HOME", ".local/state");
    int switches = 0;
};

Profile& Current() {
    static Profile profile;
    return profile;
}

std::string Fingerprint(std::string_view content) {
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size());
    return fmt::format("{:08x}-{}", checksum, content.size());
}

// Takes the word at the start of a line off it, and the blanks after it, as TrimLeft counts them.
std::string_view TakeWord(std::string_view& line) {
    line = TrimLeft(line);
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    const std::string_view word(line.begin(), std::ranges::find_if(line, blank));
    line = TrimLeft(line.substr(word.size()));
    return word;
}

template <class Number>
bool TakeNumber(std::string_view& line, Number& number) {
    const std::string_view word = TakeWord(line);
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), number);
    return fault == std::errc() && end == word.data() + word.size();
}

// Calls `visit` with each line of a list that the profile keeps, which only this file writes.
template <class Visit>
void ForEachListLine(std::string_view list, Visit visit) {
    while (!list.empty()) visit(TakeField(list, '\n'));
}

// A line is the fingerprint and the name.
Manifest ReadManifest() {
    Manifest manifest;
    const std::string list = ReadFile(GetExeDir() / ManifestName).value_or("");
    ForEachListLine(list, [&](std::string_view line) {
        const std::string_view fingerprint = TakeWord(line);
        if (!fingerprint.empty() && !line.empty()) manifest[std::string(line)] = fingerprint;
    });
    return manifest;
}

Result<> WriteManifest(const Manifest& manifest) {
    SafeWriter writer(GetExeDir() / ManifestName);
    for (const auto& [name, fingerprint] : manifest) writer.Write(fmt::format("{} {}\n", fingerprint, name));
    return writer.Commit();
}

bool IsUnchanged(const FilePath& file, std::string_view shippedFingerprint) {
    const auto content = ReadFile(file);
    return content && Fingerprint(*content) == shippedFingerprint;
}

std::int64_t Nanoseconds(const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; }

std::optional<Stamp> StampOf(const std::string& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return std::nullopt;
    return Stamp{status.st_dev, status.st_ino, static_cast<std::uint64_t>(status.st_size), Nanoseconds(status.st_mtim),
                 Nanoseconds(status.st_ctim)};
}

// The first line names the shipped folder; each other is a stamp, the fingerprint and the name.
Stamps ReadStamps(const FilePath& shipped) {
    Stamps stamps;
    const std::string list = ReadFile(GetExeDir() / StampsName).value_or("");
    std::string_view lines = list;
    if (TakeField(lines, '\n') != shipped.native()) return stamps;
    ForEachListLine(lines, [&](std::string_view line) {
        StampedFingerprint known;
        Stamp& stamp = known.stamp;
        if (!TakeNumber(line, stamp.device) || !TakeNumber(line, stamp.inode) || !TakeNumber(line, stamp.size) ||
            !TakeNumber(line, stamp.modified) || !TakeNumber(line, stamp.changed))
            return;
        known.fingerprint = TakeWord(line);
        if (!known.fingerprint.empty() && !line.empty()) stamps[std::string(line)] = std::move(known);
    });
    return stamps;
}

// The stamps only spare reading, so a profile that cannot keep them costs no more than the reading.
void WriteStamps(const FilePath& shipped, const Stamps& stamps) {
    SafeWriter writer(GetExeDir() / StampsName);
    writer.Write(shipped.native() + "\n");
    for (const auto& [name, known] : stamps) {
        const Stamp& stamp = known.stamp;
        writer.Write(fmt::format("{} {} {} {} {} {} {}\n", stamp.device, stamp.inode, stamp.size, stamp.modified,
                                 stamp.changed, known.fingerprint, name));
    }
    std::ignore = writer.Commit();
}

// One fill's view of the shipped folder: the stamps of the last fill, and those that this one takes.
struct Stamping {
    Stamps known, taken;
    std::int64_t settledBefore;  // a file written since could look the same after another write in the same tick
};

// Calls `visit` with the name below the shipped folder of each file in its folder `below` and in the folders within
// that, for as long as it succeeds. Links to files are followed, links to folders are not, so the walk ends.
template <class Visit>
Result<> ForEachFileBelow(const FilePath& shipped, const std::string& root, const std::string& below, Visit visit) {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir((root + below).c_str()), ::closedir);
    if (!folder) return FileError("read", shipped, errno);
    while (const dirent* entry = ::readdir(folder.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        unsigned char kind = entry->d_type;
        const auto kindOf = [&](int follow) -> unsigned char {
            struct stat status {};
            if (::fstatat(::dirfd(folder.get()), entry->d_name, &status, follow) != 0) return DT_UNKNOWN;
            return S_ISREG(status.st_mode)   ? DT_REG
                   : S_ISDIR(status.st_mode) ? DT_DIR
                   : S_ISLNK(status.st_mode) ? DT_LNK
                                             : DT_UNKNOWN;
        };
        // A file system that does not say the kind is asked; a link counts as what it leads to, if that is a file.
        if (kind == DT_UNKNOWN) kind = kindOf(AT_SYMLINK_NOFOLLOW);
        if (kind == DT_LNK && kindOf(0) == DT_REG) kind = DT_REG;
        const std::string inner = below + std::string(name);
        if (kind == DT_DIR) {
            if (auto walked = ForEachFileBelow(shipped, root, inner + "/", visit); !walked) return walked;
        } else if (kind == DT_REG) {
            if (auto visited = visit(inner); !visited) return visited;
        }
    }
    return {};
}

// The name is below the shipped folder, whose name ends in a slash.
Result<> Deliver(const std::string& shipped, const std::string& name, Manifest& manifest, Stamping& stamping) {
    const std::string sourceName = shipped + name;
    // Taken before the reading, so that a file that changes meanwhile is read again next time. A file that has gone
    // since the folder was listed is passed over, as the build's own temporary files come and go beside a fill.
    const std::optional<Stamp> stamp = StampOf(sourceName);
    if (!stamp) return {};
    const auto readSource = [&]() -> Result<std::optional<std::string>> {
        const FilePath source = sourceName;
        auto read = ReadFile(source);
        if (read) return std::optional(*std::move(read));
        if (!FileExists(source)) return std::optional<std::string>();
        return read.error();
    };
    const auto known = stamping.known.find(name);
    std::optional<std::string> content;
    std::string fingerprint;
    if (known != stamping.known.end() && known->second.stamp == *stamp) {
        fingerprint = known->second.fingerprint;
    } else {
        auto read = readSource();
        if (!read) return read.error();
        if (!*read) return {};
        content = **std::move(read);
        fingerprint = Fingerprint(*content);
    }
    if (std::max(stamp->modified, stamp->changed) < stamping.settledBefore)
        stamping.taken[name] = {*stamp, fingerprint};

    const FilePath target = GetExeDir().native() + name;  // the profile's name ends in a slash
    const std::string previous = std::exchange(manifest[name], fingerprint);
    if (FileExists(target) && (fingerprint == previous || !IsUnchanged(target, previous))) return {};

    if (!content) {
        auto read = readSource();
        if (!read) return read.error();
        if (!*read) return {};
        content = **std::move(read);
    }
    if (!ForceDirs(target.parent_path())) return FileError("create", target.parent_path(), EACCES);
    return WriteFile(target, *content);
}

}  // namespace

const FilePath& GetExeDir() { return Current().folder; }

const FilePath& GetStateDir() { return Current().state; }

FilePath DocumentsFolder() {
    if (const FilePath named = Variable("XDG_DOCUMENTS_DIR"); named.is_absolute()) return AsFolder(named);
    const FilePath home = Variable("HOME");
    const FilePath config = Variable("XDG_CONFIG_HOME").is_absolute() ? Variable("XDG_CONFIG_HOME") : home / ".config";
    const std::string dirs = ReadFile(config / "user-dirs.dirs").value_or("");
    for (const std::string_view line : SplitLines(dirs)) {
        if (const auto folder = NamedDocuments(line, home)) return AsFolder(*folder);
    }
    return AsFolder(home / "Documents");
}

FilePath ExecutableFile() { return fs::read_symlink("/proc/self/exe"); }

FilePath BuiltInIconFolder() { return ExecutableFile().parent_path().parent_path() / "share/zandrik-icons/"; }

FilePath ShippedDataFolder() { return ExecutableFile().parent_path().parent_path() / "share/zandrik/"; }

Result<> FillProfile(const FilePath& shipped, std::chrono::nanoseconds settled) {
    const Manifest before = ReadManifest();
    Manifest manifest = before;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Stamping stamping{
        ReadStamps(shipped), {}, std::chrono::duration_cast<std::chrono::nanoseconds>(now - settled).count()};
    std::string root = shipped.native();  // the shipped folder, as a folder
    if (!root.ends_with('/')) root += '/';
    const auto deliver = [&](const std::string& name) { return Deliver(root, name, manifest, stamping); };
    if (auto walked = ForEachFileBelow(shipped, root, {}, deliver); !walked) return walked;
    if (stamping.taken != stamping.known) WriteStamps(shipped, stamping.taken);
    return manifest == before ? Result<>() : WriteManifest(manifest);
}

void SwitchProfile(const FilePath& folder) { Current() = {AsFolder(folder), AsFolder(folder), Current().switches + 1}; }

int ProfileSwitches() { return Current().switches; }

}  // namespace zk
