// The commands of symbols, templates and attributes, and the clipboard.
#pragma once

namespace zk {

void RegisterSymbols();

}  // namespace zk
