// The links between the entities of a layer or a symbol. Nothing here is journalled, and the caller writes back the
// record that holds the ends of the chain.
#pragma once

#include "kernel/records/entity.h"
#include "kernel/store/entity_fields.h"
#include "kernel/store/links.h"

namespace zk {

// Gives the record the neighbours and the group mark that the entity has now.
void RefreshLinks(TEntityRec& ent);

// Moves the ends of the chain off an entity that is about to leave it.
void RetractEnds(TDrawingStore& store, ChainEnds& chain, lgl_addr entity, ChainErrors errors);

// Links the entity's two neighbours to each other. Its own links stay as they were.
void JoinNeighbours(TDrawingStore& store, lgl_addr entity);

// Links an entity that is in no chain behind `previous`; first of all when that is nil.
void LinkEntityAfter(TDrawingStore& store, ChainEnds& chain, lgl_addr previous, lgl_addr entity);
// The same in two halves, for an entity that is written with its links before it is linked: the links that it is to
// have, and then the links of its neighbours, or the ends of the chain, to it.
stored::Links LinksAfter(TDrawingStore& store, const ChainEnds& chain, lgl_addr previous);
void LinkNeighboursTo(TDrawingStore& store, ChainEnds& chain, lgl_addr entity, stored::Links links);

}  // namespace zk
