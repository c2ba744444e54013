#include "fileio/files/held_file.h"

#include <cerrno>
#include <tuple>

#include "base/files/file_system.h"

namespace zk {
namespace {

// A file is deleted only under its lock. One that has lost its name by the time we lock it was claimed meanwhile.
Result<> Lock(File& file) {
    if (auto locked = file.TryLock(); !locked) return locked;
    if (file.WasRemoved()) return FileError("lock", file.Name(), EWOULDBLOCK);
    return {};
}

Result<File> OpenLocked(const FilePath& name) {
    // Network shares lock only what is open for writing, but another user's file may allow no more than reading.
    auto file = File::Open(name, File::Mode::ReadWrite);
    if (!file) file = File::Open(name);
    if (!file) return file;
    if (const auto locked = Lock(*file); !locked) return locked.error();
    return file;
}

Result<> RemoveLeftover(const FilePath& name) {
    if (!FileExists(name)) return {};
    const auto leftover = OpenLocked(name);
    return leftover ? RemoveFile(name) : leftover.error();
}

}  // namespace

Result<HeldFile::Owner> HeldFile::Claim(const FilePath& name) {
    if (const auto removed = RemoveLeftover(name); !removed) return removed.error();

    auto file = File::Open(name, File::Mode::CreateNew);
    if (!file) {
        const bool overtaken = file.error().cause == std::errc::file_exists && FileExists(name);
        return overtaken ? FileError("lock", name, EWOULDBLOCK) : file.error();
    }
    if (const auto locked = Lock(*file); !locked) {
        if (!MetHolder(locked.error())) std::ignore = RemoveFile(name);
        return locked.error();
    }
    return Owner(new HeldFile(*std::move(file)));
}

bool HeldFile::IsHeld(const FilePath& name) {
    const auto file = OpenLocked(name);
    return !file && MetHolder(file.error());
}

HeldFile::~HeldFile() {
    if (!keep_ && Stands()) std::ignore = RemoveFile(Name());
}

}  // namespace zk
