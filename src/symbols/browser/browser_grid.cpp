/*
 * Does the arithmetic of the browser's page without a window or any kept state. Divisions give the
 * scroll range, this gives the first item shown, and BrowserItemAt adds the cell under a pixel to
 * it.
 */
#include "symbols/browser/browser_grid.h"

#include <algorithm>

#include "base/files/file_path.h"

namespace zk {
namespace {

constexpr int ItemsPerAutoColumn = 10;

// Needs a of 0 or more and b above 0: 21 items by 10 give 30 / 10 = 3.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

int ClampDivision(int value) { return std::clamp(value, 1, MostBrowserDivisions); }

// With limits of 3 and 15, 25 items give 3 columns and 9 rows; 100 items give 3 and 15, and the
// rest is scrolled to. No items give 1 by 1.
BrowserDivisions AutoDivisions(int items, int mostColumns, int mostRows) {
    const int n = std::max(items, 0);
    const int columns = std::max(1, std::min(CeilDiv(n, ItemsPerAutoColumn), mostColumns));
    const int rows = std::min(mostRows, CeilDiv(n, columns));
    return {ClampDivision(columns), ClampDivision(rows)};
}

BrowserScroll LayoutBrowserScroll(int items, BrowserDivisions divisions) {
    const int columns = std::max(divisions.columns, 1);
    const int rows = std::max(divisions.rows, 1);
    if (items <= 0 || columns * rows >= items) return {};
    // 100 items on 3 by 15 cells fill 34 rows, so the maximum is 19 and the last page starts at
    // item 57.
    return {.enabled = true, .maximum = CeilDiv(items, columns) - rows, .largeChange = rows};
}

int FirstItemShown(BrowserDivisions divisions, const BrowserScroll& scroll, int position) {
    if (!scroll.enabled) return 0;
    return std::max(divisions.columns, 1) * std::clamp(position, 0, scroll.maximum);
}

std::vector<int> CellEdges(int length, int divisions) {
    const int count = std::max(divisions, 1);
    std::vector<int> edges;
    // Multiplying before dividing spreads the rounding: 100 pixels in 3 give 33, 66 and 100.
    for (int k = 1; k <= count; ++k) edges.push_back(static_cast<int>(1LL * k * length / count));
    return edges;
}

std::optional<int> BrowserItemAt(int x, int y, const std::vector<int>& columnEdges, const std::vector<int>& rowEdges,
                                 int firstItem, int items) {
    if (x < 0 || y < 0) return std::nullopt;
    // An edge belongs to the next cell: with edges 33, 66 and 100, x = 33 is column 1 and x = 100
    // is outside.
    const auto column = std::ranges::upper_bound(columnEdges, x) - columnEdges.begin();
    const auto row = std::ranges::upper_bound(rowEdges, y) - rowEdges.begin();
    if (column >= std::ssize(columnEdges) || row >= std::ssize(rowEdges)) return std::nullopt;
    const int item = static_cast<int>(column + row * std::ssize(columnEdges)) + firstItem;
    if (item >= items) return std::nullopt;
    return item;
}

void AddRecentFolder(std::vector<std::string>& folders, const std::string& folder, int most) {
    // `folder` must not refer into `folders`, as it is read again after this erase.
    std::erase_if(folders,
                  [&folder](const std::string& other) { return SameFileName(other, folder) || other.empty(); });
    folders.insert(folders.begin(), folder);
    if (std::ssize(folders) > std::max(most, 0)) folders.resize(static_cast<std::size_t>(std::max(most, 0)));
}

}  // namespace zk
