// The template pane on the screen: the part of a drawing window right of the split.
#pragma once

#include <optional>

#include "geometry/point.h"
#include "kernel/model/pipe/draw_mode.h"
#include "kernel/records/address.h"

namespace zk {

class Drawing;

// Splits the screen and draws the pane, or gives the view the whole window again.
void ShowTemplatePane(Drawing& drawing, bool shown);

// Draws the page of the template in use into the pane. The display calls it whenever it lays out the panes.
void DrawTemplatePane(Drawing& drawing);

// The cell under a point of the pane; -1 outside the cells or outside the pane.
int TemplateCellAtPoint(Drawing& drawing, Point at);

// Where a point of the pane lies in the coordinates of the symbol that the cell shows.
struct TSymbolRec;
std::optional<Point> PanePixelToSymbol(Drawing& drawing, int cell, const TSymbolRec& symbol, Point at);

// The record of StateId::DrawTemplateCell: one cell of the pane drawn with a symbol, or wiped.
struct DrawCellArgs {
    lgl_addr symbol{};  // of the current drawing; its nested symbols are linked again first
    int cell = -1;
    DrawMode mode = DrawMode::Draw;
    bool drawn = false;  // the answer: the symbol was large enough to show
};

// Draws a symbol into one cell of the pane, or wipes the cell (any mode but Draw).
bool DrawPaneCell(Drawing& drawing, DrawCellArgs& cell);

// Places the symbol of a cell that was clicked while the prompt took no symbol.
void ConnectTemplatePane();

}  // namespace zk
