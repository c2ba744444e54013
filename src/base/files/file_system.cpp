/*
 * Answers questions about files and folders and changes them, by names that may differ in case
 * from those on the disk. Names pass through ResolveName before the system is asked to change
 * anything, and the changes go through SystemCalls::active, where a failure becomes a FileError
 * made from errno. The queries use std::filesystem with error codes, so that a failed look counts
 * as "not there" instead of throwing. ListFolder builds on InspectFile, MakeFolders on
 * FolderExists, and CheckWritable on opening, locking and, for a trial file, RemoveFile.
 */
#include "base/files/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <tuple>
#include <utility>

#include "base/files/file.h"
#include "base/files/system_calls.h"
#include "base/text/code_page.h"

namespace zk {

namespace fs = std::filesystem;

namespace {

// The superuser could write such a file, but is not meant to either.
bool IsWriteProtected(const fs::directory_entry& entry) {
    using enum fs::perms;
    // A status that cannot be read has perms::unknown, in which the write bits are set, so such a
    // file does not count as protected here.
    std::error_code ignored;
    // True only if nobody may write: mode 0444 is protected, 0464 is not. InspectFile asks
    // access() as well, for the rights of the user who runs the program.
    return (entry.status(ignored).permissions() & (owner_write | group_write | others_write)) == none;
}

}  // namespace

std::optional<FileInfo> InspectFile(const FilePath& name) {
    std::error_code error;
    const fs::directory_entry entry(ResolveName(name), error);
    // Follows links, so a link that leads nowhere gives nullopt.
    if (!entry.exists(error)) return std::nullopt;
    return FileInfo{
        .name = entry.path(),
        .size = entry.is_regular_file(error) ? entry.file_size(error) : 0,
        .modified = entry.last_write_time(error),
        .isFolder = entry.is_directory(error),
        .isReadOnly = IsWriteProtected(entry) || access(entry.path().c_str(), W_OK) != 0,
    };
}

// Asked first as written, which is how nearly every name is found.
bool FileExists(const FilePath& name) {
    std::error_code ignored;
    if (fs::is_regular_file(name, ignored)) return true;
    const FilePath resolved = ResolveName(name);
    // Where the resolved name is the same, the answer would be too, so the disk is not asked
    // twice.
    return resolved != name && fs::is_regular_file(resolved, ignored);
}

bool FolderExists(const FilePath& name) {
    std::error_code ignored;
    if (fs::is_directory(name, ignored)) return true;
    const FilePath resolved = ResolveName(name);
    return resolved != name && fs::is_directory(resolved, ignored);
}

std::vector<FileInfo> ListFolder(const FilePath& folder, std::string_view mask) {
    // Each name is put in capitals once: a sort compares each many times, and the more there are, the more often.
    std::vector<std::pair<std::string, FileInfo>> keyed;
    std::error_code error;
    // A folder that cannot be read makes the iterator equal to the end, so the list is empty; an
    // error on the way ends the list with what was found before it.
    for (fs::directory_iterator entry(folder.empty() ? "." : ResolveName(folder), error), end; entry != end;
         entry.increment(error)) {
        if (!MatchesMask(entry->path().filename().native(), mask)) continue;
        // An entry that has gone since it was listed is left out. The key is made before the name
        // is moved from, in whichever order the arguments are evaluated, since the move itself
        // happens inside emplace_back.
        if (auto info = InspectFile(entry->path()))
            keyed.emplace_back(UpperCase(info->name.native()), *std::move(info));
    }
    // Names that differ only in case have equal keys, and then their own bytes decide, so the
    // order never depends on that of the disk.
    std::ranges::sort(keyed, [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.name) < std::tie(b.first, b.second.name);
    });
    std::vector<FileInfo> found;
    found.reserve(keyed.size());
    for (auto& [key, info] : keyed) found.push_back(std::move(info));
    return found;
}

Result<std::string> ReadFile(const FilePath& name) {
    const auto file = File::Open(name);
    if (!file) return file.error();
    const auto size = file->Size();
    if (!size) return size.error();

    std::string content(*size, '\0');
    // A failure gives the error alone, never the part that was read.
    if (auto read = file->ReadAt(0, std::as_writable_bytes(std::span(content))); !read) return read.error();
    return content;
}

Result<> RemoveFile(const FilePath& name) {
    const FilePath resolved = ResolveName(name);
    if (SystemCalls::active->Remove(resolved.c_str()) != 0) return FileError("delete", resolved, errno);
    return {};
}

Result<> RemoveFolder(const FilePath& name) {
    const FilePath resolved = ResolveName(name);
    if (SystemCalls::active->RemoveFolder(resolved.c_str()) != 0) return FileError("delete", resolved, errno);
    return {};
}

Result<> RenameFile(const FilePath& from, const FilePath& to) {
    const FilePath source = ResolveName(from);
    FilePath target = ResolveName(to);
    if (target == source) {
        // To rename plan.dwg to PLAN.DWG, the target resolves to plan.dwg as well, and the file
        // would be renamed to itself. The last part is therefore put back as typed, after
        // WithSlashes, because filename() does not split at "\".
        target.replace_filename(WithSlashes(to).filename());  // only the case changes
    } else if (InspectFile(target)) {
        return FileError("create", target, EEXIST);
    }
    if (SystemCalls::active->Rename(source.c_str(), target.c_str()) != 0) return FileError("rename", source, errno);
    return {};
}

Result<> MakeFolders(const FilePath& folder, FolderAccess access) {
    if (folder.empty() || FolderExists(folder)) return {};
    // Without this, "C:\Work" would be taken as a relative name and made below the current folder.
    if (HasDrive(folder) || WithSlashes(folder).native().starts_with("//")) {  // another computer's
        return FileError("create", folder, ENOENT);
    }

    FilePath made;
    // For "/a/b/c" this tries "/", "/a", "/a/b" and "/a/b/c" in turn. Folders that exist are
    // passed over and keep their rights, whatever access was asked for.
    for (const FilePath& part : ResolveName(folder)) {
        made /= part;
        if (FolderExists(made)) continue;
        if (SystemCalls::active->MakeFolder(made.c_str(), access == FolderAccess::Private ? S_IRWXU : ACCESSPERMS) !=
            0) {
            // Kept at once, since FolderExists makes system calls that may change errno.
            const int cause = errno;
            if (!FolderExists(made)) return FileError("create", made, cause);  // unless another made it meanwhile
        }
    }
    return {};
}

bool ForceDirs(const FilePath& folder, FolderAccess access) { return static_cast<bool>(MakeFolders(folder, access)); }

bool CanReadFile(const FilePath& name) { return static_cast<bool>(File::Open(name)); }

Result<> CheckWritable(const FilePath& name) {
    if (auto existing = File::Open(name, File::Mode::Write)) {
        auto locked = existing->TryLock();
        // Only a lock held by another refuses the file. Where locking fails for some other reason,
        // the file has still been opened for writing, and that is enough.
        if (!locked && locked.error().cause == std::errc::operation_would_block) return locked.error();
        return {};
    } else if (FileExists(name)) {
        // The file is there but did not open, so that error is the reason to give; going on to
        // create it would only hide the cause.
        return existing.error();
    }
    const auto trial = File::Open(name, File::Mode::CreateNew);
    if (!trial) return trial.error();
    // A trial file that cannot be removed again counts as a failure too.
    return RemoveFile(trial->Name());
}

bool CanWriteFile(const FilePath& name) { return static_cast<bool>(CheckWritable(name)); }

}  // namespace zk
