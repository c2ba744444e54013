#include "base/files/profile.h"

#include <fmt/format.h>
#include <zlib.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/strings.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

// The fingerprint of each file as it was last shipped, by name. A file that still has it was not changed by the user.
using Manifest = std::map<std::string, std::string>;
constexpr std::string_view ManifestName = ".shipped";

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

Manifest ReadManifest() {
    Manifest manifest;
    std::istringstream lines(ReadFile(GetExeDir() / ManifestName).value_or(""));
    for (std::string fingerprint, name; lines >> fingerprint >> std::ws && std::getline(lines, name);) {
        manifest[name] = fingerprint;
    }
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

Result<> Deliver(const FilePath& shipped, const FilePath& name, Manifest& manifest) {
    const auto content = ReadFile(shipped / name);
    if (!content) return content.error();

    const FilePath target = GetExeDir() / name;
    const std::string fingerprint = Fingerprint(*content);
    const std::string previous = std::exchange(manifest[name], fingerprint);
    if (FileExists(target) && (fingerprint == previous || !IsUnchanged(target, previous))) return {};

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

Result<> FillProfile(const FilePath& shipped) {
    const Manifest before = ReadManifest();
    Manifest manifest = before;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(shipped, error), end; entry != end; entry.increment(error)) {
        if (!FileExists(entry->path())) continue;
        if (auto done = Deliver(shipped, entry->path().lexically_relative(shipped), manifest); !done) return done;
    }
    if (error) return FileError("read", shipped, error.value());
    return manifest == before ? Result<>() : WriteManifest(manifest);
}

void SwitchProfile(const FilePath& folder) { Current() = {AsFolder(folder), AsFolder(folder), Current().switches + 1}; }

int ProfileSwitches() { return Current().switches; }

}  // namespace zk
