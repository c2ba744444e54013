/*
 * Reads and writes template files, resolves their entries to symbol files, and finds the symbol
 * that a cell or a click stands for. Reading and writing go by position: signature, free text, two
 * divisions, fields, separator, entries. A click goes through TemplateSymbolAt to a cell and on to
 * FindTemplateEntryAt, which reads the template in use afresh each time. In browser mode both of
 * these answer with the browser's symbol and leave the file alone.
 */
#include "symbols/templates/template_files.h"

#include <cmath>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "engine/cursor/cursor.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/vars/current_vars.h"
#include "symbols/messages.h"
#include "symbols/templates/template_display.h"
#include "symbols/templates/template_pane.h"

namespace zk {
namespace {

constexpr std::size_t SplitWithin = 81;  // a "|" further on is part of the insertion name
constexpr std::string_view LineEnd = "\r\n";
constexpr std::size_t HeaderLines = 4;

// Each line as far as a template reads it.
std::vector<std::string> TemplateLines(std::string_view text) {
    std::vector<std::string> lines;
    // What lies beyond the 255th character is dropped here, so a template that is read and written
    // back holds the shortened line.
    for (const std::string_view line : SplitLines(text)) lines.emplace_back(line.substr(0, MaxTemplateLine));
    return lines;
}

int Divisions(std::string_view line) {
    const auto value = ParseInt(Trim(line));
    // Text that is no number counts as 1. A zero or negative number passes through as it is, and
    // the functions that compute cells raise it to 1.
    return value.value_or(1);
}

std::string Resolved(std::string_view name, bool& found) {
    const std::string trimmed(Trim(name));
    const auto file = FindSymbolFile(FilePath(trimmed));
    // A name without a file comes back trimmed but otherwise as written, and found tells the two
    // results apart.
    found = file.has_value();
    if (!file) return trimmed;
    FilePath stripped = *file;
    stripped.replace_extension();
    return stripped.string();
}

}  // namespace

int CellCount(int divisionsX, int divisionsY) { return std::max(divisionsX, 1) * std::max(divisionsY, 1); }

Result<TemplateFile> ReadTemplateFile(const FilePath& path) {
    const auto text = ReadFile(path);
    if (!text) return text.error();
    const std::vector<std::string> lines = TemplateLines(*text);
    if (lines.empty() || lines[0] != GetMsg(msg::TemplateSignature)) {
        return Error{GetMsg(msg::NotATemplate) + FromUtf8(path.native())};
    }
    TemplateFile file;
    // Missing header lines are filled in: a file of the signature alone gives a grid of 1 by 1,
    // not the 3 by 3 of a fresh TemplateFile.
    file.freeText = lines.size() > 1 ? lines[1] : "";
    file.divisionsX = lines.size() > 2 ? Divisions(lines[2]) : 1;
    file.divisionsY = lines.size() > 3 ? Divisions(lines[3]) : 1;
    std::size_t n = HeaderLines;
    // The first line that begins with an asterisk ends the fields. If there is none, the remaining
    // lines are all fields, there are no entries, and the separator keeps its default.
    for (; n < lines.size() && !lines[n].starts_with('*'); ++n) file.fields.push_back(lines[n]);
    if (n < lines.size()) file.separator = lines[n++];
    for (; n < lines.size(); ++n) file.entries.push_back(lines[n]);
    return file;
}

Result<> WriteTemplateFile(const FilePath& path, const TemplateFile& file) {
    std::string text = GetMsg(msg::TemplateSignature);
    // Puts the line end before the content, as the signature already stands there without one. The
    // last line therefore gets its own after the entries.
    const auto line = [&text](std::string_view content) {
        text += LineEnd;
        text += content;
    };
    line(file.freeText);
    line(std::to_string(file.divisionsX));
    line(std::to_string(file.divisionsY));
    for (const std::string& field : file.fields) line(field);
    line(file.separator);
    for (const std::string& entry : file.entries) line(entry);
    text += LineEnd;
    return WriteFile(path, text);
}

TemplateFile NewTemplate(int divisionsX, int divisionsY) {
    return {.divisionsX = divisionsX, .divisionsY = divisionsY};
}

TemplateEntry ParseTemplateEntry(std::string_view line) {
    // In "table|table-3d" the bar is at 5, which gives "table" to show and "table-3d" to insert.
    // Without a bar the whole line serves as both.
    const std::size_t bar = line.substr(0, SplitWithin).find('|');
    const std::string_view shown = bar == std::string_view::npos ? line : line.substr(0, bar);
    const std::string_view inserted = bar == std::string_view::npos ? line : line.substr(bar + 1);
    TemplateEntry entry;
    bool insertionFound = false;
    entry.display = Resolved(shown, entry.displayFound);
    entry.insertion = Resolved(inserted, insertionFound);
    return entry;
}

CellRectangle CellRect(int cell, int divisionsX, int divisionsY, int left, int top, int right, int bottom) {
    const int columns = std::max(divisionsX, 1);
    const int rows = std::max(divisionsY, 1);
    const int column = cell % columns;
    const int row = cell / columns;
    // The factor 1.0 makes the division one of doubles. In a pane of 300 by 200 with 3 columns and
    // 2 rows, cell 4 is column 1 of row 1 and spans 100 to 200 both ways; the inset leaves 110 to
    // 190.
    CellRectangle rect{left + 1.0 * column * (right - left) / columns, top + 1.0 * row * (bottom - top) / rows,
                       left + 1.0 * (column + 1) * (right - left) / columns,
                       top + 1.0 * (row + 1) * (bottom - top) / rows};
    const double insetX = 0.1 * (rect.right - rect.left);
    const double insetY = 0.1 * (rect.bottom - rect.top);
    return {rect.left + insetX, rect.top + insetY, rect.right - insetX, rect.bottom - insetY};
}

int TemplateCellAt(Point inPane, int divisionsX, int divisionsY) {
    const int columns = std::max(divisionsX, 1);
    const int rows = std::max(divisionsY, 1);
    // The upper edges are outside, since x = 1 would give a column one past the last.
    if (inPane.x < 0 || inPane.x >= 1 || inPane.y < 0 || inPane.y >= 1) return -1;
    const int column = static_cast<int>(std::trunc(inPane.x * columns));
    const int rowFromBottom = static_cast<int>(std::trunc(inPane.y * rows));
    // Rows are counted from the bottom in the point but from the top in cell numbers. With 3
    // columns and 2 rows, the point 0.5, 0.25 is in column 1 of the lowest row: 1 + 3 * (2 - 0 -
    // 1) = 4.
    return column + columns * (rows - rowFromBottom - 1);
}

std::optional<std::string> FindTemplateEntryAt(int cell) {
    const TemplatePane& pane = TemplatePaneOf();
    // Browser mode is answered before the cell is tested, so there even -1 gives a symbol.
    if (pane.browserMode) return CurrentVars().browser.symbol;
    if (cell < 0) return std::nullopt;
    const auto file = ReadTemplateFile(FilePath(CurrentVars().templates.path));
    if (!file || cell >= static_cast<int>(file->entries.size())) return std::nullopt;
    const std::string& line = file->entries[static_cast<std::size_t>(cell)];
    if (Trim(line).empty()) return std::nullopt;
    return ParseTemplateEntry(line).insertion;
}

std::optional<std::string> TemplateSymbolAt(Point at) {
    const TemplatePane& pane = TemplatePaneOf();
    if (pane.browserMode) return CurrentVars().browser.symbol;
    // The mouse itself: the answer of a prompt may have been moved by ortho or a lock.
    const CursorState& cursor = Cursor();
    const Point clicked = cursor.inSecondPane ? cursor.mouse.value_or(at) : at;
    // A recorded pick already names its cell and goes before the point, which is then not
    // converted.
    const int cell = pane.pick ? pane.pick->cell : TemplateCellAtPoint(CurrentDrawing(), clicked);
    if (cell < 0) return std::nullopt;
    return FindTemplateEntryAt(cell);
}

}  // namespace zk
