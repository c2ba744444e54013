/*
 * Wraps the file operations of the file system layer so that they answer with a FileCode instead
 * of an error object. Failures pass through FileCodeOf, which maps the errno value in the error to
 * a code. Searching is done in two steps: f_findinit only stores the mask, and the first
 * f_findnext reads the folder.
 */
#include "base/files/coded_files.h"

#include <algorithm>
#include <cerrno>

#include "base/files/safe_writer.h"

namespace zk {
namespace {

// The name is looked at only after a failure.
FileCode CodeOfOutcome(const Result<>& outcome, const FilePath& name) {
    return outcome ? FileCode::Ok : FileCodeOf(outcome.error(), name);
}

// Of the two files of a move or copy, the one that a failure is about.
const FilePath& Culprit(const FilePath& from, const FilePath& to) { return InspectFile(from) ? to : from; }

// A folder never carries Archive, and anything else always does. Hidden follows from a leading
// dot.
FoundFile Describe(const FileInfo& info) {
    FoundFile found{info.name.filename(), info.isFolder ? FoundFile::Folder : FoundFile::Archive};
    if (info.isReadOnly) found.attributes |= FoundFile::ReadOnly;
    if (found.name.starts_with('.')) found.attributes |= FoundFile::Hidden;
    return found;
}

}  // namespace

FileCode FileCodeOf(const Error& error, const FilePath& name) {
    switch (error.cause.value()) {
    case ENOENT:
        // The added "." makes a bare name work: "a.txt" has an empty parent, so the current folder
        // is tested, while "Data/a.txt" tests "Data/.".
        return FolderExists(WithSlashes(name).parent_path() / ".") ? FileCode::FileNotFound : FileCode::PathNotFound;
    case ENOTDIR: return FileCode::PathNotFound;
    case EMFILE:
    case ENFILE: return FileCode::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR: return FileCode::AccessDenied;
    case EBADF: return FileCode::InvalidHandle;
    case EXDEV: return FileCode::OtherDevice;
    case EROFS: return FileCode::WriteProtected;
    case EBUSY:
    case ETXTBSY: return FileCode::InUse;
    case EINVAL: return FileCode::InvalidParameter;
    case ENOSPC:
    case EDQUOT: return FileCode::DiskFull;
    case EEXIST: return FileCode::AlreadyExists;
    case ENAMETOOLONG: return FileCode::NameTooLong;
    default: return FileCode::GeneralFailure;
    }
}

FileCode f_erase(const FilePath& name) { return CodeOfOutcome(RemoveFile(name), name); }

FileCode f_rename(const FilePath& from, const FilePath& to) {
    // If the source can be inspected, a missing name must belong to the destination, and
    // FileCodeOf then looks at the destination's folder.
    return CodeOfOutcome(RenameFile(from, to), Culprit(from, to));
}

FileCode f_copy(const FilePath& from, const FilePath& to) {
    return CodeOfOutcome(CopyFile(from, to), Culprit(from, to));
}

bool f_exists(const FilePath& name) { return FileExists(name); }

std::uint64_t f_size(const FilePath& name) { return InspectFile(name).value_or(FileInfo()).size; }

FileSearch f_findinit(const FilePath& mask) { return {WithSlashes(mask)}; }

std::optional<FoundFile> f_findnext(FileSearch& search) {
    if (!search.remaining) {
        search.remaining = ListFolder(search.mask.parent_path(), search.mask.filename().native());
        // Reversed so that pop_back hands out the entries in the order of the listing without
        // shifting the rest.
        std::ranges::reverse(*search.remaining);
    }
    // The list stays present but empty after the last entry, so further calls keep answering
    // nothing and do not read the folder again.
    if (search.remaining->empty()) return std::nullopt;
    FoundFile found = Describe(search.remaining->back());
    search.remaining->pop_back();
    return found;
}

}  // namespace zk
