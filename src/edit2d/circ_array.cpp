// Asks for a circle, and repeats one selection after another around it.
#include "edit2d/arrays.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"

namespace zk {
namespace {

constexpr int CountDigits = 2;

// Each answer is stored in array_ and moves step_ on, and Prompt picks the next question from
// step_. Because array_ lives as long as the command, its values serve every later selection and
// are offered again when a question is repeated.
class ArrayCircState final : public Command {
    enum class Step { Centre, Reference, Angle, Count, Select };

    Next Prompt() override {
        switch (step_) {
        case Step::Centre: return AskPoint(PointKeys(), msg::ArrayCentre, Store(array_.centre, Step::Reference));
        case Step::Reference:
            SetRubberLine(array_.centre);
            return AskPoint(PointKeys(), msg::ArrayReference, Store(array_.reference, Step::Angle));
        case Step::Angle: return AskTurn(msg::EnterAngleStep, array_.angleStep, Store(array_.angleStep, Step::Count));
        case Step::Count:
            return AskInteger(msg::EnterItemCount, array_.items, CountDigits, Store(array_.items, Step::Select),
                              Sign::Dropped);
        default:
            // Set once the selection is reached and never cleared. From then on a new centre, for
            // instance, leads straight back to the selection instead of to the reference point.
            complete_ = true;
            // step_ stays at Select, so the next prompt asks for another selection with the same
            // circle.
            return AskSelection(SelectionKeys(), msg::SelectForCircArray,
                                [this](const Selection& selection) { MakeCircArray(array_, selection); });
        }
    }

    // The first time through, one question leads to the next. Later each is asked on its own.
    template <class T>
    Action<T> Store(T& field, Step next) {
        // Holds the field by reference, so it may be given only fields that outlive the question,
        // such as the members of array_.
        return [this, &field, next](T answer) {
            field = answer;
            step_ = complete_ ? Step::Select : next;
        };
    }

    Menu PointKeys() {
        Menu menu(lbl::CircArray);
        // During the first round there is no selection to go back to, so the key leaves the
        // command.
        return complete_ ? menu.Back(step_, Step::Select) : menu.Exit();
    }

    Menu SelectionKeys() {
        const auto goTo = [this](Step step) { return [this, step] { step_ = step; }; };
        // The rise is no step of its own: it is asked from the key and stored directly, and step_
        // remains at Select. The first round therefore never asks for it.
        const auto askRise = [this] { return AskDistance(msg::EnterItemRise, array_.rise, Into(array_.rise)); };
        Menu menu(lbl::CircArray);
        menu.Act(Key::F8, lbl::NewArrayCentre, goTo(Step::Centre))
            .Act(Key::F9, lbl::NewArrayReference, goTo(Step::Reference))
            .Act(Key::F10, lbl::AngleStep, goTo(Step::Angle))
            .Act(Key::ShiftF1, lbl::ItemCount, goTo(Step::Count))
            .Act(Key::ShiftF2, lbl::ItemRise, askRise)
            .Toggle(Key::ShiftF3, lbl::TurnItems, array_.turnItems, msg::TurnItemsOn, msg::TurnItemsOff);
        AddKeepGroupsKey(menu);
        return menu.Exit();
    }

    Step step_ = Step::Centre;
    bool complete_ = false;
    CircArray array_;
};

}  // namespace

void RegisterCircArray() { RegisterState<ArrayCircState>(StateId::ArrayCircular); }

}  // namespace zk
