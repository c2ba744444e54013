// Lines of text whose cells are separated by tabs, set in aligned columns: what each cell says, and how far from the
// start of its row it is placed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kernel/model/search/mode.h"

namespace zk {

// How a cell sits in its column.
enum class ColumnAlign : std::uint8_t {
    None,  // every cell at its column's left edge, and the texts keep the current justification
    Left,
    Right,
    Centre,
    Automatic,  // numbers to the right, words to the left
};

// One column: the widest cell so far, and where it lies from the start of the row.
struct TColumndata {
    double width = 0;
    double left = 0;
    double right = 0;

    void Widen(double measured) { width = std::max(width, measured); }
};

// The lettering that cells are measured in.
struct CellLettering {
    int fontSlot = 0;
    double size = 1;
    double aspect = 1;
};

class TColumnarText {
public:
    TColumnarText(const CellLettering& lettering, ColumnAlign align);
    // Each line a row, cut into cells at its tabs. A tab that ends a line opens no further cell.
    static TColumnarText CreateFromLines(const std::vector<std::string>& lines, ColumnAlign align,
                                         const CellLettering& lettering);
    // A row for each text and each line of a paragraph text in the selection, in one cell.
    static TColumnarText CreateFromSelection(const TModeRec& selection);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int ColCount() const { return static_cast<int>(columns_.size()); }
    // From 1. Empty where the row or the cell is not there.
    std::string GetCell(int row, int column) const;
    // Adds the rows and cells that lead up to it, and widens its column.
    void SetCell(int row, int column, std::string text);
    const TColumndata& Column(int column) const { return columns_.at(column - 1); }

    // Each column starts one gap after the last one ends.
    void LayoutColumns();
    // Lays the columns out afresh at every SetCell.
    void SetAutoLayout(bool on) { autoLayout_ = on; }

    // From the start of the row to where the cell's text is inserted.
    double CellOffset(int row, int column) const;
    double ColumnGap() const { return columnGap_; }

    // The rows, their cells joined by tabs again.
    std::vector<std::string> Lines() const;

private:
    double Measure(std::string_view text) const;

    CellLettering lettering_;
    ColumnAlign align_;
    double columnGap_;  // the width of "MM"
    std::vector<std::vector<std::string>> rows_;
    std::vector<TColumndata> columns_;
    bool autoLayout_ = true;
};

inline constexpr char CellSeparator = '\t';

// Breaks each line that is longer than the wrap length at its last blank within it, or else at the length itself. A
// length of 4 or less, or of 255 or more, breaks nothing.
void WrapTextLines(std::vector<std::string>& lines, int wrapLength);

// Digits, "$", "%", ",", "-" and "." only, once blanks at either end are gone. An empty cell counts as one.
bool IsNumericCell(std::string_view text);

// Every control character becomes a blank.
std::string SanitizeTextLine(std::string_view line);

// The texts and the lines of the paragraph texts that the selection holds, one line each.
std::vector<std::string> SelectionTextToLines(const TModeRec& selection);

}  // namespace zk
