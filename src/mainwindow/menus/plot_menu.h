// The menu that a right click opens in layout mode: the plot frame under the cursor and its pen table.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kernel/records/address.h"

class QMenu;

namespace zk {

struct PlotFrameHit {
    std::string name;
    lgl_addr view;  // the saved view that the frame shows
};

// Empty when there is no frame under the cursor: the menu then stays empty too. A view that cannot be read leaves
// only the frame's name.
void BuildPlotMenu(QMenu& menu, const std::optional<PlotFrameHit>& frame);

// Finds the plot frame under the cursor in the current drawing window. Unset while the program places no frames of
// its own on a sheet.
std::function<std::optional<PlotFrameHit>()>& PlotFrameAtCursor();

// At the mouse.
void OpenPlotMenu();

}  // namespace zk
