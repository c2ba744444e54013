#include "base/files/safe_writer.h"

#include <fcntl.h>

#include <cerrno>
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

SafeWriter::SafeWriter(const FilePath& target, const FilePath& permissionsOf) : target_(FollowLinks(target)) {
    const auto existing = InspectFile(target_);
    if (existing && existing->isReadOnly) {  // a rename would get past the protection
        failure_ = FileError("write", target_, EACCES);
        return;
    }
    auto temporary = File::CreateTemporary(target_.parent_path(), TemporaryPrefix(target_), ".tmp");
    if (!temporary) {
        Note(temporary.error());
        return;
    }
    temporary_ = std::move(*temporary);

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
