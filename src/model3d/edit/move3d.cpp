// Moves one selection after another by an offset in space, or copies it there.
#include "base/text/lines.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/ask_selection.h"
#include "kernel/model/layers/layers.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/edit/messages.h"
#include "model3d/edit/offset3d.h"
#include "model3d/edit/register.h"

namespace zk {
namespace {

// Has two phases, told apart by offset_.IsAsking(): first the offset is gathered, then selections
// are moved by it. Offset3d holds the offset and its state, so the keys here change it through its
// methods.
class Move3dState final : public Command {
public:
    Move3dState() {
        RecallAndCopy(andCopy_);
        RecallCopyKeepsGroups();
    }

private:
    Next Prompt() override {
        if (offset_.IsAsking()) return offset_.Ask(Keys());
        return AskSelection(Keys(), msg::SelectToMove3d, [this](const Selection& selection) { Apply(selection); });
    }

    // Asks for the translation anew at each selection, so reversing or halving the offset between
    // two selections affects the second. As the matrix is a pure translation, MoveByMatrix loses
    // nothing for the plain kinds.
    void Apply(const Selection& selection) const {
        const Edit3d edit{.matrices = {offset_.Translation()}, .plain = MoveByMatrix, .andCopy = andCopy_};
        ReportEdit3d(ApplyEditMatrix(selection, edit), msg::Moved3dOne, msg::Moved3dMany);
    }

    Menu Keys() {
        // These three conditions decide the rows below: atFirst holds before the first point,
        // selecting once the offset is complete, and flat while points are not given in space.
        const bool atFirst = offset_.IsAsking() && offset_.IsAtFirstPoint();
        const bool selecting = !offset_.IsAsking();
        const bool flat = !offset_.Uses3dPoints();
        Menu menu(lbl::Move);
        menu.Toggle(Key::F8, lbl::AndCopy3d, andCopy_, msg::Move3dCopiesOn, msg::Move3dCopiesOff);
        KeyRow(menu, Key::F9, lbl::OffsetZ, flat, [this] { return AskZ(); });
        KeyRow(menu, Key::F10, lbl::NewStretchVector, !atFirst, [this] { offset_.Restart(); });
        KeyRow(menu, Key::ShiftF1, lbl::InvertOffset, selecting, [this] {
            offset_.Reverse();
            WrtReport(msg::OffsetReversed);
        });
        KeyRow(menu, Key::ShiftF2, lbl::OffsetZOnly, !selecting && flat, [this] {
            offset_.ZOnly();
            WrtReport(msg::MoveAlongZOnly);
        });
        KeyRow(menu, Key::ShiftF3, lbl::LastDistance, !selecting, [this] { offset_.TakeLast(); });
        // With a single layer there is no other to move to, so the key is left out.
        if (numlayer() > 1) menu.Act(Key::ShiftF4, lbl::MoveToLayer, [this] { return ToLayer(); });
        KeyRow(
            menu, Key::ShiftF6, lbl::Points3d, atFirst, [this] { offset_.Toggle3dPoints(); },
            SwitchLook(offset_.Uses3dPoints()));
        menu.Act(Key::ShiftF7, lbl::HalveOffset, [this] { offset_.Halve(); });
        // Present just while copying is on; turning the switch off drops it when the menu is next
        // built.
        if (andCopy_) AddKeepGroupsKey(menu);
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        // Past the first point, the exit key is given a restart of the offset.
        return atFirst ? menu.Exit() : menu.Exit([this] { offset_.Restart(); });
    }

    // Starts from the present z of the offset, and TypeZ receives the answer.
    Next AskZ() {
        return AskDistance(msg::EnterOffsetZ, offset_.Offset().z, [this](double z) { offset_.TypeZ(z); });
    }

    // While the offset is still being asked for, it is passed on as it stands; once complete, it
    // is passed as InDrawing gives it. When the other state returns, the offset starts afresh.
    Next ToLayer() {
        const Point by = offset_.IsAsking() ? offset_.Offset() : offset_.InDrawing();
        return Ask(StateId::MoveToLayer, ToLayerArgs{by}, [this](ToLayerArgs&) { offset_.Restart(); });
    }

    // Bound before the constructor body, which recalls the switch through it.
    bool& andCopy_ = CurrentDrawing().Vars().edit3d.moveCopies;
    Offset3d offset_{{msg::Move3dFrom, msg::Move3dTo, msg::Moved3dBy}};
};

}  // namespace

void RegisterMove3d() { RegisterState<Move3dState>(StateId::Move3d); }

}  // namespace zk
