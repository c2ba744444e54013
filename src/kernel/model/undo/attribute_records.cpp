// The records of attributes.
#include <fmt/format.h>

#include "kernel/journal/journal.h"
#include "kernel/journal/records.h"
#include "kernel/journal/snapshot.h"
#include "kernel/model/attributes/attribute_storage.h"
#include "kernel/store/chains.h"

namespace zk {
namespace {

// Turns each add, delete or change of an attribute into a journal record that a walk can undo and
// redo. Add and delete records carry a snapshot of the attribute's blocks and its place, which
// they link into or take out of the owner's chain, while a change record swaps a stored image with
// the present one. The buffer's methods choose between joining a bulk, keeping the attribute for
// its entity's erase, and making a record. They read the attribute from the store, so deletions
// and changes must be reported before the store is altered.
constexpr std::string_view OwnerNames[] = {"System", "Entity", "Symbol", "Layer", ""};

std::string AttribLine(std::string_view verb, AttribName name, TrackedAddress attribute, std::string_view relation,
                       std::string_view ownerName, TrackedAddress owner) {
    // Both addresses are printed as recorded, so a description needs neither the store nor a walk.
    return fmt::format("{} Attrib '{}' at {} {} {} at {}", verb, name.view(), AddrText(attribute.recorded), relation,
                       ownerName, AddrText(owner.recorded));
}

class TZKUndoRecAddDelAttrib final : public TZKUndoRecAddDel {
public:
    TZKUndoRecAddDelAttrib(Replay& replay, Edit edit, const TAttribRec& attribute, OwnerKind ownerKind, lgl_addr owner)
        : TZKUndoRecAddDel(replay.Track(attribute.addr), edit),
          name_(attribute.name),
          ownerKind_(ownerKind),
          owner_(replay.Track(owner)) {
        // Only a deletion needs the image now, as the blocks are about to go. An added attribute
        // is still in the store, and Remove takes its image when the addition is undone.
        if (edit == Edit::Delete) snapshot_.Keep(replay, attribute.addr, ChainImage(replay.store, attribute.addr));
    }

    // The deletion of one that an erase kept for its entity, which went on without it.
    TZKUndoRecAddDelAttrib(Snapshot::Attribute kept, const ErasedAttributes::Placed& placed, TrackedAddress owner)
        : TZKUndoRecAddDel(kept.subject, Edit::Delete),
          name_(placed.name),
          ownerKind_(OwnerKind::Entity),
          owner_(owner) {
        snapshot_.Keep(placed.place, std::move(kept.image));
    }

    std::string Describe() const override {
        return AttribLine(Verb(), name_, subject_, edit_ == Edit::Add ? "to" : "from",
                          OwnerNames[static_cast<int>(ownerKind_)], owner_);
    }

private:
    void Make(Replay& replay) override {
        EditChain(replay, [&](ChainEnds& chain) {
            const lgl_addr address = snapshot_.Restore(replay, subject_);
            // A restore that yields no address links nothing, so the chain is written back as it
            // was.
            if (address) replay.Link(address, snapshot_.Place(), chain);
        });
    }

    void Remove(Replay& replay, lgl_addr address) override {
        EditChain(replay, [&](ChainEnds& chain) {
            snapshot_.Remove(replay, address, ChainImage(replay.store, address), chain);
        });
    }

    // Hands the owner's chain ends to the edit. The system's are edited in place, whereas those of
    // an entity or layer are a copy that must be set back afterwards. With an owner that is not
    // found, or of any other kind, the edit is not called.
    void EditChain(Replay& replay, FunctionRef<void(ChainEnds&)> edit) const {
        if (ownerKind_ == OwnerKind::System) return edit(replay.store.heads.systemAttributes);

        const lgl_addr owner = replay.Find(owner_);
        if (!owner || (ownerKind_ != OwnerKind::Entity && ownerKind_ != OwnerKind::Layer)) return;
        // The shape of an entity is looked up anew on each walk, from what is stored at the
        // owner's address at that moment.
        const Shape shape = ownerKind_ == OwnerKind::Layer ? LayerShape() : ShapeOfEntityAt(replay.store, owner);
        ChainEnds chain = shape.attributes->Get(replay.store, owner);
        edit(chain);
        shape.attributes->Set(replay.store, owner, chain);
        if (shape.isEntity) replay.Announce(owner_, EntityChange::Changed);
    }

    AttribName name_;
    OwnerKind ownerKind_;
    TrackedAddress owner_;
    Snapshot snapshot_;
};

// It holds the state that the store does not, and undo and redo both exchange the two.
class TZKUndoRecChangeAttrib final : public TZKUndoAddrRec {
public:
    TZKUndoRecChangeAttrib(Replay& replay, const TAttribRec& attribute)
        : TZKUndoAddrRec(replay.Track(attribute.addr)), name_(attribute.name), other_(replay.store, attribute.addr) {}

    void Apply(Replay& replay, Direction direction) override {
        const lgl_addr address = replay.Find(subject_);
        // A walk that repeats the applied direction must not exchange again. If an undo fails at
        // Replace, applied_ stays at Redo, so the redo that follows returns here and does not put
        // the old state in.
        if (!address || direction == applied_) return;
        ChainImage present(replay.store, address);
        // The links belong to the chain as it stands now. The held image may have older
        // neighbours, and writing those back would break the chain.
        for (const LinkField link : {stored::Next, stored::Prev}) other_.Set(link, present.Get(link));
        if (!other_.Replace(replay.store, present)) return;
        other_ = std::move(present);
        applied_ = direction;
    }

    // The record keeps no owner, hence the question marks and the empty address.
    std::string Describe() const override { return AttribLine("Change", name_, subject_, "attached to", "???", {}); }

private:
    AttribName name_;
    Direction applied_ = Direction::Redo;  // a full store can make a walk pass the record by
    ChainImage other_;
};

// The blocks that a record would be written as.
ChainImage Encode(Drawing& scratch, TAttribRec attribute) {
    ChainEnds chain;
    // Storing into an empty chain keeps the attribute's real neighbours out of the comparison.
    const bool stored = StoreAttribAfter(scratch, chain, {}, attribute);
    ChainImage image(scratch.Store(), stored ? attribute.addr : lgl_addr{});
    image.Free(scratch.Store());
    return image;
}

}  // namespace

void TZKUndoBuf::MakeAddAttrib(const TAttribRec& attribute, OwnerKind ownerKind, lgl_addr owner) {
    if (ownerKind == OwnerKind::Entity && JoinsBulk(owner)) return replay_->addresses.NoteRemoved(attribute.addr);
    RecordAddDel(Edit::Add, attribute.addr, [&] {
        return std::make_unique<TZKUndoRecAddDelAttrib>(*replay_, Edit::Add, attribute, ownerKind, owner);
    });
}

void TZKUndoBuf::MakeDelAttrib(const TAttribRec& attribute, OwnerKind ownerKind, lgl_addr owner) {
    // The order matters: an entity in a bulk needs no record for its attribute, an erase keeps it
    // for the entity's record, and only what is left gets a record of its own.
    if (ownerKind == OwnerKind::Entity && JoinsBulk(owner)) return replay_->addresses.NoteRemoved(attribute.addr);
    if (ownerKind == OwnerKind::Entity && KeepErasedAttribute(attribute, owner)) return;
    RecordAddDel(Edit::Delete, attribute.addr, [&] {
        return std::make_unique<TZKUndoRecAddDelAttrib>(*replay_, Edit::Delete, attribute, ownerKind, owner);
    });
}

// An entity's record takes the attributes that went just before it, and undo and redo carry them with it: an erase
// goes through thousands of them, which would otherwise each be a record, found, linked and announced one by one.
bool TZKUndoBuf::KeepErasedAttribute(const TAttribRec& attribute, lgl_addr owner) {
    if (eraseLevel_ == 0 || !IsRecording() || !owner) return false;
    // Attributes are kept for one owner at a time. If two of entity A are kept when one of B
    // arrives, A's become two separate records first.
    if (erasedAttributes_ && erasedAttributes_->owner != owner) RecordErasedAttributes();
    if (openBulk_) CloseBulk();

    Replay& replay = *replay_;
    const TrackedAddress subject = replay.Track(attribute.addr);
    if (!erasedAttributes_) {
        erasedAttributes_ =
            spareErasedAttributes_ ? std::move(spareErasedAttributes_) : std::make_unique<ErasedAttributes>();
        erasedAttributes_->owner = owner;
        erasedAttributes_->trackedOwner = replay.Track(owner);
    }
    // The entries of kept and placed with the same index describe one attribute, so both lists
    // must grow together.
    erasedAttributes_->kept.push_back({subject, ChainImage(replay.store, attribute.addr)});
    erasedAttributes_->placed.push_back({.place = replay.NeighboursOf(attribute.addr), .name = attribute.name});
    replay.addresses.NoteRemoved(attribute.addr);
    return true;
}

// Moving the pointer out leaves none kept, so the next erased attribute starts a new collection.
// Those of a different owner stay where they are.
std::unique_ptr<ErasedAttributes> TZKUndoBuf::TakeErasedAttributes(lgl_addr owner) {
    if (!erasedAttributes_ || erasedAttributes_->owner != owner) return nullptr;
    return std::move(erasedAttributes_);
}

// Each as the record that it would have had, in the place that it would have had.
void TZKUndoBuf::RecordErasedAttributes() {
    // Something must be kept when this is called, since the pointer is used unchecked.
    std::unique_ptr<ErasedAttributes> erased = std::move(erasedAttributes_);
    for (std::size_t i = 0; i < erased->kept.size(); ++i) {
        JoinErasure(std::make_unique<TZKUndoRecAddDelAttrib>(std::move(erased->kept[i]), erased->placed[i],
                                                             erased->trackedOwner));
    }
    SpareErasedAttributes(std::move(erased));
}

void TZKUndoBuf::SpareErasedAttributes(std::unique_ptr<ErasedAttributes> erased) {
    // Clearing a vector keeps its capacity, so the next erase can fill the spare without
    // allocating again.
    erased->kept.clear();
    erased->placed.clear();
    spareErasedAttributes_ = std::move(erased);
}

void TZKUndoBuf::MakeChangeAttrib(const TAttribRec& attribute) {
    if (!Records(attribute.drawing)) return;
    const std::optional<TAttribRec> stored = DbGetAttrib(drawing_, attribute.addr);
    if (!stored) return;

    Drawing& scratch = replay_->Scratch();
    // An unchanged attribute makes no record, but one whose stored kind is not valid is recorded
    // without comparing.
    if (IsValidKind(stored->kind) && Encode(scratch, *stored).SameBody(Encode(scratch, attribute), 0)) return;
    // The new attribute supplies only the address and name. The image comes from the store, which
    // still holds the old state.
    AddRecord(std::make_unique<TZKUndoRecChangeAttrib>(*replay_, attribute));
}

}  // namespace zk
