// Symbol records in the blocks of a store. Commands use symbols.h, which also keeps the chain and the names in order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kernel/records/drawing.h"
#include "kernel/records/symbol.h"

namespace zk {

inline constexpr int SymbolBlockCount = 3;

// Nothing when the address leads to no whole record.
std::optional<TSymbolRec> ReadSymbolRecord(Drawing& drawing, lgl_addr address);
// Writes everything but the name and the links to the neighbours.
void WriteSymbolRecord(TSymbolRec symbol);

// A name is a blob that begins with a length byte. A nil address reads as the empty name.
std::string ReadSymbolName(TDrawingStore& store, lgl_addr nameAddr);
[[nodiscard]] bool WriteSymbolName(TSymbolRec& symbol);

// Single fields, for passes over many symbols.
void StoreSymbolUsed(TDrawingStore& store, lgl_addr symbol, bool used);
void StoreSymbolRefCount(TDrawingStore& store, lgl_addr symbol, std::int32_t count);

}  // namespace zk
