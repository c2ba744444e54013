#include "base/files/file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <random>
#include <tuple>
#include <utility>

#include "base/files/system_calls.h"
#include "base/text/code_page.h"

namespace zk {
namespace {

int FlagsOf(File::Mode mode) {
    switch (mode) {
    case File::Mode::Read: return O_RDONLY;
    case File::Mode::Write: return O_WRONLY;
    case File::Mode::ReadWrite: return O_RDWR;
    case File::Mode::OpenOrCreate: return O_RDWR | O_CREAT;
    case File::Mode::Create: return O_RDWR | O_CREAT | O_TRUNC;
    case File::Mode::CreateNew: return O_RDWR | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

bool IsFolder(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

// Spoken in the program's code page, as every message is that the reason is shown among.
Error FileError(std::string_view action, const FilePath& name, int cause) {
    const std::error_code code(cause, std::generic_category());
    return {fmt::format(R"(Could not {} "{}": {}.)", action, FromUtf8(name.native()), code.message()), code};
}

Result<File> File::Open(const FilePath& name, Mode mode) {
    const int flags = FlagsOf(mode);
    // A file that is only opened is tried as written first, which is how nearly every name is found; one that may be
    // created must be matched in any case before, or a second file would be made beside it.
    const bool mayCreate = flags & O_CREAT;
    int descriptor = mayCreate ? -1 : SystemCalls::active->Open(name.c_str(), flags);
    int cause = errno;
    FilePath resolved = name;
    if (descriptor < 0 && (mayCreate || cause == ENOENT || cause == ENOTDIR)) {
        resolved = ResolveName(name);
        if (mayCreate || resolved != name) {
            descriptor = SystemCalls::active->Open(resolved.c_str(), flags);
            cause = errno;
        }
    }
    if (descriptor < 0) return FileError(mayCreate ? "create" : "open", resolved, cause);

    File file(descriptor, resolved);
    if (IsFolder(descriptor)) return FileError("open", resolved, EISDIR);
    return file;
}

// The name is made up here, so only its folder is resolved: matching the name itself in any case, as Open does for a
// name that may be created, read through the whole folder for each file that a save or a plot writes.
Result<File> File::CreateTemporary(const FilePath& folder, std::string_view prefix, std::string_view suffix) {
    constexpr int Attempts = 100;
    const FilePath resolved = ResolveName(folder);
    std::random_device random;
    for (int attempt = 1;; ++attempt) {
        FilePath name = resolved / fmt::format("{}{:08x}{}", prefix, random(), suffix);
        const int descriptor = SystemCalls::active->Open(name.c_str(), FlagsOf(Mode::CreateNew));
        if (descriptor >= 0) return File(descriptor, std::move(name));
        const int cause = errno;
        if (cause != EEXIST || attempt == Attempts) return FileError("create", name, cause);
    }
}

File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, Closed)), name_(std::move(other.name_)) {}

File& File::operator=(File&& other) noexcept {
    File taken(std::move(other));
    std::swap(descriptor_, taken.descriptor_);
    std::swap(name_, taken.name_);
    return *this;
}

File::~File() {
    if (descriptor_ != Closed) SystemCalls::active->Close(descriptor_);
}

Result<std::uint64_t> File::Size() const {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) return FileError("read", name_, errno);
    return static_cast<std::uint64_t>(status.st_size);
}

Result<FileStamp> File::Stamp() const {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) return FileError("read", name_, errno);
    const auto nanoseconds = [](const timespec& time) {
        return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
    };
    return FileStamp{static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_mtim),
                     nanoseconds(status.st_ctim)};
}

bool File::WasRemoved() const {
    struct stat status {};
    return fstat(descriptor_, &status) != 0 || status.st_nlink == 0;
}

Result<std::size_t> File::ReadUpTo(std::uint64_t offset, std::span<std::byte> bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto count = SystemCalls::active->Read(descriptor_, bytes.subspan(done), offset + done);
        if (count < 0) return FileError("read", name_, errno);
        if (count == 0) break;
        done += count;
    }
    return done;
}

Result<> File::ReadAt(std::uint64_t offset, std::span<std::byte> bytes) const {
    const auto count = ReadUpTo(offset, bytes);
    if (!count) return count.error();
    if (*count < bytes.size()) return FileError("read", name_, ENODATA);
    return {};
}

Result<> File::WriteAt(std::uint64_t offset, std::span<const std::byte> bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const auto count = SystemCalls::active->Write(descriptor_, bytes.subspan(done), offset + done);
        if (count <= 0) return FileError("write", name_, count < 0 ? errno : ENOSPC);
        done += count;
    }
    return {};
}

Result<> File::Resize(std::uint64_t size) { return Checked(SystemCalls::active->Resize(descriptor_, size), "write"); }

Result<> File::SetPermissions(std::filesystem::perms permissions) {
    return Checked(SystemCalls::active->SetPermissions(descriptor_, static_cast<mode_t>(permissions)), "protect");
}

void File::StartWritingOut(std::uint64_t offset, std::uint64_t length) {
    std::ignore = ::sync_file_range(descriptor_, static_cast<off64_t>(offset), static_cast<off64_t>(length),
                                    SYNC_FILE_RANGE_WRITE);
}

// Where the file system cannot set room aside, the writes claim it as they go.
void File::SetAsideRoom(std::uint64_t length) {
    std::ignore = ::fallocate(descriptor_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off64_t>(length));
}

Result<> File::Sync() { return Checked(SystemCalls::active->Sync(descriptor_), "write"); }

Result<> File::TryLock() { return Checked(SystemCalls::active->Lock(descriptor_), "lock"); }

Result<> File::Close() {
    if (descriptor_ == Closed) return {};
    return Checked(SystemCalls::active->Close(std::exchange(descriptor_, Closed)), "close");
}

Result<> File::Checked(int answer, std::string_view action) const {
    if (answer != 0) return FileError(action, name_, errno);
    return {};
}

}  // namespace zk
