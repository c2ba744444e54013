// Operations on whole files that answer with the numeric codes of record_file.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_system.h"

namespace zk {

// Macros compare against these numbers. The positive ones come from the operating system.
enum class FileCode : std::int16_t {
    Ok = 0,
    EndOfFile = -1,  // also a read or write that failed
    PushedBackTwice = -2,
    BadInteger = -3,
    BadReal = -4,
    TextIsReadOnly = -5,  // text files are written only through f_create

    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidHandle = 6,
    OtherDevice = 17,
    WriteProtected = 19,
    GeneralFailure = 31,
    InUse = 32,
    InvalidParameter = 87,
    DiskFull = 112,
    NegativeSeek = 131,
    AlreadyExists = 183,
    NameTooLong = 206,
};

// The name tells a missing file from a missing folder.
FileCode FileCodeOf(const Error& error, const FilePath& name);

FileCode f_erase(const FilePath& name);
FileCode f_rename(const FilePath& from, const FilePath& to);
FileCode f_copy(const FilePath& from, const FilePath& to);  // replaces the destination
bool f_exists(const FilePath& name);
std::uint64_t f_size(const FilePath& name);  // 0 when there is no such file

struct FoundFile {
    enum Attribute : std::uint16_t { ReadOnly = 0x01, Hidden = 0x02, Folder = 0x10, Archive = 0x20 };

    std::string name;  // without its folder
    std::uint16_t attributes;
};

struct FileSearch {
    FilePath mask;
    std::optional<std::vector<FileInfo>> remaining;  // last first; absent until the search starts
};

// Walks the files and folders that match a mask such as "Symbols/*.zsy".
FileSearch f_findinit(const FilePath& mask);
std::optional<FoundFile> f_findnext(FileSearch& search);

}  // namespace zk
