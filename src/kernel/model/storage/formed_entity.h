// Entities in the blocks that they would take in a store, kept in memory instead: for records that are kept elsewhere,
// as an object keeps those that it generates, and are never looked up by an address.
#pragma once

#include <span>
#include <vector>

#include "kernel/records/entity.h"
#include "kernel/records/layer.h"
#include "kernel/store/block.h"

namespace zk {

// Whether an entity of the kind keeps all of itself in its own blocks: it owns no text, name, vertex, void or object
// chain, and a font gives it no attributes.
bool KeepsAllInItsBlocks(EntityKind kind);

// Appends the blocks in which DbAddEntity would store the record on the layer, which stays as it is, and leaves the
// record as DbAddEntity would but without an address. False, with the record and the blocks as they were, where
// DbAddEntity would refuse it; it raises DbError::WritingInvalidKind for a kind that does not keep all in its blocks.
[[nodiscard]] bool DbFormEntity(const TLayerRec& home, TEntityRec& ent, const TEntityStyleRec& style,
                                std::vector<Block>& onto);

// Writes the record over the blocks that DbFormEntity gave it, as StoreEntityNoUndo writes a stored one over its own.
// False, with the blocks as they were, where it would now take another number of blocks.
[[nodiscard]] bool DbReformEntity(TEntityRec& ent, std::span<Block> over);

// What DbGetEntityOver would give of those blocks once stored in the drawing, but without an address.
bool DbReadFormedEntityOver(Drawing& drawing, std::span<const Block> blocks, TEntityRec& ent);

}  // namespace zk
