#include "base/files/library_folder.h"

#include <algorithm>
#include <set>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"

namespace zk {

FilePath LibraryFolder::FileOf(std::string_view name) const {
    std::string clean = ReplaceFileNameChars(name, '_');
    std::ranges::replace(clean, '\0', '_');
    return folder / ToUtf8(clean + extension);
}

std::vector<std::string> LibraryFolder::Names() const {
    std::vector<std::string> names;
    for (const FileInfo& file : ListFolder(folder, "*" + extension)) {
        if (!file.isFolder) names.push_back(FromUtf8(file.name.stem().native()));
    }
    return names;
}

std::vector<std::string> DistinctNames(std::vector<std::string> names, bool sorted) {
    std::set<std::string, LessNoCase> seen;
    std::vector<std::string> distinct;
    for (std::string& name : names) {
        if (seen.insert(name).second) distinct.push_back(std::move(name));
    }
    if (sorted) std::ranges::sort(distinct, LessNoCase{});
    return distinct;
}

}  // namespace zk
