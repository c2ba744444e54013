// Placing the symbol of a cell of the template pane or of the browser.
#pragma once

#include <string>

#include "engine/machine/state.h"
#include "geometry/point.h"

namespace zk {

// A left click holds the symbol at its base point; a middle click at the point of its geometry nearest to the click.
enum class BaseFrom { Origin = 1, PointInCell = 2 };

// The record of StateId::PrepareTemplateSymbol.
struct PrepareSymbolArgs {
    int cell = -1;
    Point point;  // where the cell was clicked, in the drawing window's coordinates
    BaseFrom base = BaseFrom::Origin;
    bool fromBrowser = false;
    std::string browserSymbol;  // the browser's choice, which names the file itself
    bool folderMode = false;    // the browser lists a folder, whose settings file may say how its symbols are scaled
};

Next StartPreparedSymbol(PrepareSymbolArgs args);

}  // namespace zk
