// What the symbol browser's menus do to the drawing: read symbols again from their files, and fill the fields of
// references afresh from their lookup files.
#pragma once

#include <string_view>

#include "symbols/attributes/instance_attributes.h"

namespace zk {

class Drawing;

enum class ReloadScope { AllLayers, LayersOn };

// Reads again, with their new content, the symbols that the references on unlocked layers of the scope use, and with
// [General] "Reload Nested Symbols" those nested in them too. Their references are drawn again. Returns how many were
// read.
int ReloadSymbols(Drawing& drawing, ReloadScope scope);

// By the numbers of the browser's menu.
enum class FieldScope { ActiveLayer = 0, LayersOn = 1, AllLayers = 2 };

// One step of undo, labelled as given.
LinkedFieldsRefresh RefreshFieldsFromDatabases(Drawing& drawing, FieldScope scope, std::string_view stepLabel);

}  // namespace zk
