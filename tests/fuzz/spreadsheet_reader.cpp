// The spreadsheet readers, each laid out as a placed sheet would be.
#include <algorithm>

#include "fuzz/readers.h"
#include "text/spreadsheet/sheet_layout.h"
#include "text/spreadsheet/workbook.h"

namespace zk::fuzz {
namespace {

double Measure(std::string_view line, const SheetFont&, double textHeight) {
    return static_cast<double>(line.size()) * textHeight;
}

void CheckLayout(const Workbook& book) {
    for (const Sheet& sheet : book.sheets) {
        if (sheet.rows > MostSheetRows || sheet.columns > MostSheetColumns)
            throw std::logic_error("A sheet was larger than its bounds.");
        for (const auto& [at, cell] : sheet.cells) {
            if (cell.text.size() > MostCellCharacters) throw std::logic_error("A cell was longer than its bound.");
        }
    }
    const SheetLayout layout = LayoutWorkbook(book, Measure);
    std::ignore = layout;
}

bool ReadCsv(std::string_view bytes) {
    for (const char delimiter : {',', ';', '\t'}) CheckLayout(ReadDelimitedWorkbook(bytes, delimiter));
    return !bytes.empty();
}

std::vector<std::string> CsvSheets() {
    return {"A\r\n", "Room,Area\r\nKitchen,12.5\r\n\"Hall, upper\",\"3\"\"\"\r\n", "a\tb\tc\n\n\nd\t\te\n"};
}

}  // namespace

std::vector<Reader> SpreadsheetReaders() { return {{"spreadsheet", {}, {}, ReadCsv, CsvSheets}}; }

}  // namespace zk::fuzz
