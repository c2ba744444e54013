// File names as they are typed and stored. They keep their case and their native bytes, may be written with "\" or
// "/", and come out of here with "/". A folder ends in "/".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zk {

using FilePath = std::filesystem::path;

// Names in the file system's UTF-8 that differ only in the case of their ASCII letters name one file, as they do on
// the disks that drawings come from. Other letters match only as they are written: the code page's cases do not fit
// UTF-8's bytes, and would pair Kappa with Iota with tonos.
bool SameFileName(std::string_view a, std::string_view b);
bool StartsWithFileName(std::string_view name, std::string_view prefix);

// The name under which the system knows a file: each part that does not exist as written is matched by SameFileName.
// Parts that match nothing stay as they are. Everything in base/files resolves the names it is given.
FilePath ResolveName(const FilePath& name);

// The file that a name leads to, through any symbolic links; the name itself when there is no such file.
FilePath FollowLinks(const FilePath& name);

FilePath WithSlashes(const FilePath& name);
FilePath AsFolder(const FilePath& name);  // an empty name stays empty

// Begins with a drive letter, as names in drawings from other computers may.
bool HasDrive(const FilePath& name);
// Begins with "/", a drive letter or the "\\" of a network name.
bool IsAbsoluteName(const FilePath& name);

// Trims the name, and puts the folder before it unless it is empty or absolute.
FilePath MakeAbsoluteTo(const FilePath& folder, const FilePath& name);
// The name without the folder if it begins with it, in any case; otherwise the name.
FilePath StripFolderPrefix(const FilePath& folder, const FilePath& name);

// A typed folder as an absolute one; the base itself for an empty text.
FilePath ResolveFolder(const FilePath& folder, const FilePath& base);
// A typed folder relative to the base, if it lies below it.
FilePath MakeRelativeFolder(const FilePath& folder, const FilePath& base);

// The longest name, in bytes, that a folder holds for one file.
inline constexpr std::size_t LongestFileName = 255;

// A file's name made of a stem and what follows it (a number, an extension), with the stem cut short where the whole
// would be longer than a folder holds, never within a character.
std::string NameWithin(std::string_view stem, std::string_view rest);

// "*" stands for any characters and "?" for one byte; "*.*" also takes names without a dot. The case of ASCII letters
// does not matter.
bool MatchesMask(std::string_view fileName, std::string_view mask);

}  // namespace zk
