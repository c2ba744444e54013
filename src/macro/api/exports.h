// The program's entries for libraries and plug-ins, found by name through one table. None of them is a symbol of the
// program: several names, such as strlen and tan, would stand in for the C library's.
#pragma once

#include <cstddef>
#include <string_view>

#include "macro/api/zandrik_api.h"

namespace zk::api {

// The table that InitZMX and a plug-in's entry receive. It lives as long as the program.
const ZkHostTable& HostTable();

// The entry of that name, case-sensitive; null for a name that the program does not export.
void* FindExport(const char* name);

// Every exported name, in the order of the header.
std::size_t ExportCount();
std::string_view ExportName(std::size_t index);
// Whether the entry of that name does what it says, or only says that it is not available.
bool ExportBuilt(std::string_view name);

}  // namespace zk::api
