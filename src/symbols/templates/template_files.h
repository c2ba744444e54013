// Template files: a grid of symbol files, one entry a cell, row by row from the top left.
//
//     <signature>
//     <free text>
//     3                       columns
//     2                       rows
//     SOwner                  report fields, the first of which is field 7
//     *
//     chair
//     table|table-3d          shown | inserted
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "geometry/point.h"

namespace zk {

inline constexpr int FirstTemplateField = 7;
inline constexpr std::size_t MaxTemplateLine = 255;

struct TemplateFile {
    std::string freeText;
    int divisionsX = 3;
    int divisionsY = 3;
    std::vector<std::string> fields;   // a type character, "S", "#" or "$", and the name
    std::vector<std::string> entries;  // as they stand in the file
    std::string separator = "*";       // as it stands in the file
};

// The record of StateId::WriteTemplateFields: the template that is being made, which receives the fields.
struct TemplateFieldsArgs {
    TemplateFile* file = nullptr;
};

// Nothing when the file cannot be read, or does not begin with the signature; the reason is the error's text.
Result<TemplateFile> ReadTemplateFile(const FilePath& path);
// Through a temporary beside the file, so that a failure leaves the old file whole.
Result<> WriteTemplateFile(const FilePath& path, const TemplateFile& file);

// A line of a new template: the signature, a blank line and the divisions.
TemplateFile NewTemplate(int divisionsX, int divisionsY);

// The first "|" within the first 81 characters splits an entry into the symbol that a cell shows and the one that it
// inserts. Each is resolved to its file, without the extension, when there is one.
struct TemplateEntry {
    std::string display;
    std::string insertion;
    bool displayFound = false;

    std::string Line() const { return display + "|" + insertion; }
};
TemplateEntry ParseTemplateEntry(std::string_view line);

// Cells are numbered row by row from the top left. A division of 0 counts as 1.
int CellCount(int divisionsX, int divisionsY);

// The cell's inner 80 %, in pixels of a pane that runs from `left` to `right` and `top` to `bottom` (y down).
struct CellRectangle {
    double left, top, right, bottom;
};
CellRectangle CellRect(int cell, int divisionsX, int divisionsY, int left, int top, int right, int bottom);

// The cell under a point of the unit square of the pane, y up; -1 outside it.
int TemplateCellAt(Point inPane, int divisionsX, int divisionsY);

// The insertion name of a cell of the template in use; nothing for a blank cell, one beyond the entries, or a file that
// cannot be read. In browser mode, the browser's symbol.
std::optional<std::string> FindTemplateEntryAt(int cell);

// The symbol that a click in the pane chooses, if the click was one.
std::optional<std::string> TemplateSymbolAt(Point at);

}  // namespace zk
