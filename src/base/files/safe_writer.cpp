#include "base/files/safe_writer.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <tuple>

#include "base/files/file_system.h"
#include "base/files/system_calls.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t ChunkSize = 256 * 1024;
// The disk is set to work on each stretch of this much as soon as it is written, so that the sync which makes the new
// file whole waits for the last stretch alone: writing a large drawing out at the end took as long as all the rest of
// a save, and longer on a busy disk.
constexpr std::uint64_t WrittenOutEach = 1 << 20;

// A temporary is named its target's prefix, as many random hexadecimal digits and this.
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::size_t RandomDigits = 8;

// The prefix of the target that a temporary would replace, or none for a name that no writer gives.
std::optional<std::string_view> PrefixOfTemporary(std::string_view name) {
    constexpr std::size_t Tail = RandomDigits + TemporarySuffix.size();
    if (!name.starts_with(".~") || name.size() <= 3 + Tail || !name.ends_with(TemporarySuffix)) return std::nullopt;
    const auto random = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    if (!std::ranges::all_of(name.substr(name.size() - Tail, RandomDigits), random)) return std::nullopt;
    const std::string_view prefix = name.substr(0, name.size() - Tail);
    if (!prefix.ends_with('.')) return std::nullopt;
    return prefix;
}

bool HeldElsewhere(const Error& error) { return error.cause == std::errc::operation_would_block; }

// A writer holds the lock of its temporary until it has put it in place or removed it, so one that can be locked was
// left by a writer that died.
void RemoveIfAbandoned(const FilePath& name) {
    auto file = File::Open(name, File::Mode::ReadWrite);
    if (!file) file = File::Open(name);  // one that was given the permissions of a read-only file
    if (!file || !file->TryLock() || file->WasRemoved()) return;
    std::ignore = RemoveFile(name);
}

template <class Prefixes>
void RemoveAbandoned(const FilePath& folder, Prefixes wanted) {
    std::error_code unreadable;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? "." : folder, unreadable)) {
        const FilePath name = entry.path().filename();
        const auto prefix = PrefixOfTemporary(name.native());
        if (prefix && wanted(*prefix)) RemoveIfAbandoned(entry.path());
    }
}

// The temporary, and the same file opened again to hold its lock until the file is in place, after the first is
// closed. It is locked before another writer's sweep may take it for abandoned: one that such a sweep locked or
// removed first is given up for another name.
struct LockedTemporary {
    File file;
    std::optional<File> lock;
};

Result<LockedTemporary> CreateLockedTemporary(const FilePath& target) {
    constexpr int Attempts = 3;
    for (int attempt = 1;; ++attempt) {
        auto temporary = File::CreateTemporary(target.parent_path(), TemporaryPrefix(target), TemporarySuffix);
        if (!temporary) return temporary.error();
        LockedTemporary made{*std::move(temporary), std::nullopt};
        // A file system that keeps no locks must not prevent saving, and no sweep can lock a temporary there either.
        if (auto lock = File::Open(made.file.Name(), File::Mode::ReadWrite)) made.lock = *std::move(lock);
        const auto locked = made.lock ? made.lock->TryLock() : Result<>();
        const bool taken = (!locked && HeldElsewhere(locked.error())) || made.file.WasRemoved();
        if (!taken || attempt == Attempts) return made;
        SystemCalls::active->Remove(made.file.Name().c_str());
    }
}

// Makes a rename outlast a power cut. Not every file system can, and the file is in place either way.
void SyncFolder(const FilePath& folder) {
    SystemCalls& calls = *SystemCalls::active;
    const int descriptor = calls.Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    calls.Sync(descriptor);
    calls.Close(descriptor);
}

}  // namespace

std::string TemporaryPrefix(const FilePath& target) {
    // Room for the random part and the suffix, within the longest name that a folder takes.
    constexpr std::size_t LongestName = 255, Rest = 2 + 1 + 8 + 4;
    return ".~" + target.filename().native().substr(0, LongestName - Rest) + ".";
}

void RemoveAbandonedTemporaries(const FilePath& target) {
    const std::string prefix = TemporaryPrefix(target);
    RemoveAbandoned(target.parent_path(), [&](std::string_view of) { return of == prefix; });
}

void RemoveAbandonedTemporariesIn(const FilePath& folder) {
    RemoveAbandoned(folder, [](std::string_view) { return true; });
}

SafeWriter::SafeWriter(const FilePath& target, const FilePath& permissionsOf) : target_(FollowLinks(target)) {
    const auto existing = InspectFile(target_);
    if (existing && existing->isReadOnly) {  // a rename would get past the protection
        failure_ = FileError("write", target_, EACCES);
        return;
    }
    RemoveAbandonedTemporaries(target_);
    auto temporary = CreateLockedTemporary(target_);
    if (!temporary) {
        Note(temporary.error());
        return;
    }
    temporary_ = std::move(temporary->file);
    lock_ = std::move(temporary->lock);

    // Some shares and memory cards have no permissions to set; that must not prevent saving.
    std::error_code missing;
    fs::file_status status = permissionsOf.empty() ? fs::file_status() : fs::status(permissionsOf, missing);
    if (permissionsOf.empty() || missing) status = fs::status(target_, missing);
    if (!missing) std::ignore = temporary_->SetPermissions(status.permissions());
}

SafeWriter::~SafeWriter() {
    if (temporary_) SystemCalls::active->Remove(temporary_->Name().c_str());
}

void SafeWriter::Write(std::span<const std::byte> bytes) {
    // A piece as large as the buffer would fill it anyway, so it goes to the file without the copy.
    if (pending_.empty() && bytes.size() >= ChunkSize) return WriteOut(bytes);
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    if (pending_.size() >= ChunkSize) Flush();
}

void SafeWriter::WriteContentOf(const File& source) {
    std::vector<std::byte> chunk(ChunkSize);
    for (std::uint64_t offset = 0; !failure_; offset += ChunkSize) {
        const auto count = source.ReadUpTo(offset, chunk);
        if (!count) {
            failure_ = count.error();
            return;
        }
        Write(std::span(chunk).first(*count));
        if (*count < ChunkSize) return;
    }
}

Result<> SafeWriter::Finish() {
    if (!std::exchange(finished_, true)) {
        Flush();
        if (!failure_) Note(temporary_.value().Sync());
        if (!failure_) Note(temporary_->Close());
    }
    if (failure_) return *failure_;
    return {};
}

Result<> SafeWriter::Commit() {
    if (auto finished = Finish(); !finished) return finished;

    if (SystemCalls::active->Rename(temporary_->Name().c_str(), target_.c_str()) != 0) {
        return *(failure_ = FileError("write", target_, errno));
    }
    temporary_.reset();
    lock_.reset();
    SyncFolder(target_.parent_path());
    return {};
}

void SafeWriter::Flush() {
    WriteOut(pending_);
    pending_.clear();
}

void SafeWriter::WriteOut(std::span<const std::byte> bytes) {
    if (!failure_) Note(temporary_.value().WriteAt(flushed_, bytes));
    flushed_ += bytes.size();
    if (!failure_ && flushed_ - writingOutFrom_ >= WrittenOutEach) {
        temporary_->StartWritingOut(writingOutFrom_, flushed_ - writingOutFrom_);
        writingOutFrom_ = flushed_;
    }
}

// The user knows the file by the target's name, not by the temporary one.
void SafeWriter::Note(const Result<>& step) {
    if (!step) failure_ = FileError("write", target_, step.error().cause.value());
}

Result<> WriteFile(const FilePath& name, std::string_view content, const FilePath& permissionsOf) {
    SafeWriter writer(name, permissionsOf);
    writer.Write(content);
    return writer.Commit();
}

Result<> CopyFile(const FilePath& from, const FilePath& to) {
    const auto source = File::Open(from);
    if (!source) return source.error();
    SafeWriter writer(to, from);
    writer.WriteContentOf(*source);
    return writer.Commit();
}

Result<> LinkOrCopyFile(const FilePath& from, const FilePath& to) {
    SystemCalls& calls = *SystemCalls::active;
    const FilePath target = ResolveName(to);
    const FilePath temporary = target.parent_path() / (TemporaryPrefix(target) + "tmp");
    // A rename between two names of one file leaves both in place.
    const Finally tidy([&] { calls.Remove(temporary.c_str()); });
    const bool linked = calls.Link(FollowLinks(from).c_str(), temporary.c_str()) == 0 &&
                        calls.Rename(temporary.c_str(), target.c_str()) == 0;
    return linked ? Result<>() : CopyFile(from, to);
}

}  // namespace zk
