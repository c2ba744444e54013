// Turns the pieces of a door or window into the entities of its object.
#pragma once

#include "arch/openings/generators/pieces.h"
#include "arch/openings/styles/opening_parts.h"
#include "kernel/objects/entity_object.h"
#include "kernel/records/symbol.h"

namespace zk {

// A piece for which there is no room is left out.
void AddPieces(TZKEntityObj& object, const Pieces& pieces);

// The drawing's symbol of the name, with or without the extension of a symbol file.
std::optional<TSymbolRec> FindPartSymbol(Drawing& drawing, const PartSymbol& symbol);

}  // namespace zk
