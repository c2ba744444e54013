// Between the program and its spreadsheet module, the only code that links the system's library for binary workbooks
// of the older kind. The module is built with the program and shares its C++, but it is loaded, not linked: what it
// needs of the program comes through the host.
#pragma once

#include <string>
#include <string_view>

#include "text/spreadsheet/workbook.h"

namespace zk {

inline constexpr std::string_view SpreadsheetModuleName = "zandrik-spreadsheet.so";

struct SpreadsheetHost {
    // From the library's UTF-8 to the program's Windows-1252.
    std::string (*fromUtf8)(std::string_view text);
};

}  // namespace zk

extern "C" {

// Fills `book` with every sheet of the file, within the bounds of workbook.h; false when the file cannot be read, is
// protected, or is not a workbook of that kind.
using ZkReadXlsWorkbookEntry = bool (*)(const zk::SpreadsheetHost* host, const char* file, zk::Workbook* book);
inline constexpr const char* ZkReadXlsWorkbookName = "ZkReadXlsWorkbook";
}
