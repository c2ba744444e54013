// Turns the pieces of a door or window into the entities of its object.
#pragma once

#include "arch/openings/generators/pieces.h"
#include "kernel/objects/entity_object.h"

namespace zk {

// A piece for which there is no room is left out.
void AddPieces(TZKEntityObj& object, const Pieces& pieces);

}  // namespace zk
