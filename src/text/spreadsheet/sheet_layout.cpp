#include "text/spreadsheet/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <map>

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
    const CellRange* span = nullptr;  // of the merged cell that this one begins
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

namespace {

// The parts of a line from `from` to `to` along one axis that lie outside every gap.
std::vector<std::pair<double, double>> Outside(double from, double to, std::vector<std::pair<double, double>> gaps) {
    std::ranges::sort(gaps);
    std::vector<std::pair<double, double>> parts;
    double at = from;
    for (const auto& [gapFrom, gapTo] : gaps) {
        if (gapFrom > at) parts.emplace_back(at, gapFrom);
        at = std::max(at, gapTo);
    }
    if (at < to || (parts.empty() && gaps.empty())) parts.emplace_back(at, to);
    return parts;
}

// Where the columns and rows of a sheet lie: the left edge of each column's cell room (its margin outside), and the
// top of each row, with one more of each for the edge after the last.
struct SheetGrid {
    std::vector<double> columnEdges;
    std::vector<double> rowTops;

    double Left(int column) const { return columnEdges[static_cast<std::size_t>(column)]; }
    double Top(int row) const { return rowTops[static_cast<std::size_t>(row)]; }
};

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
    // The merged cells within the sheet's bounds, cut at them.
    std::vector<CellRange> merges;
    for (CellRange range : sheet.merged) {
        if (range.firstRow < 0 || range.firstRow >= rows || range.firstColumn < 0 || range.firstColumn >= columns)
            continue;
        range.lastRow = std::clamp(range.lastRow, range.firstRow, rows - 1);
        range.lastColumn = std::clamp(range.lastColumn, range.firstColumn, columns - 1);
        merges.push_back(range);
    }
    std::map<std::pair<int, int>, const CellRange*> mergeStarts;
    for (const CellRange& range : merges) mergeStarts.emplace(std::pair{range.firstRow, range.firstColumn}, &range);
    const auto mergeAt = [&](int row, int column) -> const CellRange* {
        const auto found = mergeStarts.find({row, column});
        return found == mergeStarts.end() ? nullptr : found->second;
    };

    const SheetFont& firstFont = fontOf(nullptr);
    std::vector<double> rowHeights(static_cast<std::size_t>(rows), TextHeightOf(firstFont));
    std::vector<double> columnWidths(static_cast<std::size_t>(columns), NarrowestColumn);
    // A width that the workbook sets counts its first font's digits.
    const double digit = sheet.columnWidths.empty() ? 0 : measure("0", firstFont, TextHeightOf(firstFont));
    for (const auto& [column, width] : sheet.columnWidths) {
        if (column >= 0 && column < columns) {
            double& own = columnWidths[static_cast<std::size_t>(column)];
            own = std::max(own, width * digit);
        }
    }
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
        measured.span = mergeAt(row, column);
        if (!measured.span) {
            double& rowHeight = rowHeights[static_cast<std::size_t>(row)];
            rowHeight = std::max(rowHeight, measured.height);
            double& width = columnWidths[static_cast<std::size_t>(column)];
            width = std::max(width, measured.width);
        }
        cells.push_back(std::move(measured));
    }
    // A merged cell that its rows and columns cannot hold widens the last of its columns and deepens the last of
    // its rows.
    for (const Measured& cell : cells) {
        if (!cell.span) continue;
        const CellRange& range = *cell.span;
        double width = -2 * CellMargin;
        for (int column = range.firstColumn; column <= range.lastColumn; ++column)
            width += columnWidths[static_cast<std::size_t>(column)] + 2 * CellMargin;
        if (cell.width > width) columnWidths[static_cast<std::size_t>(range.lastColumn)] += cell.width - width;
        double height = 0;
        for (int row = range.firstRow; row <= range.lastRow; ++row) height += rowHeights[static_cast<std::size_t>(row)];
        if (cell.height > height) rowHeights[static_cast<std::size_t>(range.lastRow)] += cell.height - height;
    }

    SheetGrid grid;
    grid.columnEdges.push_back(0);
    for (const double width : columnWidths)
        grid.columnEdges.push_back(grid.columnEdges.back() + CellMargin + width + CellMargin);
    grid.rowTops.push_back(y);
    for (const double height : rowHeights) grid.rowTops.push_back(grid.rowTops.back() - height);

    for (const Measured& cell : cells) {
        const CellRange range = cell.span ? *cell.span : CellRange{cell.row, cell.row, cell.column, cell.column};
        const double left = grid.Left(range.firstColumn) + CellMargin;
        const double width = grid.Left(range.lastColumn + 1) - CellMargin - left;
        const double th = cell.textHeight;
        const TextAlign align = AlignOf(cell.cell->alignment);
        const double at = align == TextAlign::Right    ? left + width - th * 0.25
                          : align == TextAlign::Centre ? left + width / 2
                                                       : left + th * 0.25;
        // The lines hang from the top of the row, so that a cell of the row's full height sits a quarter of its text
        // height above the row's bottom line.
        double baseline = grid.Top(range.firstRow) - th + th * 0.25;
        for (const std::string_view line : cell.lines) {
            out.texts.push_back({std::string(line), {at, baseline, 0}, th * 0.5, align, cell.font});
            baseline -= th;
        }
    }

    // Inside a merged cell no grid line is drawn.
    const double top = grid.Top(0);
    const double right = grid.columnEdges.back();
    const double bottom = grid.rowTops.back();
    std::vector<std::vector<std::pair<double, double>>> rowGaps(static_cast<std::size_t>(rows));
    std::vector<std::vector<std::pair<double, double>>> columnGaps(static_cast<std::size_t>(columns));
    for (const CellRange& range : merges) {
        for (int row = range.firstRow; row < range.lastRow; ++row)
            rowGaps[static_cast<std::size_t>(row)].emplace_back(grid.Left(range.firstColumn),
                                                                grid.Left(range.lastColumn + 1));
        for (int column = range.firstColumn; column < range.lastColumn; ++column)
            columnGaps[static_cast<std::size_t>(column)].emplace_back(-grid.Top(range.firstRow),
                                                                      -grid.Top(range.lastRow + 1));
    }
    for (int row = 0; row < rows; ++row) {
        const double at = grid.Top(row + 1);
        for (const auto& [from, to] : Outside(0, right, std::move(rowGaps[static_cast<std::size_t>(row)])))
            out.lines.push_back({{from, at, 0}, {to, at, 0}});
    }
    out.lines.push_back({{0, top, 0}, {right, top, 0}});
    out.lines.push_back({{0, top, 0}, {0, bottom, 0}});
    for (int column = 0; column < columns; ++column) {
        const double at = grid.Left(column + 1);
        // Measured downwards, so that the gaps run from less to more.
        for (const auto& [from, to] : Outside(-top, -bottom, std::move(columnGaps[static_cast<std::size_t>(column)])))
            out.lines.push_back({{at, -from, 0}, {at, -to, 0}});
    }
    y = bottom - SheetGap;
}

SheetLayout LayoutWorkbook(const Workbook& book, const MeasureLine& measure, const SheetLayoutOptions& options) {
    SheetLayout layout;
    double y = 0;
    for (const Sheet& sheet : book.sheets) LayoutSheet(book, sheet, y, measure, layout, options);
    return layout;
}

}  // namespace zk
