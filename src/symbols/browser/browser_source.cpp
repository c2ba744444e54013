#include "symbols/browser/browser_source.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "base/files/file_system.h"
#include "base/settings/extensions.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "display/screen.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "symbols/messages.h"
#include "symbols/shared_messages.h"
#include "symbols/templates/template_files.h"
#include "symbols/templates/template_page.h"

namespace zk {
namespace {

constexpr std::size_t LongestFileName = 255;

// In the order of their names in capitals, each put in capitals once: a sort compares each name many times, and the
// more of them there are, the more often.
void SortNoCase(std::vector<std::string>& items) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(items.size());
    for (std::string& item : items) keyed.emplace_back(UpperCase(item), std::move(item));
    std::ranges::sort(keyed);
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed[i].second);
}

// The kind that the folder gives each file is enough, and only a link is followed. A look at each file, as ListFolder
// takes, asks the system six times for it and reads the record of every file, which in a folder of many files no
// longer lies in the caches.
std::vector<std::string> FolderItems(const FilePath& folder) {
    std::vector<std::string> items;
    std::unordered_set<std::string> listed;  // a symbol with files of two extensions is listed once
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : ResolveName(folder), error), end;
         entry != end; entry.increment(error)) {
        const FilePath& name = entry->path();
        std::error_code unseen;
        if (!entry->exists(unseen) || entry->is_directory(unseen)) continue;
        if (!IsSymbolFileExt(name.extension().string())) continue;
        if (name.filename().string().size() > LongestFileName) continue;
        std::string item = (folder / name.stem()).string();
        if (listed.insert(item).second) items.push_back(std::move(item));
    }
    SortNoCase(items);
    return items;
}

std::vector<std::string> DrawingItems(Drawing& drawing) {
    std::vector<std::string> items;
    for (const TSymbolRec& symbol : Symbols(drawing)) items.push_back(symbol.name.str());
    SortNoCase(items);
    return items;
}

}  // namespace

BrowserList ListBrowserSource(BrowseType type, const FilePath& source, Drawing* drawing) {
    switch (type) {
    case BrowseType::Folder: return {FolderItems(source), std::nullopt};
    case BrowseType::Drawing: return {drawing ? DrawingItems(*drawing) : std::vector<std::string>{}, std::nullopt};
    case BrowseType::Template: {
        const auto file = ReadTemplateFile(source);
        if (!file) return {};
        BrowserList list{{}, BrowserDivisions{ClampDivision(file->divisionsX), ClampDivision(file->divisionsY)}};
        for (const std::string& line : file->entries) list.items.push_back(ParseTemplateEntry(line).Line());
        return list;
    }
    }
    return {};  // a type read from a drawing that names none
}

std::string BrowserSymbolOf(BrowseType type, const std::string& item) {
    return type == BrowseType::Template ? ParseTemplateEntry(item).insertion : item;
}

std::vector<std::string> DrawBrowserPage(Canvas& canvas, BrowseType type, BrowserDivisions divisions, bool isometric,
                                         Drawing& drawing, const std::vector<std::string>& items, int first) {
    const PageLayout layout{
        .columns = divisions.columns, .rows = divisions.rows, .isometric = isometric, .paper = ScreenBackground()};
    const std::size_t cells = static_cast<std::size_t>(std::max(divisions.columns, 1) * std::max(divisions.rows, 1));
    std::vector<std::string> shown;
    for (std::size_t i = static_cast<std::size_t>(std::max(first, 0)); i < items.size() && shown.size() < cells; ++i) {
        if (type == BrowseType::Folder) {
            // By its file's own name, which is found without looking through the folder for a name of another case.
            shown.push_back(FindSymbolFile(items[i]).value_or(FilePath(items[i])).string());
            continue;
        }
        if (type == BrowseType::Drawing) {
            shown.push_back(items[i]);
            continue;
        }
        const TemplateEntry entry = ParseTemplateEntry(items[i]);
        shown.push_back(entry.displayFound ? entry.display : std::string());
    }
    return DrawPage(canvas, layout, drawing, shown);
}

std::optional<BrowserOpening> ResolveBrowserOpening(std::string_view name) {
    const FilePath given = WithSlashes(FilePath(std::string(name)));
    const FilePath path = MakeAbsoluteTo(GetPathDir(PathEntry::Install), given);
    if (path.empty()) return std::nullopt;
    if (EqualNoCase(path.extension().string(), GetMsg(msg::TemplateExtension))) {
        if (!FileExists(path)) return std::nullopt;
        return BrowserOpening{BrowseType::Template, ResolveName(path)};
    }
    for (const FilePath& folder : {path, MakeAbsoluteTo(GetPathDir(PathEntry::SymbolBase), given)}) {
        if (FolderExists(folder)) return BrowserOpening{BrowseType::Folder, ResolveName(folder)};
    }
    return std::nullopt;
}

FilePath FolderSettingsPath(const FilePath& folder) { return folder / GetMsg(msg::FolderSettingsFile); }

}  // namespace zk
