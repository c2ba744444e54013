// Asks for a grid, and repeats one selection after another on it.
#include "edit2d/arrays.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/figure_drags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"

namespace zk {
namespace {

constexpr int CountDigits = 3;

// The plain way goes From, To, Columns, Rows, Select; F1 at the first step goes TurnedFrom,
// Direction, TurnedTo instead, and joins the other at Columns. Taking a selection leaves step_ at
// Select, so one grid serves selection after selection until F8 asks for a new one.
class ArrayRectState final : public Command {
    enum class Step { From, To, TurnedFrom, Direction, TurnedTo, Columns, Rows, Select };

    Next Prompt() override {
        switch (step_) {
        // An earlier turned grid may have left its angle, which AskSpacing would otherwise apply
        // to the plain one.
        case Step::From: array_.angle = 0; return AskBase(FirstKeys(), Step::To);
        case Step::To:
            Rubber().anchor = base_;
            SetDrag<AxisArrowsDrag>();
            return AskSpacing(msg::CopyTo);
        case Step::TurnedFrom: return AskBase(BackKey(), Step::Direction);
        case Step::Direction: return AskDirection();
        case Step::TurnedTo:
            Rubber().anchor = base_;
            SetDrag<TurnedAxesDrag>(base_, array_.angle);
            return AskSpacing(msg::ArrayTurnedTo);
        case Step::Columns: return AskCount(msg::EnterColumnCount, array_.columns, Step::Rows);
        case Step::Rows: return AskCount(msg::EnterRowCount, array_.rows, Step::Select);
        default:
            return AskSelection(SelectionKeys(), msg::SelectForRectArray,
                                [this](const Selection& selection) { MakeRectArray(array_, selection); });
        }
    }

    Next AskBase(const Menu& menu, Step next) {
        return AskPoint(menu, msg::ArrayFrom, [this, next](Point p) { base_ = p, step_ = next; });
    }

    Next AskDirection() {
        Rubber().anchor = base_;
        SetDrag<ArrowDrag>(Ortho::Yes);
        return AskPoint(BackKey(), msg::ArrayDirection, [this](Point p) {
            array_.angle = angle(base_, p);
            step_ = Step::TurnedTo;
        });
    }

    Next AskSpacing(Msg prompt) {
        return AskPoint(BackKey(), prompt, [this](Point p) {
            // Turned back by the grid's angle, so that the spacing is held along the grid's own
            // axes. With the grid at 90 degrees, a point 4 straight above the base gives (4, 0).
            array_.spacing = Turned(p - base_, -array_.angle);
            spacingGiven_ = true;
            step_ = Step::Columns;
        });
    }

    Next AskCount(Msg prompt, int& count, Step next) {
        // An answer of 0 becomes 1, so that the grid has at least one column and one row. The
        // reference is to a member of array_, and so still holds when the answer comes after this
        // method has returned.
        const auto take = [this, &count, next](int answer) { count = std::max(answer, 1), step_ = next; };
        return AskInteger(prompt, count, CountDigits, take, Sign::Dropped);
    }

    Menu FirstKeys() {
        Menu menu(lbl::RectArray);
        menu.Act(Key::F1, lbl::TurnedArray, [this] { step_ = Step::TurnedFrom; });
        // Before the first spacing is given there is no grid to go back to, so the menu offers the
        // exit instead.
        return spacingGiven_ ? menu.Back(step_, Step::Select) : menu.Exit();
    }

    // Goes back to the very first step, not to the one before, so the plain or turned choice is
    // made again.
    Menu BackKey() { return Menu(lbl::RectArray).Back(step_, Step::From); }

    Menu SelectionKeys() {
        const auto askRise = [](Msg prompt, double& rise) {
            // The inner function keeps a reference to the member of array_, not to a local,
            // because the key is pressed after SelectionKeys has returned.
            return [prompt, &rise] { return AskDistance(prompt, rise, Into(rise)); };
        };
        Menu menu(lbl::RectArray);
        menu.Act(Key::F8, lbl::NewArraySpacing, [this] { step_ = Step::From; });
        menu.Act(Key::F9, lbl::ColumnRise, askRise(msg::EnterColumnRise, array_.columnRise));
        menu.Act(Key::F10, lbl::RowRise, askRise(msg::EnterRowRise, array_.rowRise));
        menu.Toggle(Key::ShiftF2, lbl::ArrayProgress, EditSettings().showArrayProgress, msg::ArrayProgressOn,
                    msg::ArrayProgressOff);
        AddKeepGroupsKey(menu);
        return menu.Exit();
    }

    Step step_ = Step::From;
    bool spacingGiven_ = false;
    Point base_;
    RectArray array_;
};

}  // namespace

void RegisterRectArray() { RegisterState<ArrayRectState>(StateId::ArrayRectangular); }

}  // namespace zk
