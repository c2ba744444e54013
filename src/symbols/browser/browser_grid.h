// The symbol browser's grid: how many cells a page has, how far it scrolls, and which item a pixel falls on.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zk {

inline constexpr int MostBrowserDivisions = 25;

struct BrowserDivisions {
    int columns = 1;
    int rows = 1;
    bool operator==(const BrowserDivisions&) const = default;
};

// With n items: ceil(n / 10) columns, at most `mostColumns`, and as many rows as hold them, at most `mostRows`.
BrowserDivisions AutoDivisions(int items, int mostColumns, int mostRows);

// Divisions from a file or a list, kept between 1 and 25.
int ClampDivision(int value);

// One scroll step is one row.
struct BrowserScroll {
    bool enabled = false;
    int maximum = 0;
    int largeChange = 1;
};
BrowserScroll LayoutBrowserScroll(int items, BrowserDivisions divisions);

// The first item of the page, counted from 0.
int FirstItemShown(BrowserDivisions divisions, const BrowserScroll& scroll, int position);

// The far edge of each column (or row, from the top) of a page `length` pixels long.
std::vector<int> CellEdges(int length, int divisions);

// The item under a pixel, counted from 0 with y down; nothing past the last item or outside the cells.
std::optional<int> BrowserItemAt(int x, int y, const std::vector<int>& columnEdges, const std::vector<int>& rowEdges,
                                 int firstItem, int items);

// A folder goes to the top; an equal one further down (of any case) goes, and the list keeps at most `most`.
void AddRecentFolder(std::vector<std::string>& folders, const std::string& folder, int most);

}  // namespace zk
