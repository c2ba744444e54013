// Placing the symbol of a cell of the template pane or of the browser.
#pragma once

#include <optional>
#include <string>

#include "engine/machine/state.h"
#include "geometry/point.h"
#include "symbols/templates/template_page.h"

namespace zk {

// A left click holds the symbol at its base point; a middle click at the point of its geometry nearest to the click.
enum class BaseFrom { Origin = 1, PointInCell = 2 };

struct BrowserCellClick {
    DeviceRect page;
    int cell = 0;
    PageLayout layout;
    Point pixel;
};

// The record of StateId::PrepareTemplateSymbol. Started without a cell or a browser symbol, it takes the click that
// the browser left in the drawing's pane.
struct PrepareSymbolArgs {
    int cell = -1;
    Point point;  // where the cell was clicked, in the drawing window's coordinates
    BaseFrom base = BaseFrom::Origin;
    bool fromBrowser = false;
    std::string browserSymbol;  // the browser's choice, which names the file itself
    bool folderMode = false;    // the browser lists a folder, whose settings file may say how its symbols are scaled
    // Where the browser was clicked: its page in pixels, y up, and the cell of the page.
    std::optional<BrowserCellClick> inBrowser;
};

Next StartPreparedSymbol(PrepareSymbolArgs args);

// A drawing's slot: the click that the browser hands to the command it posts.
struct PendingBrowserClick {
    std::optional<PrepareSymbolArgs> args;
};

}  // namespace zk
