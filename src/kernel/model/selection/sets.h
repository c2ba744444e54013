// The sixteen selection sets of a drawing. An entity carries a bit for each set that it is in, and each set lists its
// members in a chain of blocks, in the order in which they joined. Walk one with Entities(drawing, set).
#pragma once

#include <vector>

#include "base/bits.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/records/set_number.h"

namespace zk {

inline bool ssMember(SelectionSet set, const TEntityRec& ent) {
    return bittest(ent.selectionBits, static_cast<int>(set));
}

// These change nothing of an entity but its membership, on a locked layer too, and bring the record's bits up to
// date. The journal records the change when it tracks the set.
bool ssAdd(SelectionSet set, TEntityRec& ent);  // false when the store is full
bool ssDel(SelectionSet set, TEntityRec& ent);  // false when it was no member
bool ssDelAll(TEntityRec& ent);                 // answers as ssDel does for the last set

// For an entity whose bits may claim sets that never listed it, as those in symbols can. Not journalled.
void SsForgetMember(TEntityRec& ent);

// Not journalled.
void ssClear(Drawing& drawing, SelectionSet set);
inline void ssClear(SelectionSet set) { ssClear(CurrentDrawing(), set); }

int ssLength(Drawing& drawing, SelectionSet set);
inline int ssLength(SelectionSet set) { return ssLength(CurrentDrawing(), set); }

std::vector<lgl_addr> SsMembers(Drawing& drawing, SelectionSet set);

// Nil is the end. The member that was returned last may leave the set.
lgl_addr SsIterFirst(Drawing& drawing, SelectionSet set, SetIterator& position);
lgl_addr SsIterNext(Drawing& drawing, SetIterator& position);

enum class MemberTransfer { Copy, Move };

// False when the store is full; the members that did not fit stay where they were.
bool SsCopyMembers(Drawing& drawing, SelectionSet from, SelectionSet to,
                   MemberTransfer transfer = MemberTransfer::Copy);

// Takes the mark of ent_setunused off the members of SelectionSet::Unused, and empties the set.
void ResetUnusedEntities(Drawing& drawing = CurrentDrawing());

// For repairs: empties the list, even a damaged one, and leaves the entities' bits as they are.
void SsDiscardList(Drawing& drawing, SelectionSet set);

// Forgets every list without reading it: for a store whose header came from another.
void SsResetAll(Drawing& drawing);

}  // namespace zk
