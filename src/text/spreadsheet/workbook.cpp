/*
 * Turns a spreadsheet file into a Workbook, with the reader chosen by the file's extension. For
 * ".xls", the file's bytes go to a separately loaded module that extracts the workbook stream,
 * which ReadBiffWorkbook then interprets; ".csv" and ".txt" are split into cells right here.
 * Failures travel up as an Error, and the function that knows the file puts its name in front of
 * the reason.
 */
#include "text/spreadsheet/workbook.h"

#include <algorithm>

#include "base/files/file_system.h"
#include "base/tables/delimited_table.h"
#include "base/text/code_page.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "platform/modules.h"
#include "text/spreadsheet/biff_workbook.h"
#include "text/spreadsheet/messages.h"
#include "text/spreadsheet/spreadsheet_module.h"

namespace zk {

const SheetFont& Workbook::FontOf(const SheetCell& cell) const {
    if (cell.font < 0 || cell.font >= std::ssize(fonts)) return fonts.front();
    return fonts[static_cast<std::size_t>(cell.font)];
}

Workbook ReadDelimitedWorkbook(std::string_view text, char delimiter) {
    const std::string decoded = FromFileText(text);
    // The view is pointed at the decoded copy, which has to stay alive while the lines cut from it
    // are in use.
    text = decoded;
    Workbook book;
    Sheet sheet;
    int row = 0;
    const auto addRow = [&](std::string_view record) {
        const TableRow fields = SplitDelimitedLine(record, delimiter, TabRuns::SeparateEach);
        const int columns = std::min(static_cast<int>(fields.size()), MostSheetColumns);
        for (int column = 0; column < columns; ++column) {
            const std::string& field = fields[static_cast<std::size_t>(column)];
            // An empty field makes no cell but still counts as a column: "a,,c" gives cells in
            // columns 0 and 2 and a width of 3.
            if (field.empty()) continue;
            sheet.cells[{row, column}].text = field.substr(0, std::min(field.size(), MostCellCharacters));
            sheet.columns = std::max(sheet.columns, column + 1);
        }
        // Records without any text count too, so the cells below them keep their row numbers.
        ++row;
    };
    // A cell of several lines holds its line breaks between quotes; one left open takes the rest of the file.
    std::string record;
    bool quoted = false;
    for (const std::string_view line : SplitLines(text)) {
        if (row >= MostSheetRows) break;
        record += line;
        // The quote state carries over to the next line. With a comma as delimiter, the lines a,"b
        // and c",d are joined by a line feed into one record and make a single row.
        quoted = EndsInQuotedField(line, delimiter, quoted);
        if (quoted) {
            record += '\n';
            continue;
        }
        addRow(record);
        record.clear();
    }
    if (quoted && row < MostSheetRows) addRow(record);
    // The map is ordered by row first, so its last key holds the highest row. Text in rows 0 and 4
    // alone gives 5 rows, and blank rows at the end are not counted.
    sheet.rows = sheet.cells.empty() ? 0 : sheet.cells.rbegin()->first.first + 1;
    if (sheet.cells.empty()) sheet.columns = 0;
    book.sheets.push_back(std::move(sheet));
    return book;
}

// The compound file is opened in the spreadsheet module, which is loaded at the first such file: few drawings place
// one.
Result<Workbook> ReadXlsBytes(std::string_view bytes) {
    const Result<void*> entry = ModuleEntry(SpreadsheetModuleName, ZkReadWorkbookStreamName);
    if (!entry) return Error{GetMsg(msg::SpreadsheetModuleNotLoaded) + entry.error().text};
    std::string stream;
    switch (reinterpret_cast<ZkReadWorkbookStreamEntry>(*entry)(bytes.data(), bytes.size(), &stream)) {
    case WorkbookStreamStatus::Read: return ReadBiffWorkbook(stream);
    case WorkbookStreamStatus::NotCompound: return Error{GetMsg(msg::WorkbookNotCompound)};
    case WorkbookStreamStatus::TooOld: return Error{GetMsg(msg::WorkbookTooOld)};
    }
    return Error{GetMsg(msg::WorkbookNotCompound)};  // a status that the module may add
}

Result<Workbook> ReadXlsWorkbook(const FilePath& file) {
    // The reason follows the file's name as a sentence of its own.
    const std::string unreadable = GetMsg(msg::SpreadsheetUnreadable) + FromUtf8(file.native()) + ". ";
    const Result<std::string> bytes = ReadFile(file);
    if (!bytes) return Error{unreadable + bytes.error().text, bytes.error().cause};
    Result<Workbook> book = ReadXlsBytes(*bytes);
    // A module that did not load says nothing about the file, so this error goes up without the
    // file's name. It is recognised by the start of its text, which must stay the message that
    // ReadXlsBytes puts first.
    if (!book && book.error().text.starts_with(GetMsg(msg::SpreadsheetModuleNotLoaded))) return book;
    if (!book) return Error{unreadable + book.error().text};
    return book;
}

Result<Workbook> ReadWorkbook(const FilePath& file, char listSeparator) {
    const std::string extension = LowerCase(file.extension().string());
    if (extension == ".xls") return ReadXlsWorkbook(file);
    if (extension != ".csv" && extension != ".txt") return Error{GetMsg(msg::SpreadsheetKindUnread)};
    const Result<std::string> text = ReadFile(file);
    if (!text) return Error{GetMsg(msg::SpreadsheetUnreadable) + FromUtf8(file.native()), text.error().cause};
    return ReadDelimitedWorkbook(*text, TableDelimiter(file, listSeparator));
}

}  // namespace zk
