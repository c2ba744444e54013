// Copies one selection after another by a vector, and leads to the other ways of copying.
#include "base/text/lines.h"
#include "edit2d/drag_move.h"
#include "edit2d/edit_settings.h"
#include "edit2d/states.h"
#include "edit2d/vector_dialogue.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_number.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/copy_batch.h"
#include "kernel/model/layers/layers.h"

namespace zk {
namespace {

// Asks for a vector and then for selections, copying each by that vector. Prompt puts the vector
// dialogue first for as long as it is asking, so the menu keys can reopen it between selections.
// The arrays, dragging and copying to a layer are started as other states from either menu.
constexpr int CountDigits = 3;

Next StartDragCopy() { return Ask(StateId::MoveDrag, DragCopy); }

class CopyState final : public Command {
public:
    CopyState() { RecallCopyKeepsGroups(); }

private:
    Next Prompt() override {
        if (vector_.IsAsking()) return vector_.Ask(VectorKeys());
        return AskSelection(SelectionKeys(), msg::SelectToCopy, [this](const Selection& picked) { Copy(picked); });
    }

    void Copy(const Selection& selection) const {
        // The sources are gathered once, so each round copies the originals by n times the vector
        // and not the copies of the round before.
        const std::vector<lgl_addr> sources = SelectedAddresses(selection);
        // The count includes the original: with items_ at 4, three copies are made, at 1, 2 and 3
        // times the vector. With items_ at 1 there are none.
        const int copies = multiple_ ? items_ - 1 : 1;
        CopyBatch batch({.interruptible = true});
        for (int n = 1; n <= copies; ++n) {
            if (!batch.Copy(sources, Translation(vector_.Vector() * n))) break;
        }
        // Reached after an early break as well, so the batch is always finished and its count
        // reported.
        WrtCountMsg(batch.Finish());
    }

    Menu VectorKeys() {
        Menu menu = vector_.Keys(lbl::Copy);
        vector_.AddAlternative(menu, Key::F1, lbl::RectArray, StartArray(StateId::ArrayRectangular));
        vector_.AddAlternative(menu, Key::F2, lbl::CircArray, StartArray(StateId::ArrayCircular));
        if (!vector_.IsAtFirstPoint()) return menu;

        if (numlayer() > 1) vector_.AddAlternative(menu, Key::F4, lbl::CopyToLayer, [this] { return ToLayer(); });
        vector_.AddAlternative(menu, Key::F7, lbl::DragEntities, StartDragCopy);
        return menu;
    }

    Menu SelectionKeys() {
        const auto toggleMultiple = [this] { return ToggleMultiple(); };
        Menu menu(lbl::Copy);
        menu.Act(Key::F8, lbl::NewCopyDistance, [this] { vector_.Restart(); });
        menu.Act(Key::F9, lbl::InvertCopy, [this] { vector_.Reverse(); });
        if (numlayer() > 1) menu.Act(Key::ShiftF1, lbl::CopyToLayer, [this] { return ToLayer(); });
        menu.Act(Key::ShiftF3, lbl::MultipleCopy, toggleMultiple, SwitchLook(multiple_));
        menu.Act(Key::ShiftF4, lbl::RectArray, StartArray(StateId::ArrayRectangular));
        menu.Act(Key::ShiftF5, lbl::CircArray, StartArray(StateId::ArrayCircular));
        menu.Act(Key::ShiftF6, lbl::DragEntities, StartDragCopy);
        AddKeepGroupsKey(menu);
        return menu.Exit();
    }

    std::optional<Next> ToggleMultiple() {
        multiple_ = !multiple_;
        // Switching off needs no further question; switching on asks for the count, and an entry
        // below 1 is raised to 1.
        if (!multiple_) return std::nullopt;
        return AskInteger(msg::EnterCopyCount, items_, CountDigits, [this](int n) { items_ = std::max(n, 1); });
    }

    Action<> StartArray(StateId array) {
        // The vector dialogue starts afresh once the array command comes back.
        return [this, array] { return Ask(array, [this] { vector_.Restart(); }); };
    }

    Next ToLayer() {
        // The present vector goes along as the argument, and the callback closes the vector
        // dialogue.
        return Ask(StateId::CopyToLayer, ToLayerArgs{vector_.Vector()}, [this](ToLayerArgs&) { vector_.Finish(); });
    }

    VectorDialogue vector_{{msg::CopyFrom, msg::CopyTo, msg::CopyDistanceIs}, VectorDialogue::Rise::OfPoints};
    bool multiple_ = false;
    int items_ = 1;  // of a multiple copy; the selection itself is the first
};

}  // namespace

void RegisterCopy() { RegisterState<CopyState>(StateId::Copy); }

}  // namespace zk
