// Moves one selection after another by a vector, and leads to the other ways of moving.
#include "base/text/lines.h"
#include "edit2d/draw_order.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "edit2d/vector_dialogue.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/copy_batch.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"

namespace zk {
namespace {

// The rows of a menu depend on where the vector questions stand, so Prompt builds the menu afresh
// from VectorKeys or SelectionKeys whenever it asks. The vector outlives a selection: it serves
// one after another until F8 restarts it or F9 turns it round.
class MoveState final : public Command {
public:
    MoveState() {
        RecallAndCopy(andCopy_);
        RecallCopyKeepsGroups();
    }

private:
    // The order matters: an open draw-order dialogue is asked first, then the vector. A selection
    // is asked for only when neither has a question left, so TransformSelection gets a finished
    // vector.
    Next Prompt() override {
        if (order_.IsOpen()) return order_.Ask();
        if (vector_.IsAsking()) return vector_.Ask(VectorKeys());
        return AskSelection(SelectionKeys(), msg::SelectToMove, [this](const Selection& selection) {
            StopGroupAllLayers();
            WrtCountMsg(TransformSelection(selection, Translation(vector_.Vector()), andCopy_));
        });
    }

    Menu VectorKeys() {
        Menu menu = vector_.Keys(lbl::Move);
        vector_.AddAlternative(menu, Key::F1, lbl::DragEntities, [this] { return StartDragging(); });
        AddRiseKey(menu, Key::F3);
        // Once there is a vector, leaving the questions finishes them with that one instead of
        // falling back on the default exit.
        if (vector_.HasVector()) {
            menu.Exit([this] { vector_.Finish(); });
        } else {
            AddLayerKey(menu, Key::F4);
        }
        if (!vector_.IsAtFirstPoint()) return menu;

        for (const DrawOrderEdit& edit : DrawOrderEdits()) {
            // The action keeps edit by reference, so the list that DrawOrderEdits gives must
            // outlive the menu.
            vector_.AddAlternative(menu, edit.key, edit.label, [this, &edit] { order_.Open(edit); });
        }
        return menu;
    }

    Menu SelectionKeys() {
        Menu menu(lbl::Move);
        menu.Act(Key::F8, lbl::NewMoveDistance, [this] { vector_.Restart(); });
        menu.Act(Key::F9, lbl::InvertMove, [this] { vector_.Reverse(); });
        AddLayerKey(menu, Key::ShiftF1);
        menu.Toggle(Key::ShiftF2, lbl::AndCopy, andCopy_, msg::MoveCopiesOn, msg::MoveCopiesOff);
        AddRiseKey(menu, Key::ShiftF3);
        menu.Act(Key::ShiftF5, lbl::DragEntities, [this] { return StartDragging(); });
        if (andCopy_) AddKeepGroupsKey(menu);
        return menu.Exit();
    }

    void AddLayerKey(Menu& menu, Key key) {
        // With fewer than two layers there is no other layer to move to. The vector is read when
        // the key is pressed, not when the menu is built.
        if (numlayer() < 2) return;
        menu.Act(key, lbl::MoveToLayer, [this] {
            return Ask(StateId::MoveToLayer, ToLayerArgs{vector_.Vector()}, [this](ToLayerArgs&) { vector_.Finish(); });
        });
    }

    // One key does both jobs: while a typed rise is in force it drops it, otherwise it asks for
    // one.
    void AddRiseKey(Menu& menu, Key key) {
        const auto drop = [this] { vector_.DropRise(); };
        const auto ask = [this] { return AskRise(); };
        const bool on = vector_.HasTypedRise();
        menu.Act(key, lbl::MoveZ, on ? Action<>(drop) : Action<>(ask), SwitchLook(on));
    }

    // Typed in place of the first point, it makes a move straight up or down.
    Next AskRise() {
        return AskDistance(msg::EnterMoveZ, vector_.Vector().z, [this](double z) {
            vector_.TypeRise(z);
            if (vector_.IsAtFirstPoint()) vector_.Finish();
        });
    }

    Next StartDragging() {
        vector_.Restart();
        return Next::Start(StateId::MoveDrag);
    }

    // A reference to the shared switch, so the toggle changes the setting itself and not a copy in
    // this state.
    bool& andCopy_ = TheEditSwitches().moveCopies;
    VectorDialogue vector_{{msg::MoveFrom, msg::MoveTo, msg::MoveDistanceIs}, VectorDialogue::Rise::None};
    DrawOrderDialogue order_;
};

}  // namespace

void RegisterMove() { RegisterState<MoveState>(StateId::Move); }

}  // namespace zk
