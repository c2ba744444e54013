// The record of an entity or a void that was written anew.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "kernel/journal/entity_state.h"
#include "kernel/journal/journal.h"
#include "kernel/journal/records.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/entity_layout.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/store/chains.h"
#include "kernel/store/streamable.h"

namespace zk {
namespace {

struct Difference {
    bool sets = false;  // of those that are tracked
    bool header = false;
    bool geometry = false;
};

// One side of a change.
struct Version {
    EntityKind kind;
    TrackedEnds vertices;
};

// A change leaves alone what records of their own take care of: where the entity stands, and what hangs from it.
void KeepTies(ChainImage& image, const Shape& shape, const ChainImage& present, const Shape& presentShape) {
    for (const LinkField link : {stored::Next, stored::Prev, stored::Layer}) image.Set(link, present.Get(link));
    shape.attributes->Set(image, presentShape.attributes->Get(present));
    if (shape.voids) shape.voids->Set(image, presentShape.voids ? presentShape.voids->Get(present) : ChainEnds{});
}

void KeepMarks(ChainImage& entity, const ChainImage& present) {
    constexpr std::uint32_t Kept = 1U << stored::GroupEnd.bit | 1U << stored::Unused.bit;
    entity.Set(EntityMark::Flags, (entity.Get(EntityMark::Flags) & ~Kept) | (present.Get(EntityMark::Flags) & Kept));
    entity.Set(stored::SelectionBits, present.Get(stored::SelectionBits));
    if (entity.Get(stored::Kind) == EntityKind::XRef && present.Get(stored::Kind) == EntityKind::XRef) {
        entity.Set(XRefSpace, present.Get(XRefSpace));
    }
}

// A live object follows what is stored, even while a command holds it.
void ReloadObject(Drawing& drawing, lgl_addr entity) {
    TZKEntityObj* object = ObjectIndex(drawing).ObjectOf(entity);
    if (!object) return;
    const bool held = object->IsHeld();
    object->SetHeld(false);
    DbGetEntity(drawing, entity, ObjectLoad::Reload);
    object->SetHeld(held);
}

void RestoreTrackedSets(Replay& replay, lgl_addr entity, std::uint32_t sets) {
    const std::uint32_t present = stored::SelectionBits.Get(replay.store, entity);
    SelectionSetsRestore(replay.drawing, entity, present ^ replay.drawing.Journal().MaskTracked(present ^ sets));
}

// An entity joined or left selection sets, and nothing else. Whole drawings do, so this record is small.
class TZKUndoRecChangeSets final : public TZKUndoAddrRec {
public:
    TZKUndoRecChangeSets(TrackedAddress subject, EntityKind kind, std::uint32_t before, std::uint32_t after)
        : TZKUndoAddrRec(subject), kind_(kind), before_(before), after_(after) {}

    void Apply(Replay& replay, Direction direction) override {
        const lgl_addr address = replay.Find(subject_);
        if (address) RestoreTrackedSets(replay, address, direction == Direction::Redo ? after_ : before_);
    }

    std::string Describe() const override {
        return fmt::format("Change Entity{}Header ", EntityLabel(kind_, subject_));
    }

private:
    EntityKind kind_;
    std::uint32_t before_;
    std::uint32_t after_;
};

// It holds the state that the store does not, and undo and redo both exchange the two.
class TZKUndoRecChangeEnt final : public TZKUndoAddrRec {
public:
    TZKUndoRecChangeEnt(TrackedAddress subject, Role role, Difference difference, ChainImage image, Version before,
                        Version after)
        : TZKUndoAddrRec(subject),
          role_(role),
          difference_(difference),
          other_(std::move(image)),
          before_(before),
          after_(after) {}

    void Apply(Replay& replay, Direction direction) override {
        // A void is a part of an entity that may not be whole yet.
        if (role_ == Role::Entity) replay.SettleBefore(subject_);
        const lgl_addr address = replay.Find(subject_);
        if (!address || direction == applied_) return;
        const Version& wanted = direction == Direction::Redo ? after_ : before_;
        const Shape shape = ShapeOf(role_, wanted.kind);
        const std::uint32_t sets = other_.Get(stored::SelectionBits);
        if (!Exchange(replay.store, address, shape)) return;
        applied_ = direction;

        MarkHasVoids(replay.store, address, shape);
        if (shape.vertices && difference_.geometry) {
            replay.firstLast.Restore(replay.store, subject_, *shape.vertices, wanted.vertices);
        }
        if (role_ != Role::Entity) return;
        if (difference_.geometry) ReloadObject(replay.drawing, address);

        RestoreTrackedSets(replay, address, sets);
        replay.Announce(subject_, EntityChange::Changed);
    }

    std::string Describe() const override {
        return fmt::format("Change Entity{}{}{}", EntityLabel(after_.kind, subject_, role_),
                           difference_.header || difference_.sets ? "Header " : "",
                           difference_.geometry ? "Geometry " : "");
    }

private:
    bool Exchange(TDrawingStore& store, lgl_addr address, const Shape& shape) {
        ChainImage present = ImageOf(store, address, role_);
        ChainImage wanted = difference_.geometry ? other_ : present.WithHeadOf(other_, shape.headBlocks);
        KeepTies(wanted, shape, present, role_ == Role::Entity ? ShapeOf(role_, present.Get(stored::Kind)) : shape);
        if (role_ == Role::Entity) KeepMarks(wanted, present);

        if (!wanted.Replace(store, present)) return false;
        other_ = std::move(present);
        return true;
    }

    Role role_;
    Difference difference_;
    Direction applied_ = Direction::Redo;  // a full store can make a walk pass the record by
    ChainImage other_;
    Version before_;
    Version after_;
};

std::optional<TEntityRec> StoredVersion(Drawing& drawing, lgl_addr address, Role role) {
    if (role == Role::Entity) return DbGetEntity(drawing, address, ObjectLoad::None);
    return role == Role::PolygonVoid ? void_load(drawing, address) : plvoid_load(drawing, address);
}

// A record written as it would be stored, in a chain of the journal's scratch store.
struct EncodedChain {
    lgl_addr head;
    int blocks = 0;
};

// The two sides of a comparison are written in two chains that are kept from one comparison to the next: a change of
// many entities compares as many records, mostly of a few lengths, and taking, copying out and giving back their blocks
// each time cost more than writing them.
struct ComparedChains {
    EncodedChain before;
    EncodedChain after;
};

void Encode(Drawing& scratch, EncodedChain& chain, TEntityRec ent, Role role) {
    TDrawingStore& store = scratch.Store();
    if (const int count = role == Role::Entity ? EntBlockCount(ent) : 1; count != chain.blocks) {
        if (chain.head) FreeBlockChain(store, chain.head);
        chain = {};  // should the store be full
        chain = {.head = AllocBlockChain(store, count).value(), .blocks = count};
    } else {
        // As freshly taken blocks are, so that what the last record left where this one writes nothing does not count.
        for (BlockCursor cursor(store, chain.head); cursor.AtValidBlock();) cursor.Write().data = {};
    }
    ent.drawing = scratch;
    ent.addr = chain.head;
    if (role == Role::Entity) {
        WriteEntityBlocks(store, ent);
    } else if (void_write(ent)) {
        chain.blocks = ChainLength(store, chain.head);  // a void sizes its chain itself
    }
}

struct Sameness {
    bool head;
    bool body;
};

// The head of a record is its first so many blocks, and its body the rest.
Sameness CompareBlocks(TDrawingStore& store, const EncodedChain& one, const EncodedChain& other, int headBlocks) {
    const auto headOf = [headBlocks](const EncodedChain& chain) { return std::min(chain.blocks, headBlocks); };
    Sameness same{.head = headOf(one) == headOf(other),
                  .body = one.blocks - headOf(one) == other.blocks - headOf(other)};
    BlockCursor ones(store, one.head);
    BlockCursor others(store, other.head);
    for (int block = 0; block < std::min(one.blocks, other.blocks); ++block) {
        // A copy, since reading the other block may load its page over this one's.
        const std::array<std::byte, BlockDataSize> data = ones.Read().data;
        bool& alike = block < headBlocks ? same.head : same.body;
        alike = SameBytes(data, others.Read().data) && alike;
    }
    return same;
}

// The name that does not fit into the entity's own blocks.
std::string_view LongNameOf(const TEntityRec& ent) {
    if (IsTextKind(ent.kind)) return ent.text.fontName;
    if (ent.kind == EntityKind::Dimension) return ent.dim.dimfont;
    if (ent.kind == EntityKind::SymbolRef) return ent.symbolRef.name;
    return ent.kind == EntityKind::XRef ? ent.xref.name.view() : "";
}

bool ObjectDiffers(const TEntityRec& stored, const TEntityRec& ent) {
    const TZKEntityObj* object = ObjectOf(ent);
    return object && !object->IsStoredIn(stored);
}

// Two records are equal when they would be stored alike, so unused points and characters do not count.
Difference Compare(Replay& replay, TEntityRec stored, const TEntityRec& ent, Role role) {
    stored.next = ent.next;
    stored.prev = ent.prev;
    stored.layer = ent.layer;
    stored.attributes = ent.attributes;
    const std::uint32_t changedSets = std::exchange(stored.selectionBits, ent.selectionBits) ^ ent.selectionBits;
    if (stored.kind == ent.kind) {
        if (ChainEnds* voids = VoidChainOf(stored)) *voids = *VoidChainOf(ent);
        if (ent.kind == EntityKind::Polyline) stored.polyline.hasVoids = ent.polyline.hasVoids;
        if (ent.kind == EntityKind::XRef) stored.xref.space = ent.xref.space;
    }

    Drawing& scratch = replay.Scratch();
    ComparedChains& chains = scratch.Get<ComparedChains>();
    Encode(scratch, chains.before, stored, role);
    Encode(scratch, chains.after, ent, role);
    const Sameness same =
        CompareBlocks(scratch.Store(), chains.before, chains.after, ShapeOf(role, ent.kind).headBlocks);
    return {.sets = role == Role::Entity && replay.drawing.Journal().MaskTracked(changedSets) != 0,
            .header = !same.head,
            .geometry = stored.kind != ent.kind || !same.body || LongNameOf(stored) != LongNameOf(ent)};
}

}  // namespace

bool TZKUndoBuf::RecordChange(const TEntityRec& ent, Role role, bool headOnly) {
    if (!Records(ent.drawing)) return true;
    const std::optional<TEntityRec> stored = StoredVersion(drawing_, ent.addr, role);
    if (!stored) return true;

    const TrackedAddress subject = replay_->Track(ent.addr);
    Difference difference = Compare(*replay_, *stored, ent, role);
    Version before{stored->kind, {}};
    Version after{ent.kind, {}};
    if (headOnly) {
        difference.geometry = false;
    } else {
        difference.geometry = difference.geometry || ObjectDiffers(*stored, ent);
        TFirstLastChanges& firstLast = replay_->firstLast;
        if (const ChainEnds* ends = VertexChainOf(*stored)) before.vertices = firstLast.Resolve(subject, *ends);
        if (const ChainEnds* ends = VertexChainOf(ent)) after.vertices = firstLast.NoteWritten(subject, *ends);
        // A vertex does not know its owner, so it is this record that tells of a changed outline.
        difference.geometry |= before.vertices != after.vertices || (after.vertices.first && verticesChanged_);
    }
    if (!difference.header && !difference.geometry) {
        if (difference.sets) {
            AddRecord(
                std::make_unique<TZKUndoRecChangeSets>(subject, ent.kind, stored->selectionBits, ent.selectionBits));
        }
        return difference.sets;
    }

    ChainImage image = role == Role::Entity ? ImageOf(replay_->store, ent.addr, role, EntBlockCount(*stored))
                                            : ImageOf(replay_->store, ent.addr, role);
    AddRecord(std::make_unique<TZKUndoRecChangeEnt>(subject, role, difference, std::move(image), before, after));
    return true;
}

bool TZKUndoBuf::MakeChangeEnt(const TEntityRec& ent) {
    if (ent.kind == EntityKind::Void) return RecordChange(ent, Role::PolygonVoid, false);
    return JoinsBulk(ent.addr) || RecordChange(ent, Role::Entity, false);
}

bool TZKUndoBuf::MakeChangeEntHdr(const TEntityRec& ent) {
    return JoinsBulk(ent.addr) || RecordChange(ent, Role::Entity, true);
}

// What a change of the head alone makes where only the sets differ, without reading or encoding the record whole:
// a selection changes many entities, and nothing else of them.
void TZKUndoBuf::MakeChangeSets(lgl_addr entity, std::uint32_t sets) {
    if (JoinsBulk(entity) || !IsRecording()) return;
    TEntityRec head;
    head.drawing = drawing_;
    if (!ReadEntityHeadBlocks(drawing_.Store(), entity, head)) return;
    const TrackedAddress subject = replay_->Track(entity);
    if (MaskTracked(head.selectionBits ^ sets) == 0) return;
    AddRecord(std::make_unique<TZKUndoRecChangeSets>(subject, head.kind, head.selectionBits, sets));
}

bool TZKUndoBuf::RecordChangePlineVoid(const TEntityRec& hole) { return RecordChange(hole, Role::PolylineVoid, false); }

}  // namespace zk
