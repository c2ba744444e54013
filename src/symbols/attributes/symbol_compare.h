// What the compare dialog shows and does: the symbols of a drawing, which of them nothing uses, and the replacing of
// every reference to one symbol by references to another.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kernel/records/drawing.h"

namespace zk {

struct ListedSymbol {
    std::string name;
    bool unused = false;  // no entity on any layer uses it, directly or through other symbols
};

std::vector<ListedSymbol> ListSymbolsForCompare(Drawing& drawing);

// Gives every reference to the old symbol on an unlocked layer the new name, and draws it again. Returns how many.
int ReplaceSymbolReferences(Drawing& drawing, std::string_view oldName, std::string_view newName);

// Reads every symbol of the drawing afresh from its file, where there is one. Returns how many were read.
int ReloadSymbolsFromFiles(Drawing& drawing);

}  // namespace zk
