/*
 * Handles file names that may be written with backslashes, drive letters or the wrong case, on a
 * file system that distinguishes case. ResolveName matches a name to what is on the disk; the
 * functions for absolute and relative folders work on the text alone and rely on AsFolder to end a
 * folder with a slash. Names are compared throughout by SameFileName, which ignores case for ASCII
 * letters only.
 */
#include "base/files/file_path.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "base/text/strings.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

// Independent of the C locale. The bytes of other UTF-8 letters pass unchanged, so those letters
// must match exactly.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsPresent(const FilePath& name) {
    std::error_code ignored;
    // The link itself is inspected, so a link whose target is gone still counts as present. A name
    // that cannot be inspected counts as absent.
    return fs::exists(fs::symlink_status(name, ignored));
}

// Of several matches the alphabetically first, so that the choice does not depend on the order in the folder.
std::optional<FilePath> FindInAnyCase(const FilePath& folder, const FilePath& part) {
    std::optional<FilePath> found;
    std::error_code error;
    // A folder that cannot be read makes the iterator equal to the end, and the answer is then the
    // same as for no match.
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; entry != end;
         entry.increment(error)) {
        FilePath candidate = entry->path().filename();
        if (SameFileName(candidate.native(), part.native()) && (!found || candidate < *found))
            found = std::move(candidate);
    }
    return found;
}

FilePath Trimmed(const FilePath& name) { return Trim(name.native()); }

FilePath WithoutRoot(const FilePath& name) { return WithSlashes(name).relative_path(); }

}  // namespace

bool SameFileName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, AsciiUpper, AsciiUpper);
}

bool StartsWithFileName(std::string_view name, std::string_view prefix) {
    return name.size() >= prefix.size() && SameFileName(name.substr(0, prefix.size()), prefix);
}

FilePath ResolveName(const FilePath& name) {
    if (IsPresent(name)) return name;
    const FilePath written = WithSlashes(name);
    // A bare root has nothing left to match, which also ends the recursion.
    if (!written.has_relative_path()) return written;
    // A name that is missing is mostly a file missing from a folder that exists as written: the folder is resolved
    // first, from the end, so that only the parts that are missing are looked for.
    const FilePath parent = written.parent_path();
    // With "Symbols/A.zsy" on the disk, "SYMBOLS/a.zsy" first has its folder resolved to
    // "Symbols", and then "a.zsy" is looked for in there.
    const FilePath folder = parent.empty() || IsPresent(parent) ? parent : ResolveName(parent);
    const FilePath part = written.filename();  // empty after a final slash
    // In this case `folder / part` is the very name that was found missing at the top, so a second
    // test is spared.
    const bool missingAsWritten = folder == parent && written == name;
    if (part.empty() || (!missingAsWritten && IsPresent(folder / part))) return folder / part;
    // A part with no match is kept as written, so the name of a file yet to be created gets the
    // real case of its folder.
    return folder / FindInAnyCase(folder, part).value_or(part);
}

FilePath FollowLinks(const FilePath& name) {
    const FilePath resolved = ResolveName(name);
    std::error_code missing;
    FilePath real = std::filesystem::canonical(resolved, missing);
    // canonical fails for a name that does not exist; the resolved name then has to do.
    return missing ? resolved : real;
}

FilePath WithSlashes(const FilePath& name) {
    std::string text = name;
    std::ranges::replace(text, '\\', '/');
    return text;
}

// Appending an empty part adds a slash only where none is there yet. An empty name stays empty.
FilePath AsFolder(const FilePath& name) { return WithSlashes(name) / ""; }

bool HasDrive(const FilePath& name) {
    const std::string& text = name.native();
    return text.size() >= 3 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':' &&
           (text[2] == '\\' || text[2] == '/');
}

bool IsAbsoluteName(const FilePath& name) {
    return name.is_absolute() || HasDrive(name) || name.native().starts_with(R"(\\)");
}

FilePath MakeAbsoluteTo(const FilePath& folder, const FilePath& name) {
    const FilePath trimmed = Trimmed(name);
    if (trimmed.empty() || IsAbsoluteName(trimmed)) return WithSlashes(trimmed);
    // A name such as "\sub\a.txt" is not absolute here, but turning its slashes would make it so,
    // and `/` would then discard the folder. Without its root it becomes "sub/a.txt" below the
    // folder.
    return AsFolder(folder) / WithoutRoot(trimmed);
}

FilePath StripFolderPrefix(const FilePath& folder, const FilePath& name) {
    const std::string prefix = AsFolder(folder);
    const std::string text = WithSlashes(name);
    // The slash at the end of the prefix keeps "/data" from matching "/database/x".
    return StartsWithFileName(text, prefix) ? text.substr(prefix.size()) : text;
}

FilePath ResolveFolder(const FilePath& folder, const FilePath& base) {
    return AsFolder(Trimmed(folder).empty() ? base : MakeAbsoluteTo(base, folder));
}

FilePath MakeRelativeFolder(const FilePath& folder, const FilePath& base) {
    const FilePath trimmed = Trimmed(folder);
    // The base folder itself comes out empty, which ResolveFolder turns back into the base. An
    // absolute folder outside the base stays absolute.
    return StripFolderPrefix(base, AsFolder(IsAbsoluteName(trimmed) ? trimmed : WithoutRoot(trimmed)));
}

bool MatchesMask(std::string_view fileName, std::string_view mask) {
    // A final ".*" also accepts a name without an extension: "*.*" matches "README" by way of "*".
    if (mask.ends_with(".*") && MatchesMask(fileName, mask.substr(0, mask.size() - 2))) return true;

    // After a mismatch it is enough to let the latest star take one more character.
    std::optional<std::size_t> afterStar;
    std::size_t starEnd = 0;
    std::size_t inMask = 0;
    for (std::size_t inName = 0; inName < fileName.size();) {
        // Empty once the mask is used up, which matches no character and so counts as a mismatch.
        const std::string_view wanted = mask.substr(inMask, 1);
        if (wanted == "*") {
            afterStar = ++inMask;
            starEnd = inName;
        } else if (wanted == "?" || SameFileName(wanted, fileName.substr(inName, 1))) {
            ++inMask;
            ++inName;
        } else if (afterStar) {
            inMask = *afterStar;
            // For "*ab" and "aab", the star first takes nothing, "a" fits and "b" fails on the
            // second "a"; the star then takes the first "a" and the rest fits.
            inName = ++starEnd;
        } else {
            return false;
        }
    }
    // Stars left over may stand for nothing; any other character left over means no match.
    return mask.find_first_not_of('*', inMask) == std::string_view::npos;
}

std::string NameWithin(std::string_view stem, std::string_view rest) {
    if (stem.size() + rest.size() > LongestFileName) {
        // Only the stem is shortened. If `rest` alone fills the limit, nothing of the stem
        // remains.
        std::size_t kept = LongestFileName > rest.size() ? LongestFileName - rest.size() : 0;
        const auto continues = [&] { return (static_cast<unsigned char>(stem[kept]) & 0xC0) == 0x80; };  // UTF-8
        while (kept > 0 && continues()) --kept;
        stem = stem.substr(0, kept);
    }
    return std::string(stem).append(rest);
}

}  // namespace zk
