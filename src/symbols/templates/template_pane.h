// The template pane of a drawing window: which template is shown, its grid, and the captions of its cells.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry/point.h"
#include "kernel/records/drawing.h"

namespace zk {

// A cell that the user clicked in the template pane or in the browser, with the point in the cell's own share of the
// symbol's coordinates.
struct CellPick {
    int cell = -1;
    Point inSymbol;
};

// A drawing's slot.
struct TemplatePane {
    bool shown = false;
    bool browserMode = false;  // the browser stands in for the template, and names the symbol itself
    int divisionsX = 3;        // columns
    int divisionsY = 3;        // rows
    int widthPixels = 0;       // of the pane, for the cells' proportions
    int heightPixels = 0;
    std::vector<std::string> captions;  // of the cells, for hints
    std::optional<CellPick> pick;       // the click that the waiting command is being given
};

inline TemplatePane& TemplatePaneOf(Drawing& drawing = CurrentDrawing()) { return drawing.Get<TemplatePane>(); }

}  // namespace zk
