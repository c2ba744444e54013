// Between the program and its spreadsheet module, the only code that links the system's library of compound files,
// in which binary workbooks of the older kind keep their workbook stream. The module is built with the program and
// shares its C++, but it is loaded, not linked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zk {

inline constexpr std::string_view SpreadsheetModuleName = "zandrik-spreadsheet.so";

// More than any sheet of 65536 rows of 256 cells would take.
inline constexpr std::uint64_t MostWorkbookStreamBytes = 512ull << 20;

enum class WorkbookStreamStatus : int {
    Read,
    NotCompound,  // no compound file, or one without a workbook stream, or one that is damaged
    TooOld,       // a stream of the kind from before 1997
};

}  // namespace zk

extern "C" {

// The workbook stream of the compound file that the `size` bytes at `bytes` hold.
using ZkReadWorkbookStreamEntry = zk::WorkbookStreamStatus (*)(const char* bytes, std::size_t size,
                                                               std::string* stream);
inline constexpr const char* ZkReadWorkbookStreamName = "ZkReadWorkbookStream";
}
