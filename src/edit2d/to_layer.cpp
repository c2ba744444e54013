// Moves or copies one selection after another to a chosen layer, and by a vector.
#include "base/text/lines.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "edit2d/vector_dialogue.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/rubber_band.h"
#include "engine/layers/ask_layer.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/copy_batch.h"
#include "engine/selection/editing.h"
#include "geometry/matrix.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/views/view.h"

namespace zk {
namespace {

// Changes the entities in place, one at a time through Modify. One that Modify turns down is
// skipped: it gets no group number and isn't counted, and the walk goes on with the next.
int MoveToLayer(const Selection& selection, lgl_addr layer, Point by) {
    const int colour = GetLayerChecked(CurrentDrawing(), layer).colour;
    const auto change = [&](TEntityRec& ent) {
        MoveEntity(ent, by);
        ent.layer = layer;
        // The colour of the target layer was read once before the walk, and is put on the entity
        // only while the setting asks for it; otherwise the entity keeps its own.
        if (EditSettings().takeLayerColour) ent.colour = colour;
    };

    StopGroupAllLayers();
    int count = 0;
    // Lives outside the walk, so that the entities of one call share it when their group numbers
    // are assigned.
    int lastGroupNumber = 0;
    ForEachSelected(selection, [&](const TEntityRec& source) {
        // Asked before the change, while the entity still stands as it was; the mark is set again
        // below, after the group number.
        const bool endsGroup = DbIsGroupEnd(CurrentDrawing(), source.addr);
        if (!Modify(source.addr, change)) return;
        // Fetched again because the change was made through Modify: source is the entity as the
        // walk handed it over, moved is the one on the new layer.
        TEntityRec moved = GetEntityOrFail(source.addr);
        AssignGroupNumberOnCopy(source, moved, lastGroupNumber);
        if (endsGroup) SetEntGroupEnd(moved);
        ++count;
    });
    return count;
}

// Leaves the selected entities as they are and changes the copies. Unlike the move, it doesn't
// look at takeLayerColour.
int CopyToLayer(const Selection& selection, lgl_addr layer, Point by) {
    const auto change = [&](TEntityRec& copy) {
        MoveEntity(copy, by);
        copy.layer = layer;
    };
    // A failure stops the batch and the user may interrupt it, so the count from Finish can be
    // smaller than the selection.
    CopyBatch batch({.groups = CopyRules::Groups::Merged,
                     .numberGroups = true,
                     .joinAutoSet = false,
                     .onFailure = CopyRules::OnFailure::Stop,
                     .interruptible = true});
    batch.Copy(SelectedAddresses(selection), change);
    return batch.Finish();
}

// What differs between moving and copying. The state below is written once and takes one of these
// as its template argument.
struct Transfer {
    int (*apply)(const Selection&, lgl_addr layer, Point by);
    Msg layerPurpose, lockedLayer;
    Msg selectionPurpose;
    VectorDialogue::Texts vector;
};

// A template can refer to this object because a constant at namespace scope has static storage.
constexpr Transfer Moving{MoveToLayer,
                          msg::LayerToMoveTo,
                          msg::CannotMoveToLocked,
                          msg::SelectToMoveToLayer,
                          {msg::MoveToLayerFrom, msg::MoveToLayerTo, msg::MoveDistanceIs}};
// The last three messages fill VectorDialogue::Texts by position: from, to, report.
constexpr Transfer Copying{CopyToLayer,
                           msg::LayerToCopyTo,
                           msg::CannotCopyToLocked,
                           msg::SelectToCopyToLayer,
                           {msg::ArrayFrom, msg::CopyToLayerTo, msg::CopyDistanceIs}};

// Goes from Layer to Select and stays there, asking for one selection after another with the same
// layer and vector. From and To are a side trip for a new vector that ends in Select again.
template <const Transfer& transfer>
class ToLayerState final : public Command {
public:
    // The vector comes with the arguments, so there is one to apply before the user has given any
    // points.
    explicit ToLayerState(const ToLayerArgs& args) : by_(args.by) {}

private:
    enum class Step { Layer, Select, From, To };

    Next Prompt() override {
        wrtlvli(lbl::CopyToLayer);
        switch (step_) {
        case Step::Layer: return AskTarget();
        case Step::Select: return AskEntities();
        case Step::From: return AskFrom();
        default: return AskTo();
        }
    }

    Next AskTarget() {
        const auto take = [this](lgl_addr layer) { layer_ = layer, ShowVectorAndSelect(); };
        const auto back = [this] { step_ = Step::Select; };
        // Going back depends on whether a layer was chosen before. At the first question it ends
        // the command; later it returns to Select with the earlier layer still in force.
        return AskLayer(place_, transfer.layerPurpose, take, layer_ ? Action<>(back) : Action<>(Next::Return),
                        {LayerCondition::Unlocked, transfer.lockedLayer});
    }

    Next AskEntities() {
        Menu menu = LastVectorKey();
        menu.Act(Key::F9, lbl::NewLayerDistance, [this] { step_ = Step::From; });
        menu.Act(Key::F10, lbl::NewTargetLayer, [this] { step_ = Step::Layer; });
        // Built anew at each prompt, so the text names the new layer as soon as F10 has changed
        // it.
        const std::string purpose =
            GetMsg(transfer.selectionPurpose) + GetMsg(msg::ToLayerNamed) + GetLayerNameAt(CurrentDrawing(), layer_);
        // Apply leaves step_ alone, which is why the next prompt asks for another selection.
        return AskSelection(menu.Exit(), purpose, [this](const Selection& selection) { Apply(selection); });
    }

    Next AskFrom() {
        const auto take = [this](Point p) { from_ = p, step_ = Step::To; };
        return AskPoint(LastVectorKey().Back(step_, Step::Select), transfer.vector.from, take);
    }

    Next AskTo() {
        Rubber().anchor = from_;
        SetDrag<ArrowDrag>(Ortho::Yes);
        return AskPoint(LastVectorKey().Back(step_, Step::From), transfer.vector.to, [this](Point p) {
            // Stored as the last move first and then taken from there, so that two points and F8
            // go through the same view transformation. From (10, 5) to (40, 25) stores (30, 20).
            EditSettings().lastMove = p - from_;
            TakeLastVector();
        });
    }

    Menu LastVectorKey() {
        return Menu().Act(Key::F8, lbl::LastDistance, [this] { TakeLastVector(); });
    }

    // The user gave it as the view showed it.
    void TakeLastVector() {
        const View view = CurrentView(CurrentDrawing());
        by_ = EditSettings().lastMove;
        // Only by_ is transformed; lastMove stays as the view showed it. Used again in another
        // view, the same last move is therefore turned by that view's matrix.
        if (IsParallelViewKind(view.projection)) by_ = TransformVector(by_, view.matrices.inverse);
        ShowVectorAndSelect();
    }

    // Where a chosen layer and a new vector both end: the vector is reported, then entities are
    // asked for.
    void ShowVectorAndSelect() {
        ReportVector(transfer.vector.report, by_);
        step_ = Step::Select;
    }

    // Since the layer was chosen, an undo may have locked it or taken it away.
    void Apply(const Selection& selection) const {
        Drawing& drawing = CurrentDrawing();
        // The store is asked first, so that MayChangeLayer gets a layer that still exists. A layer
        // that is gone reports a count of 0.
        if (!LayerInStore(drawing, layer_)) return WrtCountMsg(0);
        if (MayChangeLayer(drawing, layer_)) WrtCountMsg(transfer.apply(selection, layer_, by_));
    }

    Step step_ = Step::Layer;
    LayerMenuPlace place_;
    lgl_addr layer_;
    Point from_, by_;
};

}  // namespace

void RegisterToLayer() {
    RegisterState<ToLayerState<Moving>, ToLayerArgs>(StateId::MoveToLayer);
    RegisterState<ToLayerState<Copying>, ToLayerArgs>(StateId::CopyToLayer);
}

}  // namespace zk
