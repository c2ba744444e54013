// Tells kinds of file by their extension, given with or without its dot, in any case.
#pragma once

#include <string_view>

namespace zk {

bool IsSymbolFileExt(std::string_view extension);
bool IsDwgFileExt(std::string_view extension);  // one of our own drawings
bool IsO2cFileExt(std::string_view extension);
bool IsIniFileExt(std::string_view extension);

}  // namespace zk
