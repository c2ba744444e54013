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
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/scoped.h"
#include "base/text/strings.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

// Holds the texts that a fill's lists point into: the lists as read, and what the fill adds to them.
class HeldTexts {
public:
    std::string_view Keep(std::string text) { return held_.emplace_back(std::move(text)); }

private:
    std::deque<std::string> held_;  // which never moves what it holds
};

// The fingerprint of each file as it was last shipped, by name. A file that still has it was not changed by the user.
struct Manifest {
    HeldTexts texts;
    std::map<std::string_view, std::string_view> fingerprints;
};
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
    std::string_view fingerprint;
    bool found = false;  // by this fill, and still as noted
};

struct Stamps {
    HeldTexts texts;
    std::map<std::string_view, StampedFingerprint> byName;
};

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
    const std::string_view list = manifest.texts.Keep(ReadFile(GetExeDir() / ManifestName).value_or(""));
    ForEachListLine(list, [&](std::string_view line) {
        const std::string_view fingerprint = TakeWord(line);
        if (!fingerprint.empty() && !line.empty()) manifest.fingerprints[line] = fingerprint;
    });
    return manifest;
}

Result<> WriteManifest(const Manifest& manifest) {
    SafeWriter writer(GetExeDir() / ManifestName);
    for (const auto& [name, fingerprint] : manifest.fingerprints)
        writer.Write(fmt::format("{} {}\n", fingerprint, name));
    return writer.Commit();
}

bool IsUnchanged(const FilePath& file, std::string_view shippedFingerprint) {
    const auto content = ReadFile(file);
    return content && Fingerprint(*content) == shippedFingerprint;
}

std::int64_t Nanoseconds(const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; }

// Of a file in an open folder, through links.
std::optional<Stamp> StampOf(int folder, const char* file) {
    struct stat status {};
    if (::fstatat(folder, file, &status, 0) != 0) return std::nullopt;
    return Stamp{status.st_dev, status.st_ino, static_cast<std::uint64_t>(status.st_size), Nanoseconds(status.st_mtim),
                 Nanoseconds(status.st_ctim)};
}

// The first line names the shipped folder; each other is a stamp, the fingerprint and the name.
Stamps ReadStamps(const FilePath& shipped) {
    Stamps stamps;
    std::string_view lines = stamps.texts.Keep(ReadFile(GetExeDir() / StampsName).value_or(""));
    if (TakeField(lines, '\n') != shipped.native()) return stamps;
    ForEachListLine(lines, [&](std::string_view line) {
        StampedFingerprint known;
        Stamp& stamp = known.stamp;
        if (!TakeNumber(line, stamp.device) || !TakeNumber(line, stamp.inode) || !TakeNumber(line, stamp.size) ||
            !TakeNumber(line, stamp.modified) || !TakeNumber(line, stamp.changed))
            return;
        known.fingerprint = TakeWord(line);
        if (!known.fingerprint.empty() && !line.empty()) stamps.byName[line] = known;
    });
    return stamps;
}

// The stamps only spare reading, so a profile that cannot keep them costs no more than the reading.
void WriteStamps(const FilePath& shipped, const Stamps& stamps) {
    SafeWriter writer(GetExeDir() / StampsName);
    writer.Write(shipped.native() + "\n");
    for (const auto& [name, known] : stamps.byName) {
        const Stamp& stamp = known.stamp;
        writer.Write(fmt::format("{} {} {} {} {} {} {}\n", stamp.device, stamp.inode, stamp.size, stamp.modified,
                                 stamp.changed, known.fingerprint, name));
    }
    std::ignore = writer.Commit();
}

// One fill's view of the shipped folder: the stamps of the last fill, which become those that this one takes.
struct Stamping {
    Stamps stamps;
    std::int64_t settledBefore;  // a file written since could look the same after another write in the same tick
    bool changed = false;

    // Keeps the stamp of a file that the walk found, if it is old enough to trust.
    void Take(std::string_view name, const Stamp& stamp, std::string_view fingerprint) {
        auto& byName = stamps.byName;
        const auto known = byName.find(name);
        if (std::max(stamp.modified, stamp.changed) >= settledBefore) {
            if (known == byName.end()) return;
            byName.erase(known);
        } else if (known == byName.end()) {
            byName.emplace(Keep(name), StampedFingerprint{stamp, Keep(fingerprint), true});
        } else if (known->second.stamp == stamp && known->second.fingerprint == fingerprint) {
            known->second.found = true;
            return;
        } else {
            known->second = {stamp, Keep(fingerprint), true};
        }
        changed = true;
    }

    // What the walk did not find is forgotten. True when the stamps differ from those of the last fill.
    bool Settle() {
        changed |= std::erase_if(stamps.byName, [](const auto& known) { return !known.second.found; }) > 0;
        return changed;
    }

private:
    std::string_view Keep(std::string_view text) { return stamps.texts.Keep(std::string(text)); }
};

// A file that the walk found: its name below the shipped folder, the folder that it is in, opened, and its name
// there.
struct FoundFile {
    std::string_view name;
    int folder;
    const char* leaf;
};

// Calls `visit` with each file in the folder `path` and in the folders within that, for as long as it succeeds. The
// path begins with the shipped folder's, `rootSize` long, and is left as it was. Links to files are followed, links
// to folders are not, so the walk ends.
template <class Visit>
Result<> ForEachFileBelow(const FilePath& shipped, std::string& path, std::size_t rootSize, Visit visit) {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(path.c_str()), ::closedir);
    if (!folder) return FileError("read", shipped, errno);
    const std::size_t folderSize = path.size();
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
        if (kind != DT_DIR && kind != DT_REG) continue;
        path.append(name);
        Result<> done;
        if (kind == DT_DIR) {
            path += '/';
            done = ForEachFileBelow(shipped, path, rootSize, visit);
        } else {
            done = visit(FoundFile{std::string_view(path).substr(rootSize), ::dirfd(folder.get()), entry->d_name});
        }
        path.resize(folderSize);
        if (!done) return done;
    }
    return {};
}

// Whether the profile has the file, as FileExists says, but without taking the name apart where it is as written.
bool ProfileHas(const std::string& file) {
    struct stat status {};
    return (::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode)) || FileExists(file);
}

// One fill's view of the profile: the fingerprints of what was last shipped, and where the files go.
struct Delivery {
    Manifest manifest;
    bool changed = false;
    std::string target = GetExeDir().native();  // the profile's name ends in a slash
};

// The path is the source's, which `found` names below the shipped folder.
Result<> Deliver(const std::string& sourceName, const FoundFile& found, Delivery& delivery, Stamping& stamping) {
    const std::string_view name = found.name;
    // Taken before the reading, so that a file that changes meanwhile is read again next time. A file that has gone
    // since the folder was listed is passed over, as the build's own temporary files come and go beside a fill.
    const std::optional<Stamp> stamp = StampOf(found.folder, found.leaf);
    if (!stamp) return {};
    const auto readSource = [&]() -> Result<std::optional<std::string>> {
        const FilePath source = sourceName;
        auto read = ReadFile(source);
        if (read) return std::optional(*std::move(read));
        if (!FileExists(source)) return std::optional<std::string>();
        return read.error();
    };
    const auto known = stamping.stamps.byName.find(name);
    std::optional<std::string> content;
    std::string fingerprint;
    if (known != stamping.stamps.byName.end() && known->second.stamp == *stamp) {
        fingerprint = known->second.fingerprint;
    } else {
        auto read = readSource();
        if (!read) return read.error();
        if (!*read) return {};
        content = **std::move(read);
        fingerprint = Fingerprint(*content);
    }
    stamping.Take(name, *stamp, fingerprint);

    std::string& targetName = delivery.target;
    const std::size_t profileSize = targetName.size();
    targetName.append(name);
    const Finally restored([&] { targetName.resize(profileSize); });
    Manifest& manifest = delivery.manifest;
    std::string_view previous;  // as last shipped; none for a file that the profile never had from us
    const auto shipped = manifest.fingerprints.find(name);
    if (shipped == manifest.fingerprints.end()) {
        manifest.fingerprints.emplace(manifest.texts.Keep(std::string(name)), manifest.texts.Keep(fingerprint));
        delivery.changed = true;
    } else if (shipped->second != fingerprint) {
        previous = std::exchange(shipped->second, manifest.texts.Keep(fingerprint));
        delivery.changed = true;
    } else {
        previous = shipped->second;
    }
    if (ProfileHas(targetName) && (fingerprint == previous || !IsUnchanged(targetName, previous))) return {};
    const FilePath target = targetName;

    if (!content) {
        auto read = readSource();
        if (!read) return read.error();
        if (!*read) return {};
        content = **std::move(read);
    }
    if (auto made = MakeFolders(target.parent_path()); !made) return made;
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
    RemoveAbandonedTemporariesIn(GetExeDir());
    Delivery delivery{ReadManifest()};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Stamping stamping{ReadStamps(shipped), std::chrono::duration_cast<std::chrono::nanoseconds>(now - settled).count()};
    std::string path = shipped.native();  // the shipped folder, as a folder, and then each file's below it
    if (!path.ends_with('/')) path += '/';
    const std::size_t rootSize = path.size();
    const auto deliver = [&](const FoundFile& found) { return Deliver(path, found, delivery, stamping); };
    if (auto walked = ForEachFileBelow(shipped, path, rootSize, deliver); !walked) return walked;
    if (stamping.Settle()) WriteStamps(shipped, stamping.stamps);
    return delivery.changed ? WriteManifest(delivery.manifest) : Result<>();
}

void SwitchProfile(const FilePath& folder) { Current() = {AsFolder(folder), AsFolder(folder), Current().switches + 1}; }

int ProfileSwitches() { return Current().switches; }

}  // namespace zk
