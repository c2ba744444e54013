// The spreadsheet module: workbooks of the older binary kind, through the system's library, which gives the values of
// the cells only: every cell has the workbook's one font and is aligned left.
#include <fmt/format.h>
#include <freexl.h>

#include <algorithm>

#include "base/scoped.h"
#include "text/spreadsheet/spreadsheet_module.h"

namespace zk {
namespace {

// Closes what was opened, also after a failed open, as the library asks.
class OpenWorkbook : Pinned {
public:
    explicit OpenWorkbook(const char* file) : status_(freexl_open(file, &handle_)) {}
    ~OpenWorkbook() {
        if (handle_) freexl_close(handle_);
    }

    bool IsOpen() const { return status_ == FREEXL_OK && handle_; }
    const void* Handle() const { return handle_; }

private:
    const void* handle_ = nullptr;
    int status_;
};

std::string CellText(const SpreadsheetHost& host, const FreeXL_CellValue& value) {
    switch (value.type) {
    case FREEXL_CELL_INT: return std::to_string(value.value.int_value);
    case FREEXL_CELL_DOUBLE: return fmt::format("{}", value.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return value.value.text_value ? host.fromUtf8(value.value.text_value) : std::string();
    default: return {};  // empty, or a kind that the library may add
    }
}

Sheet ReadSheet(const SpreadsheetHost& host, const void* handle) {
    Sheet sheet;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) return sheet;
    const int rowCount = static_cast<int>(std::min<unsigned int>(rows, MostSheetRows));
    const int columnCount = std::min<int>(columns, MostSheetColumns);
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(handle, static_cast<unsigned int>(row), static_cast<unsigned short>(column),
                                      &value) != FREEXL_OK) {
                continue;
            }
            std::string text = CellText(host, value);
            if (text.empty()) continue;
            text.resize(std::min(text.size(), MostCellCharacters));
            sheet.cells[{row, column}].text = std::move(text);
            sheet.rows = std::max(sheet.rows, row + 1);
            sheet.columns = std::max(sheet.columns, column + 1);
        }
    }
    return sheet;
}

bool ReadSheets(const SpreadsheetHost& host, const char* file, Workbook& book) {
    const OpenWorkbook open(file);
    if (!open.IsOpen()) return false;
    unsigned int sheets = 0;
    unsigned int protection = 0;
    if (freexl_get_info(open.Handle(), FREEXL_BIFF_PASSWORD, &protection) != FREEXL_OK ||
        protection == FREEXL_BIFF_OBFUSCATED ||
        freexl_get_info(open.Handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) {
        return false;
    }
    for (unsigned int index = 0; index < sheets && index < MostSheets; ++index) {
        if (freexl_select_active_worksheet(open.Handle(), static_cast<unsigned short>(index)) != FREEXL_OK) break;
        book.sheets.push_back(ReadSheet(host, open.Handle()));
    }
    return true;
}

}  // namespace
}  // namespace zk

extern "C" __attribute__((visibility("default"))) bool ZkReadXlsWorkbook(const zk::SpreadsheetHost* host,
                                                                         const char* file, zk::Workbook* book) {
    return zk::ReadSheets(*host, file, *book);
}
