// The spreadsheet readers, each laid out as a placed sheet would be.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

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

// Through a file, as the library reads only those.
bool ReadXls(std::string_view bytes) {
    const FilePath file =
        std::filesystem::temp_directory_path() / ("zandrik-fuzz-" + std::to_string(getpid()) + ".xls");
    std::ofstream(file.native(), std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    const Result<Workbook> book = ReadXlsWorkbook(file);
    std::filesystem::remove(file);
    if (book) CheckLayout(*book);
    return static_cast<bool>(book);
}

std::vector<std::string> CsvSheets() {
    return {"A\r\n", "Room,Area\r\nKitchen,12.5\r\n\"Hall, upper\",\"3\"\"\"\r\n", "a\tb\tc\n\n\nd\t\te\n"};
}

}  // namespace

std::vector<Reader> SpreadsheetReaders() {
    return {
        {"spreadsheet", {}, {}, ReadCsv, CsvSheets},
        // The system's workbook library reads a damaged string past its buffer (a stack overread, found by this
        // target under the address sanitizer).
        {"xls", {std::string(ZK_SOURCE_DIR) + "/tests/text/spreadsheet/files"}, {".xls"}, ReadXls, {}, false},
    };
}

}  // namespace zk::fuzz
