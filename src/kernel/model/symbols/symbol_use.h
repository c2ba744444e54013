// Which symbols a drawing uses, and how often. Marks and counts go straight into the store, so a record that was read
// before a pass brings the old ones back when it is written.
#pragma once

#include <set>
#include <string>

#include "base/function_ref.h"
#include "base/text/code_page.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/symbol.h"

namespace zk {

using SymbolVisitor = FunctionRef<void(const TSymbolRec&)>;

// Visits, once each, the symbols that a reference, an arrow, a door or a window uses, and those that they use in turn.
// One that was marked as used already is visited, but not entered.
void VisitSymbolUse(const TEntityRec& ent, SymbolVisitor visit);
// The same for all the entities of a symbol.
void ForEachSymbolEntity(const TSymbolRec& symbol, SymbolVisitor visit);

void MarkSymbolUsed(const TSymbolRec& symbol);
void sym_clearRef(Drawing& drawing = CurrentDrawing());
// Marks every symbol that the mode's entities use.
void sym_ref(const TModeRec& mode);

// Counts, for every symbol, the references to it among the mode's entities. It adds their kind to the mode.
void sym_count(TModeRec& mode);

using SymbolNames = std::set<std::string, LessNoCase>;

// Deletes the layer's references that are marked as temporary, and returns the names of their symbols.
SymbolNames DeleteTemporaryReferences(Drawing& drawing, lgl_addr layer);
// Deletes those of the named symbols that no layer uses. Every symbol's mark is made afresh.
void DeleteUnreferencedSymbols(Drawing& drawing, const SymbolNames& names);

// After symbols have been read from a file: points the references inside the marked symbols at the symbols of their
// names, and deletes those for which there is none. Returns how many it deleted.
int ResolveNestedSymbolReferences(Drawing& drawing);

}  // namespace zk
