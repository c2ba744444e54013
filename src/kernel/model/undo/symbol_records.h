// What the journal keeps of the symbols that redefinitions changed.
#pragma once

namespace zk {

// The definitions that the journals of every drawing hold for their records: each goes with its record, when its step
// leaves the history.
int KeptSymbolDefinitions();

}  // namespace zk
