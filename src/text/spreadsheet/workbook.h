// The sheets of a spreadsheet file as the drawing lays them out: cell texts with their alignment and font. A file is
// outside input, so what a reader returns is bounded.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "base/rgb.h"

namespace zk {

inline constexpr int MostSheetRows = 65'536;
inline constexpr int MostSheetColumns = 256;
inline constexpr std::size_t MostCellCharacters = 255;
inline constexpr unsigned MostSheets = 256;

struct SheetFont {
    std::string name = "Sans";
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Rgb colour;
};

enum class CellAlignment { Left = 0, Right = 1, Centre = 2 };

struct SheetCell {
    std::string text;  // lines are separated by line feeds
    CellAlignment alignment = CellAlignment::Left;
    int font = 0;  // into the workbook's fonts; one that is not there counts as the first
};

// Cells that show as one, from the first row and column to the last, both included.
struct CellRange {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;

    bool Covers(int row, int column) const {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

struct Sheet {
    int rows = 0;
    int columns = 0;
    std::map<std::pair<int, int>, SheetCell> cells;  // by row and column, from 0
    std::vector<CellRange> merged;                   // whose first cell holds the text of all
    std::map<int, double> columnWidths;              // that the workbook sets, in widths of its first font's "0"
};

struct Workbook {
    std::vector<SheetFont> fonts{SheetFont{}};  // never empty
    std::vector<Sheet> sheets;

    const SheetFont& FontOf(const SheetCell& cell) const;
};

// One sheet of a text table: ".csv" split at the list separator, ".txt" at TAB. A text that begins with the UTF-8
// byte-order mark is read as UTF-8. Rows, columns and cell texts beyond the bounds are cut off.
Workbook ReadDelimitedWorkbook(std::string_view text, char delimiter);

// Every sheet of a binary workbook of the older kind, with the values of its cells as their formats show them.
Result<Workbook> ReadXlsWorkbook(const FilePath& file);
// The same from the file's bytes; the reason alone, without the file's name.
Result<Workbook> ReadXlsBytes(std::string_view bytes);

// By the file's extension. A kind that cannot be read here, or a damaged file, gives the reason.
Result<Workbook> ReadWorkbook(const FilePath& file, char listSeparator);

}  // namespace zk
