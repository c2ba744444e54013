// Reading, writing and adding entities in the blocks of a store. These are the workers below ent_update, ent_add and
// the undo records: they write no layer record, and only DbAddEntity looks at a lock.
#pragma once

#include <cstdint>
#include <optional>

#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/records/layer.h"
#include "kernel/records/symbol.h"
#include "kernel/store/chain_range.h"

namespace zk {

// The length of the chain that the entity needs. An invalid kind is a database error.
int EntBlockCount(const TEntityRec& ent);

// What a read does about the live object of an object entity.
enum class ObjectLoad {
    Cached,  // it is loaded when the drawing does not hold it yet
    Reload,  // it is loaded again in any case
    None,    // the record gets no object
};

// Nothing, or false, when the address leads to no whole entity.
std::optional<TEntityRec> DbGetEntity(Drawing& drawing, lgl_addr address, ObjectLoad load = ObjectLoad::Cached);
[[nodiscard]] bool DbGetEntity(Drawing& drawing, lgl_addr address, TEntityRec& ent,
                               ObjectLoad load = ObjectLoad::Cached);
// The same for a record that is read to be deleted, and not drawn or written: the font of a text or dimension, which
// its attributes complete, is left as its blocks give it (see ReadEntityFontAttribs).
[[nodiscard]] bool DbGetEntityToDelete(Drawing& drawing, lgl_addr address, TEntityRec& ent);
// The same into a record that holds the entity read before, unchanged since: a line after a line is read by what a
// line stores alone, which is most of the cost of a walk through many lines, and an object after an object likewise.
[[nodiscard]] bool DbGetEntityOver(Drawing& drawing, lgl_addr address, TEntityRec& ent,
                                   ObjectLoad load = ObjectLoad::Cached);
// The same, but a damaged matrix is repaired in `ent` alone and stays as it is in the store, which the read so never
// writes: the entities that an object generated are read so, as several threads may read them at once.
[[nodiscard]] bool DbGetEntityOverUnwritten(Drawing& drawing, lgl_addr address, TEntityRec& ent);

// The entities of a layer or a symbol, from `first` on.
ChainRange<TEntityRec> EntityChain(Drawing& drawing, lgl_addr first);

// These write a record into its chain, which must be long enough; ent_update resizes first. The record is brought into
// its stored form, and may gain attributes and name chains. False, with the entity as it was, when it is not
// IsStorable or the store is full. They announce the change, and leave the links and the marks as they are stored:
// those are changed through entity_fields.h.
bool StoreEntityRecord(TEntityRec& ent);
bool StoreEntityNoUndo(TEntityRec& ent);

// These write only what all kinds have in common.
void StoreEntityHeader(TEntityRec& ent);
void StoreEntityHeaderNoUndo(TEntityRec& ent);

// What an added entity joins: the fields of a layer or symbol record, which the caller writes back afterwards.
struct EntityHome {
    EntityHome(TLayerRec& owner)
        : drawing(*owner.drawing),
          layer(owner.addr),
          entities(owner.entities),
          count(owner.entCount),
          minPnt(owner.minPnt),
          maxPnt(owner.maxPnt) {}

    // The layer is one of the drawing's symbol layers.
    EntityHome(TSymbolRec& owner, lgl_addr symbolLayer)
        : drawing(*owner.drawing),
          layer(symbolLayer),
          entities(owner.entities),
          count(owner.entCount),
          minPnt(owner.minPnt),
          maxPnt(owner.maxPnt) {}

    Drawing& drawing;
    lgl_addr layer;
    ChainEnds& entities;
    std::int32_t& count;
    Point& minPnt;
    Point& maxPnt;
};

struct AddOptions {
    bool widenExtents = true;
    bool link = true;  // off: the entity is stored and counted, but is in no chain
    // The entity to link it behind, nil for the first of the chain; none for the last.
    std::optional<lgl_addr> after;
    bool lockChecked = false;  // the caller has found the layer unlocked
    // Off for an entity that no one but its owner reads, such as those that an object generates in its private
    // drawing: it then goes neither to the journal nor to those who listen for changes.
    bool watched = true;
};

// Stores the record as a new entity with the given style, at the end of its home's chain. False, with the drawing as
// it was, when the layer is locked, the record is not IsStorable or the store is full.
// The record may be a copy of a stored one, so the chains that it names are not taken: a new entity owns only the
// texts of its field or the values of its reference that are written once it is added (and then rewritten with it).
// The home and the options are taken by reference: a copy of either, made as it is passed, would read the fields of
// one made just before in words wider than those that it was written in, and wait for those writes to land.
[[nodiscard]] bool DbAddEntity(const EntityHome& home, TEntityRec& ent, const TEntityStyleRec& style,
                               const AddOptions& options = {});

}  // namespace zk
