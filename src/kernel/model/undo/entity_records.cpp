// The records of entities and voids that come, go and change places.
#include <fmt/format.h>

#include <deque>

#include "kernel/journal/entity_state.h"
#include "kernel/journal/journal.h"
#include "kernel/journal/records.h"
#include "kernel/journal/snapshot.h"
#include "kernel/model/extents/kept_annotation_boxes.h"
#include "kernel/model/objects/kind_names.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Whether the layer's chain holds the entity: not so for an entity of a symbol, nor for one that was stored without
// being linked.
bool Holds(Replay& replay, const TLayerRec& layer, lgl_addr entity) {
    return !layer.entities.empty() && (stored::Prev.Get(replay.store, entity) || layer.entities.first == entity);
}

std::optional<TLayerRec> LayerHolding(Replay& replay, lgl_addr entity) {
    std::optional<TLayerRec> layer = DbGetLayer(replay.drawing, stored::Layer.Get(replay.store, entity));
    return layer && Holds(replay, *layer, entity) ? layer : std::nullopt;
}

// A layer as the held record itself where a hold keeps it, as a walk of the journal holds them, so that an entity
// that comes or goes changes it in place; otherwise a copy, which is written when it has changed.
class LayerInHand {
public:
    LayerInHand(Replay& replay, lgl_addr address) {
        held_ = HeldLayer(replay.drawing, address);
        if (!held_) read_ = DbGetLayer(replay.drawing, address);
    }

    // Null where there is none to be had.
    TLayerRec* get() { return held_ ? held_ : read_ ? &*read_ : nullptr; }

private:
    TLayerRec* held_ = nullptr;
    std::optional<TLayerRec> read_;
};

// The layer in hand, where its chain holds the entity, as LayerHolding would find it; otherwise null.
TLayerRec* ChainHolding(Replay& replay, LayerInHand& layer, lgl_addr entity) {
    TLayerRec* const record = layer.get();
    return record && Holds(replay, *record, entity) ? record : nullptr;
}

// The same question, asked of the layer in hand, as it is for each entity of an erase.
bool LiesOnItsLayer(Replay& replay, lgl_addr entity) {
    LayerInHand layer(replay, stored::Layer.Get(replay.store, entity));
    return ChainHolding(replay, layer, entity) != nullptr;
}

// The current layer stands in for one that is gone.
lgl_addr LayerAddressToReturnTo(Replay& replay, TrackedAddress layer) {
    const lgl_addr address = replay.Find(layer);
    return address ? address : replay.drawing.Vars().layers.current;
}

std::optional<TLayerRec> LayerToReturnTo(Replay& replay, TrackedAddress layer) {
    return DbGetLayer(replay.drawing, LayerAddressToReturnTo(replay, layer));
}

void PutCounted(TLayerRec& layer, int entities) {
    layer.entCount += entities;
    layer.changed = true;
    DbPutLayerNoUndo(layer);
}

// The links that an entity that comes back to the layer is to have: unrecorded changes may have taken a neighbour to
// another layer. A previous neighbour that is still on it settles the place, whatever became of the next: so it is for
// most entities of an erase, since those that went in a row each left the same one before them.
stored::Links PlaceOnLayer(Replay& replay, const TLayerRec& layer, Neighbours place) {
    if (const lgl_addr previous = replay.Find(place.previous);
        previous && stored::Layer.Get(replay.store, previous) == layer.addr) {
        return LinksAfter(replay.store, layer.entities, previous);
    }
    const auto isElsewhere = [&](TrackedAddress neighbour) {
        const lgl_addr address = replay.Find(neighbour);
        return address && stored::Layer.Get(replay.store, address) != layer.addr;
    };
    if (isElsewhere(place.next)) place.next = {};
    if (isElsewhere(place.previous)) place.previous = replay.Track(layer.entities.last);
    return LinksAfter(replay.store, layer.entities, replay.PreviousAt(place, layer.entities));
}

// For an entity whose record already names the layer and has the links.
void LinkToLayer(Replay& replay, lgl_addr entity, TLayerRec& layer, stored::Links links) {
    LinkNeighboursTo(replay.store, layer.entities, entity, links);
    PutCounted(layer, +1);
}

void JoinLayer(Replay& replay, lgl_addr entity, TLayerRec& layer, Neighbours place) {
    const stored::Links links = PlaceOnLayer(replay, layer, place);
    stored::Layer.Set(replay.store, entity, layer.addr);
    stored::SetLinks(replay.store, entity, links);
    LinkToLayer(replay, entity, layer, links);
}

// What entities and voids have in common.
class TZKUndoRecAddDelShape : public TZKUndoRecAddDel {
protected:
    TZKUndoRecAddDelShape(Replay& replay, Edit edit, Role role, const TEntityRec& ent,
                          Snapshot::KeptAttributes attributes = {})
        : TZKUndoRecAddDel(replay.Track(ent.addr), edit), role_(role), kind_(ent.kind) {
        if (edit == Edit::Delete) {
            ChainImage image = ImageOf(replay.store, ent.addr, role);
            Look(replay, ent.addr, image);
            snapshot_.Keep(replay, ent.addr, std::move(image), ShapeOf(role, kind_), std::move(attributes));
        } else {
            NoteAdded(replay, subject_, ent);
        }
    }

    // The record of an addition that was noted with NoteAdded when the entity came.
    TZKUndoRecAddDelShape(TrackedAddress subject, Role role, EntityKind kind)
        : TZKUndoRecAddDel(subject, Edit::Add), role_(role), kind_(kind) {}

public:
    // What the journal learns of an entity when it comes, whether its record is made then or later.
    static void NoteAdded(Replay& replay, TrackedAddress subject, const TEntityRec& ent) {
        if (const ChainEnds* vertices = VertexChainOf(ent)) replay.firstLast.NoteWritten(subject, *vertices);
    }

protected:
    void TakeOut(Replay& replay, lgl_addr address, ChainEnds& chain) {
        ChainImage image = ImageOf(replay.store, address, role_);
        Look(replay, address, image);
        snapshot_.Remove(replay, address, std::move(image), chain, ShapeOf(role_, kind_));
    }

    lgl_addr BringBack(Replay& replay) {
        const Shape shape = ShapeOf(role_, kind_);
        const lgl_addr address = snapshot_.Restore(replay, subject_, shape);
        if (address && shape.vertices) replay.firstLast.Restore(replay.store, subject_, *shape.vertices, vertices_);
        return address;
    }

    Role role_;
    EntityKind kind_;
    TrackedAddress layer_;
    Snapshot snapshot_;

private:
    // Read from the image of the record that has just been taken, which holds its blocks in order, rather than by a
    // walk along the chain for each field; a field beyond a short image is read from the store as before.
    void Look(Replay& replay, lgl_addr address, const ChainImage& image) {
        const auto read = [&]<class T>(EntityField<T> field) {
            return field.block < image.BlockCount() ? image.Get(field) : field.Get(replay.store, address);
        };
        if (role_ == Role::Entity) kind_ = read(stored::Kind);
        layer_ = replay.Track(read(stored::Layer));
        if (const auto fields = ShapeOf(role_, kind_).vertices) {
            vertices_ = replay.firstLast.Resolve(subject_, {read(fields->first), read(fields->last)});
        }
    }

    TrackedEnds vertices_;
};

// What the window searches worked out of a text or a dimension that the journal takes out goes with its record.
KeptAnnotationBoxes::Carried TakeAwayKeptBoxes(Drawing& drawing, lgl_addr entity) {
    KeptAnnotationBoxes* const kept = drawing.Find<KeptAnnotationBoxes>();
    return kept ? kept->TakeAway(entity) : KeptAnnotationBoxes::Carried{};
}

// An object entity's record keeps the object while the entity is out of the drawing, with the entities that it
// generated, so that bringing the entity back does not build them anew; dropping the record frees them. The boxes
// that window searches kept of a text or a dimension go with the record likewise, so that a search after its return
// need not read it whole.
class TZKUndoRecAddDelEnt final : public TZKUndoRecAddDelShape {
public:
    TZKUndoRecAddDelEnt(Replay& replay, Edit edit, const TEntityRec& ent, Snapshot::KeptAttributes attributes = {})
        : TZKUndoRecAddDelShape(replay, edit, Role::Entity, ent, std::move(attributes)), sets_(ent.selectionBits) {
        if (edit == Edit::Delete) {
            object_ = ObjectIndex(replay.drawing).Withdraw(ent.addr);
            if (KeptAnnotationBoxes::MayKeep(kind_)) keptBoxes_ = TakeAwayKeptBoxes(replay.drawing, ent.addr);
        }
        for (const Snapshot::Attribute& attribute : snapshot_.Attributes()) {
            attributeSubjects_.push_back(attribute.subject);
        }
    }

    // The record of an addition whose entity the journal noted when it came.
    TZKUndoRecAddDelEnt(TrackedAddress subject, EntityKind kind, std::uint32_t sets)
        : TZKUndoRecAddDelShape(subject, Role::Entity, kind), sets_(sets) {}

    std::string Label() const { return EntityLabel(kind_, subject_); }
    bool DeletesEntity() const override { return edit_ == Edit::Delete; }
    std::string Subject() const override { return Label(); }

    std::string Describe() const override {
        const std::string label = Label();
        std::string line;
        line.reserve(Verb().size() + 8 + label.size());
        line += Verb();
        line += " Entity ";
        line += label;
        return line;
    }

private:
    void Make(Replay& replay) override {
        LayerInHand returnedTo(replay, LayerAddressToReturnTo(replay, layer_));
        TLayerRec* const layer = returnedTo.get();
        const lgl_addr address = layer ? BringBackTo(replay, *layer) : lgl_addr{};
        if (!address) {
            if (snapshot_.Holds()) replay.WaitForRoom(*this, subject_);  // the store is full
            return;
        }
        if (object_) ObjectIndex(replay.drawing).Return(address, std::move(object_));
        if (keptBoxes_.entry) {
            replay.drawing.Get<KeptAnnotationBoxes>().BringBack(address, subject_, std::exchange(keptBoxes_, {}));
        }
        stored::SelectionBits.Set(replay.store, address, 0);
        SelectionSetsRestore(replay.drawing, address, replay.drawing.Journal().MaskTracked(sets_));
        replay.Announce(subject_, EntityChange::Added);
    }

    void Remove(Replay& replay, lgl_addr address) override {
        Snapshot::KeptAttributes attributes = TakeOutAttributes(replay, address);
        LayerInHand holding(replay, stored::Layer.Get(replay.store, address));
        TLayerRec* const layer = ChainHolding(replay, holding, address);
        if (!layer) return;
        sets_ = stored::SelectionBits.Get(replay.store, address);
        SelectionSetsRestore(replay.drawing, address, 0);
        object_ = ObjectIndex(replay.drawing).Withdraw(address);
        if (KeptAnnotationBoxes::MayKeep(kind_)) keptBoxes_ = TakeAwayKeptBoxes(replay.drawing, address);
        TakeOut(replay, address, layer->entities);
        if (!attributes.empty()) snapshot_.KeepAttributes(std::move(attributes));
        PutCounted(*layer, -1);
        Events().entityChanged(replay.drawing, address, EntityChange::Deleted);
    }

    // Back in its place on the layer. It is stored with the layer and its links where its image holds their blocks,
    // as that of any whole entity does, rather than given them by a walk along its chain for each after.
    lgl_addr BringBackTo(Replay& replay, TLayerRec& layer) {
        ChainImage* const image = snapshot_.Held();
        if (!image) return {};
        const stored::Links links = PlaceOnLayer(replay, layer, snapshot_.Place());
        const bool written = stored::Layer.block < image->BlockCount();
        if (written) {
            image->Set(stored::Layer, layer.addr);
            image->Set(stored::Prev, links.prev);
            image->Set(stored::Next, links.next);
        }
        const lgl_addr address = BringBack(replay);
        if (!address) return {};
        if (!written) {
            stored::Layer.Set(replay.store, address, layer.addr);
            stored::SetLinks(replay.store, address, links);
        }
        LinkToLayer(replay, address, layer, links);
        return address;
    }

    // The attributes that an erase kept with the entity leave before it as their own records would have left, first
    // to last, each out of the chain before it goes, and under the same names.
    Snapshot::KeptAttributes TakeOutAttributes(Replay& replay, lgl_addr address) const {
        Snapshot::KeptAttributes taken;
        if (attributeSubjects_.empty()) return taken;
        const EndFields fields = *ShapeOf(Role::Entity, kind_).attributes;
        ChainEnds chain = fields.Get(replay.store, address);
        taken.reserve(attributeSubjects_.size());
        for (lgl_addr at = chain.first; replay.store.IsAllocated(at);) {
            const std::size_t index = taken.size();
            const TrackedAddress subject =
                index < attributeSubjects_.size() ? attributeSubjects_[index] : replay.Track(at);
            ChainImage image(replay.store, at);
            const lgl_addr next = image.Get(stored::Next);
            replay.Unlink(at, chain);
            replay.Free(at, image);
            taken.push_back({subject, std::move(image)});
            at = next;
        }
        fields.Set(replay.store, address, chain);
        return taken;
    }

    std::uint32_t sets_;
    std::unique_ptr<TZKEntityObj> object_;
    KeptAnnotationBoxes::Carried keptBoxes_;
    std::vector<TrackedAddress, JournalRoom<TrackedAddress>> attributeSubjects_;  // those kept with it, first to last
};

class TZKUndoRecAddDelVoid final : public TZKUndoRecAddDelShape {
public:
    TZKUndoRecAddDelVoid(Replay& replay, Edit edit, Role role, const TEntityRec& hole, lgl_addr master)
        : TZKUndoRecAddDelShape(replay, edit, role, hole), master_(replay.Track(master)) {}

    std::string Describe() const override {
        return fmt::format("{} {} {}, Master Entity address:{}", Verb(),
                           role_ == Role::PolygonVoid ? "PolygonVoid" : "Entity", EntityLabel(kind_, subject_, role_),
                           AddrText(master_.recorded));
    }

private:
    void Make(Replay& replay) override {
        EditVoids(replay, [&](ChainEnds& voids) {
            const lgl_addr address = BringBack(replay);
            if (!address) return;
            if (const lgl_addr layer = replay.Find(layer_)) stored::Layer.Set(replay.store, address, layer);
            replay.Link(address, snapshot_.Place(), voids);
        });
    }

    void Remove(Replay& replay, lgl_addr address) override {
        EditVoids(replay, [&](ChainEnds& voids) { TakeOut(replay, address, voids); });
    }

    void EditVoids(Replay& replay, FunctionRef<void(ChainEnds&)> edit) const {
        const lgl_addr master = replay.Find(master_);
        const Shape shape = master ? ShapeOfEntityAt(replay.store, master) : Shape{};
        if (!shape.voids) return;

        ChainEnds voids = shape.voids->Get(replay.store, master);
        edit(voids);
        shape.voids->Set(replay.store, master, voids);
        MarkHasVoids(replay.store, master, shape);
        replay.Announce(master_, EntityChange::Changed);
    }

    TrackedAddress master_;
};

// An entity went to another layer, or to another place in the drawing order. The record holds the place where it is
// not, so it comes out right however many records one move has made.
class TZKUndoRecMoveEnt final : public TZKUndoAddrRec {
public:
    TZKUndoRecMoveEnt(TrackedAddress entity, TrackedAddress layer, Neighbours place, std::string description)
        : TZKUndoAddrRec(entity), layer_(layer), place_(place), description_(std::move(description)) {}

    void Apply(Replay& replay, Direction) override {
        const lgl_addr address = replay.Find(subject_);
        std::optional<TLayerRec> left = address ? LayerHolding(replay, address) : std::nullopt;
        if (!left || !replay.Find(layer_)) return;

        const Neighbours place = std::exchange(place_, replay.NeighboursOf(address));
        replay.Unlink(address, left->entities);
        PutCounted(*left, -1);
        TLayerRec joined = LayerToReturnTo(replay, std::exchange(layer_, replay.Track(left->addr))).value();
        JoinLayer(replay, address, joined, place);
        replay.Announce(subject_, EntityChange::Changed);
    }

    std::string Describe() const override { return description_; }

private:
    TrackedAddress layer_;
    Neighbours place_;
    std::string description_;
};

class TZKUndoEntStopLinkRec final : public TZKUndoAddrRec {
public:
    TZKUndoEntStopLinkRec(TrackedAddress entity, EntityKind kind, bool groupEnd)
        : TZKUndoAddrRec(entity), kind_(kind), groupEnd_(groupEnd) {}

    void Apply(Replay& replay, Direction direction) override {
        const lgl_addr address = replay.Find(subject_);
        if (address) stored::GroupEnd.Set(replay.store, address, groupEnd_ == (direction == Direction::Redo));
    }

    std::string Describe() const override {
        return fmt::format("Group {} Entity {}", groupEnd_ ? "Mark" : "Un-Mark", EntityLabel(kind_, subject_));
    }

    bool IsGroupMark() const override { return true; }

private:
    EntityKind kind_;
    bool groupEnd_;
};

}  // namespace

// The entities that one piece of work added: an import, a paste, an array. They go and come back together, each layer
// read and written once for all of them, and the history gives them one line.
class TZKUndoBuf::TZKUndoRecAddEnts final : public TZKUndoRecBase {
public:
    void Add(Replay& replay, const TEntityRec& ent) {
        const TrackedAddress subject = replay.Track(ent.addr);
        TZKUndoRecAddDelShape::NoteAdded(replay, subject, ent);
        coming_.push_back({subject, ent.kind, ent.selectionBits});
        last_ = ent.addr;
    }
    // The entity added last, for as long as the record is being made.
    lgl_addr Last() const { return last_; }

    void Apply(Replay& replay, Direction direction) override {
        MakeRecords();
        const LayerHold hold(replay.drawing);
        if (direction == Direction::Undo) {
            for (auto each = added_.rbegin(); each != added_.rend(); ++each) each->Apply(replay, direction);
        } else {
            for (TZKUndoRecAddDelEnt& each : added_) each.Apply(replay, direction);
        }
    }

    std::string Describe() const override {
        const auto label = [](const Coming& entity) { return EntityLabel(entity.kind, entity.subject); };
        if (coming_.size() == 1) return "Add Entity " + label(coming_.front());
        return fmt::format("Add {} Entities, from{} to{}", coming_.size(), label(coming_.front()),
                           label(coming_.back()));
    }

private:
    // What the record of each entity needs until it is first undone, in a small part of its room: an import of tens
    // of thousands of entities that nobody undoes holds no more than this.
    struct Coming {
        TrackedAddress subject;
        EntityKind kind;
        std::uint32_t sets;
    };

    void MakeRecords() {
        if (!added_.empty()) return;
        for (const Coming& entity : coming_) added_.emplace_back(entity.subject, entity.kind, entity.sets);
    }

    std::deque<Coming> coming_;              // in the order in which they came, which names the record
    std::deque<TZKUndoRecAddDelEnt> added_;  // their records, from the first undo on
    lgl_addr last_;
};

TZKUndoBuf::TZKUndoRecAddEnts* TZKUndoBuf::OpenBulk() const { return static_cast<TZKUndoRecAddEnts*>(openBulk_.get()); }

// Taking the entity back takes all that it owns along, its header, attributes and vertices, and bringing it back
// brings them as they were last; so what is done to it before the next record, such as moving a copy into place,
// needs no record of its own.
bool TZKUndoBuf::JoinsBulk(lgl_addr entity) const {
    const TZKUndoRecAddEnts* open = IsRecording() ? OpenBulk() : nullptr;
    return open && entity && open->Last() == entity;
}

// Each entity that an import or a large edit adds is logged with this, so it is joined rather than formatted.
std::string EntityLabel(EntityKind kind, TrackedAddress entity, Role role) {
    const std::string name = role == Role::PolylineVoid ? "PolylineVoid" : GetEntKindName(kind);
    std::string label;
    label.reserve(64);
    label += " (";
    label.append(name, 0, 40);
    label += " at address: ";
    label += AddrText(entity.recorded);
    label += ')';
    return label;
}

void TZKUndoBuf::MakeAddEnt(const TEntityRec& ent) {
    if (bulkLevel_ > 0 && IsRecording()) {
        if (erasedAttributes_) RecordErasedAttributes();
        replay_->addresses.NoteRemoved(ent.addr);
        if (!openBulk_) openBulk_ = std::make_unique<TZKUndoRecAddEnts>();
        return OpenBulk()->Add(*replay_, ent);
    }
    RecordAddDel(Edit::Add, ent.addr, [&] { return std::make_unique<TZKUndoRecAddDelEnt>(*replay_, Edit::Add, ent); });
}

void TZKUndoBuf::MakeDelEnt(const TEntityRec& ent) {
    RecordAddDel(Edit::Delete, ent.addr, [&]() -> Record {
        if (!LiesOnItsLayer(*replay_, ent.addr)) return nullptr;
        Snapshot::KeptAttributes attributes;
        if (std::unique_ptr<ErasedAttributes> erased = TakeErasedAttributes(ent.addr)) {
            attributes = std::move(erased->kept);
            SpareErasedAttributes(std::move(erased));
        }
        return std::make_unique<TZKUndoRecAddDelEnt>(*replay_, Edit::Delete, ent, std::move(attributes));
    });
    if (erasedAttributes_) RecordErasedAttributes();  // they belonged to an entity that the journal does not keep
}

void TZKUndoBuf::RecordAddDelVoid(Edit edit, Role role, const TEntityRec& hole, lgl_addr master) {
    RecordAddDel(edit, hole.addr,
                 [&] { return std::make_unique<TZKUndoRecAddDelVoid>(*replay_, edit, role, hole, master); });
}

void TZKUndoBuf::RecordAddVoid(const TEntityRec& hole, lgl_addr master) {
    RecordAddDelVoid(Edit::Add, Role::PolygonVoid, hole, master);
}

void TZKUndoBuf::RecordDelVoid(const TEntityRec& hole, lgl_addr master) {
    RecordAddDelVoid(Edit::Delete, Role::PolygonVoid, hole, master);
}

void TZKUndoBuf::RecordAddPlineVoid(const TEntityRec& hole, lgl_addr master) {
    RecordAddDelVoid(Edit::Add, Role::PolylineVoid, hole, master);
}

void TZKUndoBuf::RecordDelPlineVoid(const TEntityRec& hole, lgl_addr master) {
    RecordAddDelVoid(Edit::Delete, Role::PolylineVoid, hole, master);
}

void TZKUndoBuf::MakeChangeEntLayer(const TEntityRec& ent, lgl_addr oldLayer, lgl_addr newLayer, lgl_addr oldPrevious) {
    if (!Records(ent.drawing)) return;
    const TrackedAddress entity = replay_->Track(ent.addr);
    AddRecord(std::make_unique<TZKUndoRecMoveEnt>(
        entity, replay_->Track(oldLayer), Neighbours{.previous = replay_->Track(oldPrevious)},
        fmt::format("Change layer of Entity {} from {} to {}", EntityLabel(ent.kind, entity), AddrText(oldLayer),
                    AddrText(newLayer))));
}

void TZKUndoBuf::MakeLinkEnts(const TEntityRec& anchor, const TEntityRec& moved) {
    if (!Records(anchor.drawing) || !Records(moved.drawing)) return;
    const TrackedAddress entity = replay_->Track(moved.addr);
    AddRecord(std::make_unique<TZKUndoRecMoveEnt>(
        entity, replay_->Track(stored::Layer.Get(replay_->store, moved.addr)), replay_->NeighboursOf(moved.addr),
        fmt::format("Link Entities {} and {}", EntityLabel(anchor.kind, {anchor.addr}),
                    EntityLabel(moved.kind, entity))));
}

void TZKUndoBuf::MakeEntStopLink(lgl_addr entity, bool groupEnd) {
    if (!IsRecording() || !replay_->store.IsAllocated(entity) || JoinsBulk(entity)) return;
    const EntityKind kind = stored::Kind.Get(replay_->store, entity);
    AddRecord(std::make_unique<TZKUndoEntStopLinkRec>(replay_->Track(entity), kind, groupEnd));
}

}  // namespace zk
