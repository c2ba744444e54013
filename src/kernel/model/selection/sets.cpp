/*
 * Records membership twice, as a bit stored with the entity and as an entry in the set's list, and
 * keeps the two in step. Adding and deleting reread the stored bits into the record, then change
 * the list, then write the bits, so an append that fails leaves the bits as they were. Clearing a
 * set goes the other way, because the list tells whose bits to clear. The lists belong to the
 * drawing and work directly on the set heads in its store.
 */
#include "kernel/model/selection/sets.h"

#include "kernel/journal/journal.h"
#include "kernel/model/selection/member_list.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/store/db_error.h"
#include "kernel/store/entity_fields.h"

namespace zk {
namespace {

// A drawing's slot.
struct MemberLists {
    // The lists hold references to the heads, which must therefore stay where they are, and the
    // order of the heads makes a set's number its index.
    explicit MemberLists(Drawing& drawing) {
        for (SelectionSetHead& head : drawing.Store().heads.sets) lists.emplace_back(drawing.Store(), head);
    }

    std::vector<MemberList> lists;
};

MemberList& ListOf(Drawing& drawing, SelectionSet set) {
    return drawing.Get<MemberLists>().lists.at(static_cast<std::size_t>(set));
}

// A record may have been read before the entity joined or left a set, so the store decides.
bool IsStoredMember(SelectionSet set, TEntityRec& ent) {
    // ssAdd and ssDel compute the new bits from the record, so this refresh must come before
    // StoreBits: an entity in sets 0 and 2 has bits 5, and joining set 1 makes them 7.
    ent.selectionBits = stored::SelectionBits.Get(ent.drawing->Store(), ent.addr);
    return ssMember(set, ent);
}

void StoreBits(SelectionSet set, TEntityRec& ent, std::uint32_t bits) {
    Drawing& drawing = *ent.drawing;
    TZKUndoBuf& journal = drawing.Journal();
    if (journal.IsRecording() && journal.IsSetTracked(set)) journal.RecordChangeSets(ent.addr, bits);
    ent.selectionBits = bits;
    stored::SelectionBits.Set(drawing.Store(), ent.addr, bits);
}

bool IsStored(const TEntityRec& ent) { return ent.drawing->Store().IsAllocated(ent.addr); }

}  // namespace

// The members of a set are a way of working on the drawing, not part of it: a selection is no change to save.

bool ssAdd(SelectionSet set, TEntityRec& ent) {
    if (!IsStored(ent)) return false;
    const NoWorkWrites selecting(ent.drawing->Store());
    if (IsStoredMember(set, ent)) return true;
    if (!ListOf(*ent.drawing, set).Append(ent.addr)) return false;
    StoreBits(set, ent, bitset(ent.selectionBits, static_cast<int>(set)));
    return true;
}

bool ssDel(SelectionSet set, TEntityRec& ent) {
    if (!IsStored(ent) || !IsStoredMember(set, ent)) return false;
    const NoWorkWrites selecting(ent.drawing->Store());
    ListOf(*ent.drawing, set).Remove(ent.addr);
    StoreBits(set, ent, bitclear(ent.selectionBits, static_cast<int>(set)));
    return true;
}

bool ssDelAll(TEntityRec& ent) {
    bool removed = false;
    for (int set = 0; set < SelectionSetCount; ++set) removed = ssDel(SelectionSet{set}, ent);
    return removed;
}

void SsForgetMember(TEntityRec& ent) {
    const NoWorkWrites selecting(ent.drawing->Store());
    for (int number = 0; number < SelectionSetCount; ++number) {
        const SelectionSet set{number};
        MemberList& list = ListOf(*ent.drawing, set);
        // Remove raises an error for an address that is not listed, so a claimed set is checked
        // first. The bits are zeroed after the loop, since each turn rereads them from the store.
        if (IsStoredMember(set, ent) && list.Contains(ent.addr)) list.Remove(ent.addr);
    }
    ent.selectionBits = 0;
    stored::SelectionBits.Set(ent.drawing->Store(), ent.addr, 0);
}

void ssClear(Drawing& drawing, SelectionSet set) {
    TDrawingStore& store = drawing.Store();
    const NoWorkWrites selecting(store);
    for (const lgl_addr member : SsMembers(drawing, set)) {
        if (!store.IsAllocated(member)) continue;
        const std::uint32_t bits = stored::SelectionBits.Get(store, member);
        stored::SelectionBits.Set(store, member, bitclear(bits, static_cast<int>(set)));
    }
    ListOf(drawing, set).Clear();
}

void ResetUnusedEntities(Drawing& drawing) {
    TDrawingStore& store = drawing.Store();
    // The marks come off first, as ssClear empties the list that leads to them.
    for (const lgl_addr member : SsMembers(drawing, SelectionSet::Unused)) {
        if (store.IsAllocated(member)) stored::Unused.Set(store, member, false);
    }
    ssClear(drawing, SelectionSet::Unused);
}

int ssLength(Drawing& drawing, SelectionSet set) { return ListOf(drawing, set).Count(); }

std::vector<lgl_addr> SsMembers(Drawing& drawing, SelectionSet set) { return ListOf(drawing, set).Members(); }

lgl_addr SsIterFirst(Drawing& drawing, SelectionSet set, SetIterator& position) {
    position = ListOf(drawing, set).Start();
    return SsIterNext(drawing, position);
}

lgl_addr SsIterNext(Drawing& drawing, SetIterator& position) { return TakeMember(drawing.Store(), position); }

bool SsCopyMembers(Drawing& drawing, SelectionSet from, SelectionSet to, MemberTransfer transfer) {
    // A move onto the same set would find each member already there and then delete it, emptying
    // the set.
    if (from == to) return true;
    for (const lgl_addr member : SsMembers(drawing, from)) {
        std::optional<TEntityRec> ent = DbGetEntity(drawing, member, ObjectLoad::None);
        if (!ent) continue;
        if (!ssAdd(to, *ent)) return false;
        if (transfer == MemberTransfer::Move) ssDel(from, *ent);
    }
    return true;
}

void SsDiscardList(Drawing& drawing, SelectionSet set) {
    const QuietDbErrors quiet;
    const NoWorkWrites selecting(drawing.Store());
    try {
        ListOf(drawing, set).Clear();
    } catch (const EZandrikInvalidOperation&) {
        // Clear resets the head only after freeing the chain, so an error on the way leaves the
        // head set. Forget then empties it without touching the blocks.
        ListOf(drawing, set).Forget();
    }
}

void SsResetAll(Drawing& drawing) {
    for (MemberList& list : drawing.Get<MemberLists>().lists) list.Forget();
}

}  // namespace zk
