// Whole files and folders, by name. To write or copy a file, see safe_writer.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"

namespace zk {

struct FileInfo {
    FilePath name;  // resolved, with its folder
    std::uint64_t size = 0;
    std::filesystem::file_time_type modified;
    bool isFolder = false;
    bool isReadOnly = false;
};

std::optional<FileInfo> InspectFile(const FilePath& name);
bool FileExists(const FilePath& name);  // false for a folder
bool FolderExists(const FilePath& name);

// The files and folders that match the mask, sorted by name without regard to case.
std::vector<FileInfo> ListFolder(const FilePath& folder, std::string_view mask = "*");

Result<std::string> ReadFile(const FilePath& name);
Result<> RemoveFile(const FilePath& name);
// Only an empty folder.
Result<> RemoveFolder(const FilePath& name);
// Refuses to replace another file.
Result<> RenameFile(const FilePath& from, const FilePath& to);

// Creates a folder and its missing parents. True when it exists afterwards, and for an empty name.
// The folders that are made for the user alone can be entered by nobody else.
enum class FolderAccess : bool { Shared, Private };
bool ForceDirs(const FilePath& folder, FolderAccess access = FolderAccess::Shared);
// The same, or what the system said of the first folder that could not be made.
Result<> MakeFolders(const FilePath& folder, FolderAccess access = FolderAccess::Shared);

bool CanReadFile(const FilePath& name);
// The file exists, is writable and nobody holds its lock; or it could be created. Leaves no trace.
bool CanWriteFile(const FilePath& name);
// The same, or why not: what the system said of the file or its folder, or errc::operation_would_block where another
// program holds the file's lock.
Result<> CheckWritable(const FilePath& name);

}  // namespace zk
