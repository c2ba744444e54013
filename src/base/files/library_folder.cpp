/*
 * Turns the names of things into files of one folder and back: FileOf makes the path for a name,
 * and Names lists the stems of the files that are there. Names are converted to UTF-8 on the way
 * out and from it on the way back. A name whose characters FileOf replaced comes back from Names
 * with "_" in their place.
 */
#include "base/files/library_folder.h"

#include <algorithm>
#include <set>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"

namespace zk {

namespace fs = std::filesystem;

FilePath LibraryFolder::FileOf(std::string_view name) const {
    std::string clean = ReplaceFileNameChars(name, '_');
    // A zero byte would end the path early when it reaches the system as a C string.
    std::ranges::replace(clean, '\0', '_');
    return folder / ToUtf8(clean + extension);
}

// In the order of ListFolder, which need not look at each file: the kind that the folder gives a file is enough, and
// only a link is followed.
std::vector<std::string> LibraryFolder::Names() const {
    const std::string mask = "*" + extension;
    std::vector<FilePath> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : ResolveName(folder), error), end; entry != end;
         entry.increment(error)) {
        std::error_code unseen;
        if (!MatchesMask(entry->path().filename().native(), mask) || !entry->exists(unseen)) continue;
        if (!entry->is_directory(unseen)) files.push_back(entry->path().filename());
    }
    std::ranges::sort(files, {}, [](const FilePath& name) { return std::pair(UpperCase(name.native()), name); });
    std::vector<std::string> names;
    names.reserve(files.size());
    // Only the last extension is cut: with ".lin", "A.B.lin" gives "A.B".
    for (const FilePath& file : files) names.push_back(FromUtf8(file.stem().native()));
    return names;
}

std::vector<std::string> DistinctNames(std::vector<std::string> names, bool sorted) {
    std::set<std::string, LessNoCase> seen;
    std::vector<std::string> distinct;
    for (std::string& name : names) {
        // The set takes a copy, so the name can still be moved. "Dash", "DASH", "Dot" gives
        // "Dash", "Dot".
        if (seen.insert(name).second) distinct.push_back(std::move(name));
    }
    // No two names left are equal under LessNoCase, so the result has just one possible order.
    if (sorted) std::ranges::sort(distinct, LessNoCase{});
    return distinct;
}

}  // namespace zk
