// The symbol definitions of a drawing. The journal records their redefinitions (RecordSymbolDefinition), never a
// deletion.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/function_ref.h"
#include "kernel/model/symbols/symbol_storage.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/records/symbol.h"
#include "kernel/store/chain_range.h"

namespace zk {

TSymbolRec InitSymbolRecord(Drawing& drawing = CurrentDrawing());

inline std::optional<TSymbolRec> sym_get(lgl_addr address) { return ReadSymbolRecord(CurrentDrawing(), address); }
// Also loads the objects of its object entities afresh, as is due after it has come from a file.
std::optional<TSymbolRec> ReadRelinkedSymbol(Drawing& drawing, lgl_addr address);
// For a symbol that must exist: anything else is a database error.
TSymbolRec GetSymbolOrFail(Drawing& drawing, lgl_addr address);
// What a symbol reference shows. Nothing for other kinds, and when the symbol has been deleted.
std::optional<TSymbolRec> SymbolOf(const TEntityRec& reference);

// The drawing's symbols, oldest first.
ChainRange<TSymbolRec> Symbols(Drawing& drawing = CurrentDrawing());
ChainRange<TEntityRec> SymbolEntities(const TSymbolRec& symbol);
// The same, each read over the one before as DbGetEntityOver reads it, which costs a line after a line only what a
// line stores, into a record that the walk lends to `visit`. The walk stops where `visit` returns false.
void ReadSymbolEntitiesOver(const TSymbolRec& symbol, FunctionRef<bool(const TEntityRec&)> visit);

// Writes the record back, its name without the extension of symbol files. The symbol stays where it is in the chain
// whatever links the record holds. False when there is no room for a new name; all else is written even then.
bool sym_update(TSymbolRec& symbol);

// An empty symbol at the end of the chain, for the caller to fill and write back. Nothing when the store is full.
[[nodiscard]] std::optional<TSymbolRec> AddSymbolToDrawing(Drawing& drawing, std::string_view name = {});

// Puts back at the end of the chain a symbol whose own blocks have been taken at its address again, named as the record
// says and with neither entities nor attributes, for the caller to fill and write back. False when there is no room
// for its name; the blocks are then still the caller's.
[[nodiscard]] bool RelinkSymbolAt(TSymbolRec& symbol);

// Frees the symbol with all that it holds. References to it are the caller's concern.
void DeleteSymbol(const TSymbolRec& symbol);

// Case does not matter in a symbol's name, nor does the extension of symbol files.
std::string_view StripSymbolFileExt(std::string_view name);
bool SymbolNamesMatch(std::string_view a, std::string_view b);

// Of several with one name, the oldest.
lgl_addr FindSymbolAddr(Drawing& drawing, std::string_view name);
std::optional<TSymbolRec> FindSymbolByName(Drawing& drawing, std::string_view name);

// For repairs: mends the links backwards and the end of the chain from the links forwards.
void RelinkSymbols(Drawing& drawing);

// What templates and the browser call a symbol: its first text attribute, or its name when that is blank.
std::string SymbolCaption(const TSymbolRec& symbol);

// Keeps the first attribute of each name, and writes the symbol back. True when any was removed.
bool RemoveDuplicateSymbolAttribs(TSymbolRec& symbol);

}  // namespace zk
