// A page of cells, as the template pane and the browser show them: a grid, and in each cell a symbol drawn to fit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/rgb.h"
#include "geometry/point.h"
#include "kernel/records/symbol.h"
#include "platform/canvas/canvas.h"

namespace zk {

class Drawing;

struct PageLayout {
    int columns = 3;  // a division of 0 counts as 1
    int rows = 3;
    bool isometric = false;
    Rgb paper{255, 255, 255};  // behind the symbols, which are drawn in their colours
};

// The cell's inner 80 %, in the canvas's pixels, y up.
DeviceRect InnerCellRect(DeviceRect page, int cell, const PageLayout& layout);

// The frame and the lines between the cells.
void DrawCellGrid(Canvas& canvas, const PageLayout& layout);

// Draws the symbol into its cell, its extents fitted with their lower-left corner at the cell's. Nothing is drawn, and
// the answer is false, when the symbol is less than a unit either way.
bool DrawSymbolInCell(Canvas& canvas, int cell, const PageLayout& layout, Drawing& drawing, const TSymbolRec& symbol);

// What a cell shows: a symbol of the drawing of that name, or else the symbol file, which is read once for as long as
// it keeps its time and size. False when there is neither.
bool DrawNamedSymbolInCell(Canvas& canvas, int cell, const PageLayout& layout, Drawing& drawing, const FilePath& name);

// The symbol that a cell of that name shows, and the drawing that holds it: the given one, or the file's own, which
// lives until the file changes or is dropped. Nothing when there is neither.
struct NamedSymbol {
    Drawing* drawing;
    TSymbolRec symbol;
};
std::optional<NamedSymbol> FindNamedSymbol(Drawing& drawing, const FilePath& name);

// Where a pixel of a cell lies in the coordinates of the symbol that the cell shows. Nothing when it shows none.
std::optional<Point> CellPixelToSymbol(DeviceRect page, int cell, const PageLayout& layout, const TSymbolRec& symbol,
                                       Point pixel);

// Forgets a file that has changed or gone.
void DropSymbolFileCache(const FilePath& name);

// One page: the grid, and the names in their cells from the first. The captions of the cells are returned.
std::vector<std::string> DrawPage(Canvas& canvas, const PageLayout& layout, Drawing& drawing,
                                  const std::vector<std::string>& names);

}  // namespace zk
