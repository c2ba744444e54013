#include "text/spreadsheet/sheet_layout.h"

#include <algorithm>
#include <cmath>

#include "base/text/strings.h"

namespace zk {
namespace {

struct Measured {
    int row = 0;
    int column = 0;
    const SheetCell* cell = nullptr;
    SheetFont font;
    double textHeight = 0;
    double width = 0;
    double height = 0;
    std::vector<std::string_view> lines;
};

double TextHeightOf(const SheetFont& font) { return std::abs(font.points) * UnitsPerPoint; }

TextAlign AlignOf(CellAlignment alignment) {
    switch (alignment) {
    case CellAlignment::Left: return TextAlign::Left;
    case CellAlignment::Right: return TextAlign::Right;
    case CellAlignment::Centre: return TextAlign::Centre;
    }
    return TextAlign::Left;  // a value from a file that is none of them
}

}  // namespace

void LayoutSheet(const Workbook& book, const Sheet& sheet, double& y, const MeasureLine& measure, SheetLayout& out,
                 const SheetLayoutOptions& options) {
    const int rows = std::clamp(sheet.rows, 0, MostSheetRows);
    const int columns = std::clamp(sheet.columns, 0, MostSheetColumns);
    if (rows == 0 && columns == 0) return;
    const auto fontOf = [&](const SheetCell* cell) {
        if (options.ownFont) return *options.ownFont;
        return cell ? book.FontOf(*cell) : book.fonts.front();
    };

    std::vector<double> rowHeights(static_cast<std::size_t>(rows), TextHeightOf(fontOf(nullptr)));
    std::vector<double> columnWidths(static_cast<std::size_t>(columns), NarrowestColumn);
    std::vector<Measured> cells;
    for (const auto& [at, cell] : sheet.cells) {
        const auto [row, column] = at;
        if (row < 0 || row >= rows || column < 0 || column >= columns) continue;
        Measured measured{.row = row, .column = column, .cell = &cell, .font = fontOf(&cell)};
        measured.textHeight = TextHeightOf(measured.font);
        measured.lines = SplitLines(cell.text);
        if (measured.lines.empty()) measured.lines.emplace_back();
        for (const std::string_view line : measured.lines) {
            measured.width = std::max(measured.width, measure(line, measured.font, measured.textHeight));
        }
        measured.height = measured.textHeight * static_cast<double>(measured.lines.size());
        double& rowHeight = rowHeights[static_cast<std::size_t>(row)];
        rowHeight = std::max(rowHeight, measured.height);
        double& width = columnWidths[static_cast<std::size_t>(column)];
        width = std::max(width, measured.width);
        cells.push_back(std::move(measured));
    }

    const double top = y;
    double rowWidth = 0;
    auto next = cells.begin();
    for (int row = 0; row < rows; ++row) {
        const double rowHeight = rowHeights[static_cast<std::size_t>(row)];
        y -= rowHeight;
        double x = 0;
        for (int column = 0; column < columns; ++column) {
            const double width = columnWidths[static_cast<std::size_t>(column)];
            x += CellMargin;
            if (next != cells.end() && next->row == row && next->column == column) {
                const Measured& cell = *next++;
                const double th = cell.textHeight;
                const TextAlign align = AlignOf(cell.cell->alignment);
                const double at = align == TextAlign::Right    ? x + width - th * 0.25
                                  : align == TextAlign::Centre ? x + width / 2
                                                               : x + th * 0.25;
                // The lines hang from the top of the row, so that a cell of the row's full height sits a quarter of
                // its text height above the row's bottom line.
                double baseline = y + rowHeight - th + th * 0.25;
                for (const std::string_view line : cell.lines) {
                    out.texts.push_back({std::string(line), {at, baseline, 0}, th * 0.5, align, cell.font});
                    baseline -= th;
                }
            }
            x += width + CellMargin;
        }
        out.lines.push_back({{0, y, 0}, {x, y, 0}});
        rowWidth = x;
    }
    out.lines.push_back({{0, top, 0}, {rowWidth, top, 0}});
    out.lines.push_back({{0, top, 0}, {0, y, 0}});
    double x = 0;
    for (const double width : columnWidths) {
        x += CellMargin + width + CellMargin;
        out.lines.push_back({{x, top, 0}, {x, y, 0}});
    }
    y -= SheetGap;
}

SheetLayout LayoutWorkbook(const Workbook& book, const MeasureLine& measure, const SheetLayoutOptions& options) {
    SheetLayout layout;
    double y = 0;
    for (const Sheet& sheet : book.sheets) LayoutSheet(book, sheet, y, measure, layout, options);
    return layout;
}

}  // namespace zk
