// Copies one selection after another by an offset in space, once or as an array of rows, columns and levels.
#include "base/text/lines.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/ask_selection.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "model3d/edit/messages.h"
#include "model3d/edit/offset3d.h"
#include "model3d/edit/register.h"

namespace zk {

namespace {

// Three counts of up to 9999 multiply to nearly 10^12, beyond 32 bits, which is why Apply numbers
// the copies with 64.
constexpr int CountDigits = 4;

// Goes from the offset, through the three counts if an array is wanted, to the selection. It then
// stays at Select, so further selections are copied by the same offset until Restart.
class Copy3dState final : public Command {
public:
    Copy3dState() { RecallCopyKeepsGroups(); }

private:
    enum class Step { Offset, CountX, CountY, CountZ, Select };

    Next Prompt() override {
        if (step_ == Step::Offset && offset_.IsAsking()) {
            return offset_.Ask(Keys(), array_ ? Offset3d::Band::Box : Offset3d::Band::Line);
        }
        // The offset can be completed by clicks or by keys, so the move onward is made here, once
        // Offset3d has stopped asking, rather than in each of those handlers.
        if (step_ == Step::Offset) step_ = array_ ? Step::CountX : Step::Select;
        switch (step_) {
        // Offset has been replaced by the line above when control gets here; it is listed to keep
        // the switch complete.
        case Step::Offset:
        case Step::Select: break;
        case Step::CountX: return AskCount(msg::EnterCountX, countX_, Step::CountY);
        case Step::CountY: return AskCount(msg::EnterCountY, countY_, Step::CountZ);
        case Step::CountZ: return AskCount(msg::EnterCountZ, countZ_, Step::Select);
        }
        return AskSelection(Keys(), msg::SelectToCopy3d, [this](const Selection& selection) { Apply(selection); });
    }

    // The count is captured by reference and written when the answer comes, after this function
    // has returned, so it has to be a member and not a local. A typed 0 or negative number becomes
    // 1, the original's position alone.
    Next AskCount(Msg prompt, int& count, Step next) {
        return AskInteger(prompt, count, CountDigits, [this, &count, next](int n) {
            count = std::max(n, 1);
            step_ = next;
        });
    }

    void Apply(const Selection& selection) const {
        const ArrayCopies copies{offset_.Offset(), countX_, countY_, countZ_};
        const Edit3d edit{.matrices = array_ ? EditMatrices(copies.Count(),
                                                            [this, copies](std::uint64_t copy) {
                                                                return offset_.Translation(copies.Offset(copy));
                                                            })
                                             : EditMatrices(offset_.Translation()),
                          .plain = MoveByMatrix,
                          .andCopy = true};
        const Edit3dOutcome outcome = ApplyEditMatrix(selection, edit);
        // An array that failed to add copies shows the error in place of the usual count.
        if (array_ && outcome.copyFailed) {
            wrterri(msg::AddFailed);
        } else {
            ReportEdit3d(outcome, msg::Copied3dOne, msg::Copied3dMany);
        }
    }

    Menu Keys() {
        // These flags decide which keys apply at this step: Z keys need an offset in plan,
        // reversing needs a finished offset, and the array and 3D points can be chosen only before
        // the first point.
        const bool asking = step_ == Step::Offset;
        const bool atFirst = asking && offset_.IsAtFirstPoint();
        const bool flat = !offset_.Uses3dPoints();
        Menu menu(array_ ? lbl::RectArray : lbl::Copy);
        KeyRow(menu, Key::F8, lbl::OffsetZ, flat, [this] { return AskZ(); });
        KeyRow(menu, Key::F9, lbl::NewStretchVector, !atFirst, [this] { Restart(); });
        KeyRow(menu, Key::F10, lbl::InvertOffset, !asking, [this] {
            offset_.Reverse();
            WrtReport(msg::OffsetReversed);
        });
        KeyRow(menu, Key::ShiftF1, lbl::OffsetZOnly, asking && flat, [this] {
            offset_.ZOnly();
            WrtReport(msg::CopyAlongZOnly);
        });
        KeyRow(menu, Key::ShiftF2, lbl::LastDistance, asking, [this] { offset_.TakeLast(); });
        // No key turns the array off again; it holds until the command ends, and Restart leaves it
        // on.
        KeyRow(menu, Key::ShiftF3, lbl::RectArray, atFirst && !array_, [this] { array_ = true; });
        if (numlayer() > 1) menu.Act(Key::ShiftF4, lbl::CopyToLayer, [this] { return ToLayer(); });
        KeyRow(
            menu, Key::ShiftF6, lbl::Points3d, atFirst, [this] { offset_.Toggle3dPoints(); },
            SwitchLook(offset_.Uses3dPoints()));
        menu.Act(Key::ShiftF7, lbl::HalveOffset, [this] { offset_.Halve(); });
        AddKeepGroupsKey(menu);
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        // Past the first point, Exit goes back to asking for the offset; only at the first point
        // is it the menu's plain Exit.
        return atFirst ? menu.Exit() : menu.Exit([this] { Restart(); });
    }

    // Both parts are reset together, since Prompt asks for an offset only when the step and
    // Offset3d agree. The counts stay and are proposed for the next array.
    void Restart() {
        offset_.Restart();
        step_ = Step::Offset;
    }

    Next AskZ() {
        return AskDistance(msg::EnterOffsetZ, offset_.Offset().z, [this](double z) { offset_.TypeZ(z); });
    }

    Next ToLayer() {
        // While the offset is still being asked for, the part given so far is passed on;
        // afterwards it is the offset as InDrawing gives it. The answer starts the command over.
        const Point by = step_ == Step::Offset ? offset_.Offset() : offset_.InDrawing();
        return Ask(StateId::CopyToLayer, ToLayerArgs{by}, [this](ToLayerArgs&) { Restart(); });
    }

    Step step_ = Step::Offset;
    Offset3d offset_{{msg::Copy3dFrom, msg::Copy3dTo, msg::Copied3dBy}};
    bool array_ = false;
    int countX_ = 1;  // of the positions along x, counting the original's own
    int countY_ = 1;
    int countZ_ = 1;
};

}  // namespace

void RegisterCopy3d() { RegisterState<Copy3dState>(StateId::Copy3d); }

}  // namespace zk
