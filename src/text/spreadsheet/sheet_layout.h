// The texts and grid lines that show the sheets of a workbook, one below the other, in drawing units.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/shapes.h"
#include "text/spreadsheet/workbook.h"

namespace zk {

inline constexpr double UnitsPerPoint = 32;  // a cell's text height is its font's size times this
inline constexpr double CellMargin = 8;      // either side of a column's text
inline constexpr double NarrowestColumn = 16;
inline constexpr double SheetGap = 384;  // from the bottom of a sheet to the top of the next

enum class TextAlign { Left = 0, Centre = 1, Right = 2 };

struct SheetText {
    std::string text;  // one line of a cell
    Point position;    // of the baseline, where the alignment says
    double size = 0;
    TextAlign align = TextAlign::Left;
    SheetFont font;
};

struct SheetLayout {
    std::vector<SheetText> texts;
    std::vector<Segment> lines;
};

// The width of one line of text at a text height, in drawing units.
using MeasureLine = std::function<double(std::string_view line, const SheetFont& font, double textHeight)>;

struct SheetLayoutOptions {
    std::optional<SheetFont> ownFont;  // stands in for the workbook's fonts
};

// Adds one sheet below `y`, which it moves to where the next sheet starts. An empty sheet adds nothing.
void LayoutSheet(const Workbook& book, const Sheet& sheet, double& y, const MeasureLine& measure, SheetLayout& out,
                 const SheetLayoutOptions& options = {});

// Every sheet, the first with its top at 0.
SheetLayout LayoutWorkbook(const Workbook& book, const MeasureLine& measure, const SheetLayoutOptions& options = {});

}  // namespace zk
