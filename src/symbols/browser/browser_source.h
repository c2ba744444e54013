// What the symbol browser lists: the symbol files of a folder, the symbols of the drawing, or a template's entries;
// and the page of them that it shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "kernel/vars/symbol_vars.h"
#include "symbols/browser/browser_grid.h"

namespace zk {

class Canvas;
class Drawing;

struct BrowserList {
    std::vector<std::string> items;  // files without extension, symbol names, or entry lines as rebuilt
    std::optional<BrowserDivisions> templateDivisions;
};

// A folder's symbol files, sorted; the drawing's symbols, sorted; a template's entries in their order.
BrowserList ListBrowserSource(BrowseType type, const FilePath& source, Drawing* drawing);

// The name that a click on the item places: for a template the insertion part of its entry.
std::string BrowserSymbolOf(BrowseType type, const std::string& item);

// Draws the page from the item `first` on, reading only the symbols that its cells show. The captions of the cells are
// returned.
std::vector<std::string> DrawBrowserPage(Canvas& canvas, BrowseType type, BrowserDivisions divisions, bool isometric,
                                         Drawing& drawing, const std::vector<std::string>& items, int first);

// What a name given from outside (a toolbar button) opens in the browser: a template file that exists, or else a
// folder that exists. A relative name is taken in the installation folder, and a folder also in the symbol base folder.
struct BrowserOpening {
    BrowseType type = BrowseType::Folder;
    FilePath source;
};
std::optional<BrowserOpening> ResolveBrowserOpening(std::string_view name);

// The folder's own settings file, beside its symbols.
FilePath FolderSettingsPath(const FilePath& folder);

}  // namespace zk
