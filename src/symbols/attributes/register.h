// The commands of attribute values.
#pragma once

namespace zk {

void RegisterAttributeCommands();
void RegisterPurgeSymbols();
void RegisterSymbolFieldCommands();

}  // namespace zk
