// The record of the drawing's saved views, which are also the details of its sheets.
#include <algorithm>
#include <utility>
#include <vector>

#include "kernel/journal/journal.h"
#include "kernel/journal/records.h"
#include "kernel/journal/shapes.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/store/chain_range.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// The views are few and change together (a detail, its attributes, its neighbours' links, the count), so the record
// keeps the whole chain as it stood rather than the parts of one change.
class TZKUndoRecSavedViews final : public TZKUndoRecBase {
public:
    explicit TZKUndoRecSavedViews(Replay& replay) : other_(Take(replay, Taking::Copy)) {}

    // Undo and redo both exchange what the record holds with what the drawing holds.
    void Apply(Replay& replay, Direction direction) override {
        if (direction == applied_) return;
        State present = Take(replay, Taking::Remove);
        Put(replay, other_);
        other_ = std::move(present);
        applied_ = direction;
    }

    std::string Describe() const override { return "Change saved views"; }

private:
    struct Attribute {
        TrackedAddress subject;
        ChainImage image;
    };
    struct View {
        TrackedAddress subject;
        ChainImage image;  // with its list of layers
        std::vector<Attribute> attributes;
    };
    struct State {
        std::vector<View> views;
        int detailCount = 0;
    };

    enum class Taking : bool { Copy, Remove };

    static State Take(Replay& replay, Taking taking) {
        TDrawingStore& store = replay.store;
        TDrawingVars& vars = replay.drawing.Vars();
        State state{.detailCount = vars.plot.detailCount};
        ChainGuard guard(store);
        for (lgl_addr at = vars.views.saved.first; store.IsAllocated(at);) {
            guard.Visit(at);
            View view{replay.Track(at), ChainImage(store, at, SavedViewBlocks), {}};
            view.image.TakeAlong(store, SavedViewLayers.first);
            ChainGuard attributeGuard(store);
            for (lgl_addr attribute = SavedViewAttributes.Get(view.image).first; store.IsAllocated(attribute);) {
                attributeGuard.Visit(attribute);
                view.attributes.push_back({replay.Track(attribute), ChainImage(store, attribute)});
                attribute = view.attributes.back().image.Get(stored::Next);
            }
            at = view.image.Get(stored::Next);
            state.views.push_back(std::move(view));
        }
        if (taking == Taking::Remove) {
            for (const View& view : state.views) {
                for (const Attribute& attribute : view.attributes) {
                    replay.Free(replay.Find(attribute.subject), attribute.image);
                }
                replay.Free(replay.Find(view.subject), view.image);
            }
            vars.views.saved = {};
        }
        return state;
    }

    // Blocks that were taken meanwhile put a view or an attribute elsewhere, so every link is made anew.
    static void Put(Replay& replay, const State& state) {
        TDrawingStore& store = replay.store;
        ChainEnds chain;
        for (const View& view : state.views) {
            const lgl_addr at = replay.Recreate(view.subject, view.image);
            if (!at) continue;  // the store is full: the view is lost, its neighbours are not
            ChainEnds attributes;
            for (const Attribute& attribute : view.attributes) {
                const lgl_addr attributeAt = replay.Recreate(attribute.subject, attribute.image);
                if (attributeAt) LinkEntityAfter(store, attributes, attributes.last, attributeAt);
            }
            SavedViewAttributes.Set(store, at, attributes);
            RelinkLayerList(store, at);
            LinkEntityAfter(store, chain, chain.last, at);
        }
        TDrawingVars& vars = replay.drawing.Vars();
        vars.views.saved = chain;
        vars.plot.detailCount = state.detailCount;
    }

    static void RelinkLayerList(TDrawingStore& store, lgl_addr view) {
        ChainEnds layers{SavedViewLayers.first.Get(store, view), {}};
        ChainGuard guard(store);
        for (lgl_addr at = layers.first; store.IsAllocated(at); at = store.GetBlockPtr(at)->next) {
            guard.Visit(at);
            LayerListPrev.Set(store, at, layers.last);
            layers.last = at;
        }
        SavedViewLayers.Set(store, view, layers);
    }

    State other_;
    Direction applied_ = Direction::Redo;  // the record is made before the change that it undoes
};

}  // namespace

void TZKUndoBuf::MakeSavedViews() {
    if (!IsRecording()) return;
    if (!records_.empty()) {
        const int opening = *std::prev(std::ranges::upper_bound(stops_, current_));
        const bool inThisStep =
            savedViewsSerial_ > records_[opening].serial && savedViewsSerial_ <= records_[current_].serial;
        if (inThisStep) return;
    }
    AddRecord(std::make_unique<TZKUndoRecSavedViews>(*replay_));
    savedViewsSerial_ = lastSerial_;
}

}  // namespace zk
