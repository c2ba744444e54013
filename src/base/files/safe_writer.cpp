#include "base/files/safe_writer.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <optional>
#include <random>
#include <set>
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

// The names of the temporaries that this process has on their way, which its own sweeps never open: where a network
// folder's locks are emulated, a process's lock does not keep out the process itself, and closing any descriptor of a
// file drops every lock that the process holds on it.
class OwnTemporaries {
public:
    static void Add(const FilePath& name) {
        const std::scoped_lock guard(mutex_);
        names_.insert(name.filename().native());
    }
    static void Drop(const FilePath& name) {
        const std::scoped_lock guard(mutex_);
        names_.erase(name.filename().native());
    }
    // Named without the folder: the random part tells the names apart, and one that is left alone by mistake only
    // waits for the next sweep.
    static bool Has(const FilePath& name) {
        const std::scoped_lock guard(mutex_);
        return names_.contains(name.filename().native());
    }

private:
    static inline std::mutex mutex_;
    static inline std::set<std::string> names_;
};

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
        if (prefix && wanted(*prefix) && !OwnTemporaries::Has(name)) RemoveIfAbandoned(entry.path());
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

void RemoveAbandonedTemporaries(const FilePath& target) { RemoveAbandonedTemporaries(std::span(&target, 1)); }

void RemoveAbandonedTemporaries(std::span<const FilePath> targets) {
    if (targets.empty()) return;
    std::vector<std::string> prefixes;
    for (const FilePath& target : targets) prefixes.push_back(TemporaryPrefix(target));
    RemoveAbandoned(targets.front().parent_path(),
                    [&](std::string_view of) { return std::ranges::find(prefixes, of) != prefixes.end(); });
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
    OwnTemporaries::Add(temporary_->Name());

    // Some shares and memory cards have no permissions to set; that must not prevent saving.
    std::error_code missing;
    fs::file_status status = permissionsOf.empty() ? fs::file_status() : fs::status(permissionsOf, missing);
    if (permissionsOf.empty() || missing) status = fs::status(target_, missing);
    if (!missing) std::ignore = temporary_->SetPermissions(status.permissions());
}

SafeWriter::~SafeWriter() {
    if (!temporary_) return;
    SystemCalls::active->Remove(temporary_->Name().c_str());
    OwnTemporaries::Drop(temporary_->Name());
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

// The temporary stays open until it is in place: where locks are emulated, closing it would drop the lock that the
// second descriptor holds. Once it is synced, its close has nothing left to report.
Result<> SafeWriter::Finish() {
    if (!std::exchange(finished_, true)) {
        Flush();
        if (!failure_) Note(temporary_.value().Sync());
    }
    if (failure_) return *failure_;
    return {};
}

Result<> SafeWriter::Commit() {
    if (auto finished = Finish(); !finished) return finished;

    if (SystemCalls::active->Rename(temporary_->Name().c_str(), target_.c_str()) != 0) {
        return *(failure_ = FileError("write", target_, errno));
    }
    OwnTemporaries::Drop(temporary_->Name());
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

namespace {

// The source under a temporary's name beside the target, held as a writer holds its temporary, then renamed into the
// target's place; false where the file system links no files, or a sweep took the name for abandoned first.
bool LinkInPlace(const FilePath& source, const FilePath& target) {
    constexpr int Attempts = 3;
    SystemCalls& calls = *SystemCalls::active;
    std::random_device random;
    FilePath link;
    for (int attempt = 1;; ++attempt) {
        link = target.parent_path() /
               fmt::format("{}{:0{}x}{}", TemporaryPrefix(target), random(), RandomDigits, TemporarySuffix);
        OwnTemporaries::Add(link);
        if (calls.Link(source.c_str(), link.c_str()) == 0) break;
        const int cause = errno;
        OwnTemporaries::Drop(link);
        if (cause != EEXIST || attempt == Attempts) return false;
    }
    const Finally forget([&] { OwnTemporaries::Drop(link); });
    // The lock is that of the source's bytes, which the two names share, and is given up once the second is in place.
    auto held = File::Open(link, File::Mode::ReadWrite);
    if (!held) held = File::Open(link);
    if (held) std::ignore = held->TryLock();
    const bool renamed = calls.Rename(link.c_str(), target.c_str()) == 0;
    calls.Remove(link.c_str());  // a rename between two names of one file leaves both in place
    return renamed;
}

}  // namespace

Result<> LinkOrCopyFile(const FilePath& from, const FilePath& to) {
    return LinkInPlace(FollowLinks(from), ResolveName(to)) ? Result<>() : CopyFile(from, to);
}

}  // namespace zk
