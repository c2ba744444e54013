// The one way to replace a file: whatever goes wrong, it is either the whole old file or the whole new one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/files/file.h"
#include "base/scoped.h"

namespace zk {

// Collects the new content in a temporary file beside the target. The first failure is kept for Commit() to report,
// so the writes in between need no checks. Without a commit the target is never touched. The temporary is locked for
// as long as it is written, so that a writer that dies leaves one that the next write to the target can tell and
// remove, and one that lives is left alone.
class SafeWriter : Pinned {
public:
    // The new file has the permissions of the file that `permissionsOf` names where that exists, else the target's.
    explicit SafeWriter(const FilePath& target, const FilePath& permissionsOf = {});
    ~SafeWriter();

    void Write(std::span<const std::byte> bytes);
    void Write(std::string_view text) { Write(std::as_bytes(std::span(text))); }
    void WriteContentOf(const File& source);
    std::uint64_t Size() const { return flushed_ + pending_.size(); }

    // Brings the new content to the disk, and no more. What makes room for the new file belongs after this; the
    // temporary stays locked until the commit.
    Result<> Finish();
    // Puts the new file in the target's place. A link is followed, not replaced.
    Result<> Commit();

private:
    void Flush();
    void WriteOut(std::span<const std::byte> bytes);  // after what is pending
    void Note(const Result<>& step);

    FilePath target_;
    std::optional<File> temporary_;
    std::optional<File> lock_;  // held on the temporary until it is put in place or removed
    std::vector<std::byte> pending_;
    std::uint64_t flushed_ = 0;
    std::uint64_t writingOutFrom_ = 0;  // what lies before is on its way to the disk
    std::optional<Error> failure_;
    bool finished_ = false;
};

// The hidden temporaries that replace a file begin with this and end in ".tmp", and so does the second name under
// which a file is linked on its way to a backup's name.
std::string TemporaryPrefix(const FilePath& target);
// Removes the temporaries in a folder that were left by writers that have died, and none that a writer still holds,
// in this process or another: those that would replace `target`, or one of `targets` (which lie in one folder), or
// with a folder every one.
void RemoveAbandonedTemporaries(const FilePath& target);
void RemoveAbandonedTemporaries(std::span<const FilePath> targets);
void RemoveAbandonedTemporariesIn(const FilePath& folder);

Result<> WriteFile(const FilePath& name, std::string_view content, const FilePath& permissionsOf = {});
// The copy has the permissions of the original.
Result<> CopyFile(const FilePath& from, const FilePath& to);
// Cheaper, for a file that is about to be replaced: until then, both names may lead to the same bytes. The second name
// is held as a temporary is until it is in place.
Result<> LinkOrCopyFile(const FilePath& from, const FilePath& to);

}  // namespace zk
