// A record while it is out of the store, and what it takes to put it back.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "kernel/journal/chain_image.h"
#include "kernel/journal/replay.h"
#include "kernel/records/attribute.h"

namespace zk {

// Only what is absent has a snapshot, so a step that adds much costs little memory until it is undone.
class Snapshot {
public:
    struct Attribute {
        TrackedAddress subject;
        ChainImage image;
    };
    using KeptAttributes = std::vector<Attribute, JournalRoom<Attribute>>;

    // Of a record that is being deleted. Its voids have gone before it, with records of their own, and so have its
    // attributes: those that went in the same erase come along, first to last, and go and come back with it.
    void Keep(Replay& replay, lgl_addr address, ChainImage image, const Shape& shape = {},
              KeptAttributes attributes = {});
    // Of one whose place was taken before it was deleted.
    void Keep(Neighbours place, ChainImage image);
    // Those that went before the record that it holds, which come back with it.
    void KeepAttributes(KeptAttributes attributes) { content_->attributes = std::move(attributes); }
    std::span<const Attribute> Attributes() const {
        return content_ ? std::span(content_->attributes) : std::span<const Attribute>();
    }
    // Takes a record out of the store and out of its chain, with any attributes that it still has.
    void Remove(Replay& replay, lgl_addr address, ChainImage image, ChainEnds& chain, const Shape& shape = {});

    // The address at which the record is back, in no chain yet. Nil when there is no snapshot, or no room.
    lgl_addr Restore(Replay& replay, TrackedAddress subject, const Shape& shape = {});

    const Neighbours& Place() const { return place_; }
    // The image of the record that it holds, which may be given other fields to come back with. Null when it holds
    // none.
    ChainImage* Held() { return content_ ? &content_->image : nullptr; }
    // Whether it holds a record that is out of the store.
    bool Holds() const { return content_ != nullptr; }

private:
    struct Content {
        ChainImage image;
        KeptAttributes attributes;

        static void* operator new(std::size_t bytes) { return TakeJournalRoom(bytes); }
        static void operator delete(void* room, std::size_t bytes) noexcept { GiveJournalRoom(room, bytes); }
    };

    std::unique_ptr<Content> content_;
    Neighbours place_;
};

// The attributes of one entity that an erase has deleted so far, first to last, while the journal waits to see whether
// the entity's own deletion comes next, which keeps them (TZKUndoBuf::KeepErasedAttribute). What the entity's record
// keeps of them is a row of its own, which it takes whole; where each lay, and its name, which only a record of its own
// would need, lie beside it, in a row that the next entity's attributes use again.
struct ErasedAttributes {
    struct Placed {
        Neighbours place;
        AttribName name;
    };

    lgl_addr owner;
    TrackedAddress trackedOwner;
    Snapshot::KeptAttributes kept;
    std::vector<Placed, JournalRoom<Placed>> placed;  // one for each that is kept, in the same order

    static void* operator new(std::size_t bytes) { return TakeJournalRoom(bytes); }
    static void operator delete(void* room, std::size_t bytes) noexcept { GiveJournalRoom(room, bytes); }
};

}  // namespace zk
