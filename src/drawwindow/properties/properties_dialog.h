// The properties dialog of one entity, or of the entities of a symbol one at a time: a row for each property, and
// OK and Apply, each of which writes the changes as one undo step.
#pragma once

namespace zk {

struct TEntityRec;
struct TSymbolRec;

// True when anything was applied, by OK or by Apply.
bool ShowForEntity(const TEntityRec& ent);
bool ShowForSymbol(const TSymbolRec& symbol);

}  // namespace zk
