// What the records of one journal share while they are made and carried out.
#pragma once

#include <optional>
#include <vector>

#include "base/function_ref.h"
#include "kernel/journal/address_changes.h"
#include "kernel/journal/first_last_changes.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/records/events.h"

namespace zk {

class TZKUndoRecBase;

// Where a record stands in its chain.
struct Neighbours {
    TrackedAddress previous;
    TrackedAddress next;
};

// What a walk asks of the model's floors above the journal, which the model's undo floor sets with the journal's
// record makers (ConnectJournalRecords). The defaults do nothing, which serves only a program that links no undo: its
// journal holds no record, so its walks bring nothing back.
struct ReplayHooks {
    // Bracket a walk, or the settling of what it brought back: the extents of objects are measured once, at the end.
    void (*beginDeferral)(Drawing& drawing) = [](Drawing&) {};
    void (*endDeferral)(Drawing& drawing) = [](Drawing&) {};
    // An entity that the records in hand brought back or changed, now whole: its object regenerates, and its layer
    // is widened by it and marked changed.
    void (*settled)(Drawing& drawing, lgl_addr entity) = [](Drawing&, lgl_addr) {};
    // Draws an object that waited for the end of the walk; with `measure`, its box is measured while its entities are
    // at hand. Nil when it is no longer in the store.
    // With a key, what the display list kept of it when it was erased is shown instead, if the list still has it.
    void (*drawWaiting)(Drawing& drawing, lgl_addr entity, bool toDisplayList, bool measure,
                        std::uint64_t kept) = [](Drawing&, lgl_addr, bool, bool, std::uint64_t) {};
    // Bracket the part of a walk in which objects go and come back: those that do keep what they generated, and the
    // marks that they put on their neighbours are settled at the end.
    void (*beginHold)(Drawing& drawing) = [](Drawing&) {};
    void (*endHold)(Drawing& drawing) = [](Drawing&) {};
    // Carries out work on many entities at once, such as a record that takes out or brings back many of them, or the
    // settling of all that a walk brought back, with each layer read and written once for all of them.
    void (*together)(Drawing& drawing, FunctionRef<void()> apply) = [](Drawing&, FunctionRef<void()> apply) {
        apply();
    };
};

inline ReplayHooks& ReplayFloorHooks() {
    static ReplayHooks hooks;
    return hooks;
}

class Replay : Pinned {
public:
    explicit Replay(Drawing& owner) : drawing(owner), store(owner.Store()) {}

    TrackedAddress Track(lgl_addr address) { return addresses.Track(address); }
    Neighbours NeighboursOf(lgl_addr address);
    // Where it is now; nil when it is not in the store.
    lgl_addr Find(TrackedAddress tracked) const;
    // An entity, once it is fit to be read.
    std::optional<TEntityRec> Fetch(TrackedAddress entity);

    // Nil when the store is full.
    lgl_addr Recreate(TrackedAddress tracked, const ChainImage& image);
    void Free(lgl_addr address, const ChainImage& image);

    // A record goes back after its previous neighbour, or else before its next one, since a record that waited for
    // room may find others in front of it. When neither is left, one that was first goes first, and any other to
    // the end.
    void Link(lgl_addr address, Neighbours place, ChainEnds& chain);
    // The record after which Link puts one; nil for the first place.
    lgl_addr PreviousAt(Neighbours place, const ChainEnds& chain);
    void Unlink(lgl_addr address, ChainEnds& chain);

    // An entity is not whole until all its records have been carried out, so nobody hears of it before Settle.
    void Announce(TrackedAddress entity, EntityChange change) { unannounced_.push_back({entity, change}); }
    void Settle();
    // Settles what a run of records about other entities has changed, once there is a batch of it: settled only at the
    // end of a walk of thousands, their records would be read from memory again, where they still lie in the
    // processor's caches now.
    void SettleBefore(TrackedAddress entity) {
        if (unannounced_.size() >= NewsInBatch && !(unannounced_.back().entity == entity)) Settle();
    }
    // Settles at the end of a walk.
    void Finish();

    // A drawing in which records are tried out.
    Drawing& Scratch();

    // A record that found the store full when it was to bring an entity back keeps it, and waits: once a walk has
    // freed blocks, it is carried out again before the walk's next record and at the walk's end, until a record about
    // the same entity settles where it belongs. Only walks try again, so nothing comes back in the middle of an edit.
    void WaitForRoom(TZKUndoRecBase& record, TrackedAddress subject);
    void Settled(TrackedAddress subject);
    void ForgetRecordsFrom(int index);  // they have left the journal
    void BringBackWaiting();

    // While a walk is under way, objects are drawn and measured at its end, when their neighbours are back in place
    // too. The walk is bracketed by these two.
    void WalkBegins();
    void WalkEnded();
    // The objects that the walk took out and brought back have settled among their neighbours; WalkEnded does it too
    // if nothing has.
    void ObjectsSettled();
    bool drawObjectsLast = false;
    void DrawLast(TrackedAddress entity, bool toDisplayList, std::uint64_t kept) {
        drawnLast_.push_back({entity, toDisplayList, kept});
    }
    // Draws those that wait, or only the one given, which is about to be erased.
    void DrawWaitingObjects(std::optional<TrackedAddress> only = {});
    // A record changed what entities that it does not name show, as a symbol's definition changes every reference to
    // it: the whole view is drawn again once the walk is over.
    bool pictureOutdated = false;

    Drawing& drawing;
    TDrawingStore& store;
    TAddressChanges addresses;
    TFirstLastChanges firstLast{addresses};
    Life life;  // of what the record in hand brings back

private:
    struct News {
        TrackedAddress entity;
        EntityChange change;
    };

    struct Waiting {
        TZKUndoRecBase* record;  // owned by the journal, at `index`, or by the record there
        TrackedAddress subject;
        Life life;
        int index;
    };

    struct Drawn {
        TrackedAddress entity;
        bool toDisplayList;
        std::uint64_t kept;  // by the display list when it was erased, or 0
    };

    void AnnounceAll();

    static constexpr std::size_t NewsInBatch = 64;

    std::vector<News> unannounced_;
    std::vector<Drawn> drawnLast_;
    std::vector<Waiting> waiting_;
    int usedWhenFull_ = 0;  // the store's blocks when the last record that waits found no room
    std::unique_ptr<Drawing> scratch_;
    bool holding_ = false;
};

}  // namespace zk
