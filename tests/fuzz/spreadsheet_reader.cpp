// The spreadsheet readers, each laid out as a placed sheet would be.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "fuzz/readers.h"
#include "platform/modules.h"
#include "text/spreadsheet/biff_workbook.h"
#include "text/spreadsheet/sheet_layout.h"
#include "text/spreadsheet/spreadsheet_module.h"
#include "text/spreadsheet/workbook.h"

namespace zk::fuzz {
namespace {

// Takes every byte to be as wide as the text is high, whatever the font: 5 bytes at height 2
// measure 10. The layout thus depends on the input alone and not on installed fonts.
double Measure(std::string_view line, const SheetFont&, double textHeight) {
    return static_cast<double>(line.size()) * textHeight;
}

// Throws when a reader hands over more than its bounds allow, which sets such an error apart from
// a refused file. A sheet of exactly MostSheetRows rows still passes. The bounds are checked
// first, so only a workbook within them is laid out.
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
    // The same bytes are split in three ways, since nothing in them says which delimiter was
    // meant. There is no refusal to report here, so the answer is only whether there were any
    // bytes.
    for (const char delimiter : {',', ';', '\t'}) CheckLayout(ReadDelimitedWorkbook(bytes, delimiter));
    return !bytes.empty();
}

bool ReadXls(std::string_view bytes) {
    const Result<Workbook> book = ReadXlsBytes(bytes);
    if (book) CheckLayout(*book);
    return static_cast<bool>(book);
}

bool ReadWorkbookStream(std::string_view bytes) {
    // Takes the stream without its compound file, so a mutation lands in the workbook's records
    // instead of breaking the container around them.
    const Result<Workbook> book = ReadBiffWorkbook(bytes);
    if (book) CheckLayout(*book);
    return static_cast<bool>(book);
}

std::string SeedFolder() { return std::string(ZK_SOURCE_DIR) + "/tests/text/spreadsheet/files"; }

// The workbook streams of the seed workbooks, taken out of their compound files.
std::vector<std::string> WorkbookStreams() {
    std::vector<std::string> streams;
    const Result<void*> entry = ModuleEntry(SpreadsheetModuleName, ZkReadWorkbookStreamName);
    // Without the module's entry there are no seeds, and the list stays empty.
    if (!entry) return streams;
    for (const auto& file : std::filesystem::directory_iterator(SeedFolder())) {
        if (file.path().extension() != ".xls") continue;
        std::ifstream in(file.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::string stream;
        // The entry comes back untyped, so the cast must name the exact signature that the module
        // exports. Streams with any other status are left out.
        if (reinterpret_cast<ZkReadWorkbookStreamEntry>(*entry)(bytes.data(), bytes.size(), &stream) ==
            WorkbookStreamStatus::Read) {
            streams.push_back(std::move(stream));
        }
    }
    return streams;
}

std::vector<std::string> CsvSheets() {
    // The second sheet has a quoted comma and doubled quotes, where "3""" stands for 3 and one
    // quote mark. The third has tabs, empty lines and an empty field.
    return {"A\r\n", "Room,Area\r\nKitchen,12.5\r\n\"Hall, upper\",\"3\"\"\"\r\n", "a\tb\tc\n\n\nd\t\te\n"};
}

}  // namespace

std::vector<Reader> SpreadsheetReaders() {
    return {
        {"spreadsheet", {}, {}, ReadCsv, CsvSheets},
        {"xls", {SeedFolder()}, {".xls"}, ReadXls},
        {"workbook-stream", {}, {}, ReadWorkbookStream, WorkbookStreams},
    };
}

}  // namespace zk::fuzz
