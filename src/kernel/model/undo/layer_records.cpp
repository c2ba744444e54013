// The records of layers: their making and linking, their settings, their order, and which is current.
#include <fmt/format.h>

#include <algorithm>

#include "base/text/strings.h"
#include "kernel/journal/journal.h"
#include "kernel/journal/records.h"
#include "kernel/journal/snapshot.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr LayerSwitchOptions ShowEverywhere{.report = true, .refreshManager = true};

// Trimmed on the right, so that two names that differ only in trailing blanks count as equal in
// TLyrData and make no record.
std::string NameOf(const TLayerRec& layer) { return std::string(TrimRight(layer.name.view())); }

std::vector<lgl_addr> LayerOrder(Drawing& drawing) {
    std::vector<lgl_addr> order;
    for (const TLayerRec& layer : Layers(drawing)) order.push_back(layer.addr);
    return order;
}

// A layer record was made or destroyed, outside the chain.
class TZKUndoRecInitTermLayer final : public TZKUndoRecAddDel {
public:
    TZKUndoRecInitTermLayer(Replay& replay, Edit edit, const TLayerRec& layer)
        : TZKUndoRecAddDel(replay.Track(layer.addr), edit), name_(NameOf(layer)) {
        // A deletion takes its image here, while the layer is still in the store. An addition has
        // nothing to keep until Remove first takes the layer out.
        if (edit == Edit::Delete) snapshot_.Keep(replay, layer.addr, ChainImage(replay.store, layer.addr));
    }

    bool MayPrecedeAdditions() const override { return edit_ == Edit::Add; }

    // Another record of this class about the same layer gives Cancel. For a record of another
    // class the cast yields null, and that gives Append, as does a different layer.
    Verdict Accept(const TZKUndoRecBase& current) const override {
        const auto* made = dynamic_cast<const TZKUndoRecInitTermLayer*>(&current);
        return made && made->subject_ == subject_ ? Verdict::Cancel : Verdict::Append;
    }

    std::string Describe() const override {
        return fmt::format("{} Layer {} at {}", edit_ == Edit::Add ? "Create" : "Destroy", name_,
                           AddrText(subject_.recorded));
    }

private:
    // Brings the record back only; its place in the chain is the business of
    // TZKUndoRecAddDelLayerDB.
    void Make(Replay& replay) override { snapshot_.Restore(replay, subject_, LayerShape()); }

    // A layer that was linked unrecorded stays: the drawing depends on it.
    void Remove(Replay& replay, lgl_addr address) override {
        // The first layer of a chain has no previous neighbour, so Prev alone would take it for
        // unlinked. Hence the comparison with the heads of both chains, the drawing's and the
        // symbol table's.
        const ChainHeads& heads = replay.store.heads;
        if (stored::Prev.Get(replay.store, address) || heads.layers.first == address ||
            heads.symbolTable.layers.first == address) {
            return;
        }
        // The layer is in no chain by now, so empty ends stand in for the chain it would be taken
        // from. The image is made anew at each removal, so Make restores the layer as it was last.
        ChainEnds none;
        snapshot_.Remove(replay, address, ChainImage(replay.store, address), none, LayerShape());
    }

    std::string name_;
    Snapshot snapshot_;
};

// A layer was linked into the drawing's chain, or out of it.
class TZKUndoRecAddDelLayerDB final : public TZKUndoRecAddDel {
public:
    TZKUndoRecAddDelLayerDB(Replay& replay, Edit edit, const TLayerRec& layer)
        : TZKUndoRecAddDel(replay.Track(layer.addr), edit),
          name_(NameOf(layer)),
          place_{replay.Track(layer.prev), replay.Track(layer.next)} {}

    bool MayPrecedeAdditions() const override { return edit_ == Edit::Add; }

    std::string Describe() const override {
        return fmt::format("Database {} Layer {} at {}", Verb(), name_, AddrText(subject_.recorded));
    }

private:
    void Make(Replay& replay) override {
        const lgl_addr address = replay.Find(subject_);
        // The flag keeps a layer from being linked twice. Where the drawing already has MaxLayers
        // layers nothing is linked and the flag stays set, so a later replay can still do it.
        if (!address || !unlinked_ || numlayer(replay.drawing) >= MaxLayers) return;
        replay.Link(address, place_, replay.store.heads.layers);
        lyr_renumber(replay.drawing);
        unlinked_ = false;
    }

    void Remove(Replay& replay, lgl_addr address) override {
        Drawing& drawing = replay.drawing;
        if (!LayerInStore(drawing, address)) return;
        // The place is read again at each removal, since the neighbours may have changed since the
        // record was made. It must be read before the unlinking.
        place_ = replay.NeighboursOf(address);
        // With layers A, B, C in the chain, taking out B chooses A, and taking out A, which has no
        // previous neighbour, chooses B.
        const lgl_addr neighbour = replay.Find(place_.previous ? place_.previous : place_.next);
        if (!neighbour) return;  // a drawing keeps one layer
        // The current layer has to move on while this one is still linked; otherwise the drawing
        // would go on drawing on a layer outside its chain.
        if (drawing.Vars().layers.current == address) SetCurrentLayer(drawing, neighbour, ShowEverywhere);

        const bool wasLocked = DbUnlockLayer(drawing, address);
        // The layer's storage has to stay, because this record holds no image and Make links the
        // same layer again. The flag takes the result, so a layer that was not unlinked is not
        // linked a second time.
        unlinked_ = lyr_unlink(drawing, address, LayerStorage::Keep);
        if (wasLocked) DbLockLayer(drawing, address);
    }

    std::string name_;
    Neighbours place_;
    bool unlinked_ = edit_ == Edit::Delete;
};

// The settings of a layer whose changes are steps to undo.
struct TLyrData {
    explicit TLyrData(const TLayerRec& layer)
        : name(NameOf(layer)), on(layer.on), lock(layer.lock), colour(layer.colour), material(layer.material) {}

    // Sets these five fields and no others, so the layer's entity chain and entity count remain as
    // they are at the time of the replay.
    void RestoreInto(TLayerRec& layer) const {
        layer.name = std::string_view(name);
        layer.on = on;
        layer.lock = lock;
        layer.colour = colour;
        layer.material = material;
    }

    // MakeChangeLayer decides by this comparison, so a field of the layer that is missing from
    // this struct can change without a record. A field added here must be added to RestoreInto
    // too.
    bool operator==(const TLyrData&) const = default;

    std::string name;
    bool on;
    LayerLock lock;
    int colour;
    std::uint16_t material;  // its number
};

// Holds the settings before and after in full, so either direction can be applied without regard
// to what the layer has at that moment.
class TZKUndoRecChangeLayer final : public TZKUndoAddrRec {
public:
    TZKUndoRecChangeLayer(TrackedAddress layer, TLyrData before, TLyrData after, bool redrawOnSwitch)
        : TZKUndoAddrRec(layer),
          before_(std::move(before)),
          after_(std::move(after)),
          redraw_(redrawOnSwitch && before_.on != after_.on) {}

    void Apply(Replay& replay, Direction direction) override {
        // Read afresh rather than kept in the record, since entities may have come to the layer or
        // left it in the meantime.
        std::optional<TLayerRec> layer = DbGetLayer(replay.drawing, replay.Find(subject_));
        if (!layer) return;
        (direction == Direction::Redo ? after_ : before_).RestoreInto(*layer);
        DbPutLayerNoUndo(*layer);

        replay.Settle();
        if (redraw_ && Hooks().drawLayer) Hooks().drawLayer(*layer);
        TDrawingVars& vars = replay.drawing.Vars();
        if (layer->on && layer->addr == vars.layers.current) {
            // The colour that the current layer gets back is the one that what is drawn next takes.
            if (before_.colour != after_.colour) vars.style.colour = layer->colour;
            SetCurrentLayer(replay.drawing, layer->addr, ShowEverywhere);
        }
    }

    bool MayPrecedeAdditions() const override { return true; }

    // The first difference found gives the line: a change of both name and colour reads as a
    // change of name, and one of material alone falls through to the last line.
    std::string Describe() const override {
        if (before_.name != after_.name) {
            return fmt::format("Layer name changed from {} to {}", before_.name, after_.name);
        }
        if (before_.on != after_.on) return fmt::format("Layer {} turned {}", after_.name, after_.on ? "on" : "off");
        if (before_.lock != after_.lock) {
            return fmt::format("Layer {} group changed from {} to {}", after_.name, static_cast<int>(before_.lock),
                               static_cast<int>(after_.lock));
        }
        // A record is made only where one of the four differs; the last line names whatever else it might be.
        if (before_.colour != after_.colour) return "Changed Current Color";
        return "Unknown Layer Change";
    }

private:
    TLyrData before_;
    TLyrData after_;
    bool redraw_;
};

// The subject is the new layer, to which redo switches; undo switches to the old one. If the layer
// wanted cannot be found, the current one stays.
class TZKUndoRecLyrSetCurr final : public TZKUndoAddrRec {
public:
    TZKUndoRecLyrSetCurr(TrackedAddress oldLayer, TrackedAddress newLayer)
        : TZKUndoAddrRec(newLayer), oldLayer_(oldLayer) {}

    void Apply(Replay& replay, Direction direction) override {
        const lgl_addr layer = replay.Find(direction == Direction::Redo ? subject_ : oldLayer_);
        if (layer) SetCurrentLayer(replay.drawing, layer, ShowEverywhere);
    }

    bool MayPrecedeAdditions() const override { return true; }

    std::string Describe() const override { return "TZKUndoRecLyrSetCurr"; }

private:
    TrackedAddress oldLayer_;
};

class TZKUndoRecLayerArrange final : public TZKUndoRecBase {
public:
    // Tracked rather than plain addresses, so that Apply can ask where each layer is at the time
    // of the replay.
    TZKUndoRecLayerArrange(Replay& replay, const std::vector<lgl_addr>& before, const std::vector<lgl_addr>& after) {
        for (const lgl_addr layer : before) oldOrder_.push_back(replay.Track(layer));
        for (const lgl_addr layer : after) newOrder_.push_back(replay.Track(layer));
    }

    bool MayPrecedeAdditions() const override { return true; }

    void Apply(Replay& replay, Direction direction) override {
        std::vector<lgl_addr> order;
        for (const TrackedAddress layer : direction == Direction::Redo ? newOrder_ : oldOrder_) {
            order.push_back(replay.Find(layer));
        }
        // The order must name exactly the layers now in the chain. A recorded A, B, C passes
        // against C, A, B but not against A, B or A, B, C, D; then the chain is left untouched,
        // since rebuilding it would lose a layer or link one that is gone.
        if (!std::ranges::is_permutation(order, LayerOrder(replay.drawing))) return;

        // Empties the chain in the store and builds it up again through the reference, each layer
        // going after the last one linked.
        ChainEnds& chain = replay.store.heads.layers = {};
        for (const lgl_addr layer : order) LinkEntityAfter(replay.store, chain, chain.last, layer);
        lyr_renumber(replay.drawing);
    }

    std::string Describe() const override { return "Rearrange Layers"; }

private:
    std::vector<TrackedAddress> oldOrder_;
    std::vector<TrackedAddress> newOrder_;
};

}  // namespace

void TZKUndoBuf::MakeInitLayer(const TLayerRec& layer) {
    RecordAddDel(Edit::Add, layer.addr,
                 [&] { return std::make_unique<TZKUndoRecInitTermLayer>(*replay_, Edit::Add, layer); });
}

// Must be called before the layer's storage is freed, as the record copies it from the store.
void TZKUndoBuf::RecordTermLayer(const TLayerRec& layer) {
    RecordAddDel(Edit::Delete, layer.addr,
                 [&] { return std::make_unique<TZKUndoRecInitTermLayer>(*replay_, Edit::Delete, layer); });
}

void TZKUndoBuf::RecordAddLayerDB(const TLayerRec& layer) {
    if (Records(layer.drawing)) AddRecord(std::make_unique<TZKUndoRecAddDelLayerDB>(*replay_, Edit::Add, layer));
}

// The layer passed must still carry the neighbours it had in the chain, since they are the place
// to which undo returns it.
void TZKUndoBuf::RecordDelLayerDB(const TLayerRec& layer) {
    if (Records(layer.drawing)) AddRecord(std::make_unique<TZKUndoRecAddDelLayerDB>(*replay_, Edit::Delete, layer));
}

void TZKUndoBuf::MakeChangeLayer(const TLayerRec& layer) {
    if (!Records(layer.drawing)) return;
    // The settings before the change come from the store, so this must be called before the new
    // ones are written. With colour 1 stored and 3 passed a record is made; once 3 is stored, the
    // two are equal and nothing is recorded.
    const std::optional<TLayerRec> stored = DbGetLayer(drawing_, layer.addr);
    if (!stored || TLyrData(*stored) == TLyrData(layer)) return;
    AddRecord(std::make_unique<TZKUndoRecChangeLayer>(replay_->Track(layer.addr), TLyrData(*stored), TLyrData(layer),
                                                      drawing_.Vars().layers.redrawOnSwitch));
}

void TZKUndoBuf::RecordLyrSetCurr(lgl_addr oldLayer, lgl_addr newLayer) {
    if (!IsRecording() || oldLayer == newLayer) return;
    if (!DbGetLayer(drawing_, oldLayer) || !DbGetLayer(drawing_, newLayer)) return;
    AddRecord(std::make_unique<TZKUndoRecLyrSetCurr>(replay_->Track(oldLayer), replay_->Track(newLayer)));
}

void TZKUndoBuf::RecordLayerArrange(const std::vector<lgl_addr>& newOrder) {
    if (!IsRecording()) return;
    // The old order is read from the chain, so this too must come before the layers are
    // rearranged. An order that leaves out or repeats a layer is not recorded, as Apply could not
    // carry it out.
    const std::vector<lgl_addr> oldOrder = LayerOrder(drawing_);
    if (oldOrder == newOrder || !std::ranges::is_permutation(oldOrder, newOrder)) return;
    AddRecord(std::make_unique<TZKUndoRecLayerArrange>(*replay_, oldOrder, newOrder));
}

}  // namespace zk
