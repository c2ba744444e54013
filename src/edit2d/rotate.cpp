// Turns one selection after another about a centre, by a typed angle or by dragging.
#include "base/text/lines.h"
#include "edit2d/edit_settings.h"
#include "edit2d/gathered_selection.h"
#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/turning.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/ask_selection.h"

namespace zk {
namespace {

constexpr CopyRules RotatedCopies{.numberGroups = true};

const UnitFormats& Units() { return CurrentDrawing().Vars().units; }

// With dragging off, each selection is turned by the set angle as soon as it is taken. With
// dragging on, selections are gathered in held_, and two directions from the centre, From and To,
// then give the turn.
class RotateState final : public Command {
public:
    RotateState() {
        RecallAndCopy(andCopy_);
        RecallCopyKeepsGroups();
    }

private:
    enum class Step { Centre, Select, From, To };

    Next Prompt() override {
        // From and To need something held. Neither the exit key of the drag nor the finished turn
        // sets step_, so once held_ is empty this leads back to Select. It relies on From and To
        // standing after Select in the enum.
        if (step_ > Step::Select && held_.IsEmpty()) step_ = Step::Select;
        switch (step_) {
        case Step::Centre: return AskPoint(CentreKeys(), msg::RotateCentre, [this](Point p) { TakeCentre(p); });
        case Step::From: return AskStartDirection();
        case Step::To: return AskEndDirection();
        default: return AskSelection(SelectionKeys(), msg::SelectToRotate, [this](const Selection& s) { Take(s); });
        }
    }

    void TakeCentre(Point centre) {
        settings_.rotateCentre = centre;
        step_ = Step::Select;
        ShowAngle();
    }

    void Take(const Selection& selection) {
        if (dragging_) {
            // While Gather answers false the step stays at Select, so that the next selection can
            // join those held; the Begin key starts the drag by hand.
            if (held_.Gather(selection, multi_)) step_ = Step::From;
            return;
        }
        // Selections may have been gathered before dragging was switched off; they are dropped and
        // take no part in this turn.
        held_.Clear();
        // The angle is kept in the sense in which the user types it. Where the drawing measures
        // clockwise, a setting of 30 degrees is turned as -30.
        const double turn = Units().angle.clockwise ? -settings_.rotateAngle : settings_.rotateAngle;
        WrtCountMsg(TransformSelection(selection, Rotation(Centre(), turn), andCopy_, RotatedCopies));
    }

    Next AskStartDirection() {
        SetRubberLine(Centre());
        return AskPoint(DragKeys(), msg::RotateFrom, [this](Point p) {
            startDirection_ = angle(Centre(), p);
            step_ = Step::To;
        });
    }

    Next AskEndDirection() {
        held_.DragAround({.centre = Centre(), .baseAngle = startDirection_});
        return AskPoint(DragKeys(), held_.Count() > 1 ? msg::RotateManyTo : msg::RotateOneTo, [this](Point p) {
            // Only the difference of the two directions counts: from 30 to 75 degrees turns by 45.
            // Both are measured from the points themselves, so the clockwise setting needs no
            // correction here.
            held_.Transform(Rotation(Centre(), angle(Centre(), p) - startDirection_), andCopy_, RotatedCopies);
        });
    }

    Next AskNewAngle() {
        // A typed angle is used only with dragging off. The switch is shared, so it stays off the
        // next time the command starts.
        dragging_ = false;
        return AskTurn(msg::EnterRotateAngle, settings_.rotateAngle, [this](double turn) { SetAngle(turn); });
    }

    Menu CentreKeys() {
        // Goes through TakeCentre with the stored centre, so that the step and the report of the
        // angle follow as for a new point.
        const auto asBefore = [this] { TakeCentre(Centre()); };
        return Menu(lbl::Rotate).Act(Key::F1, lbl::LastCentre, asBefore).On(Key::F5, Next::Return).Exit();
    }

    Menu SelectionKeys() {
        Menu menu(lbl::Rotate);
        menu.Act(Key::F8, lbl::NewRotateAngle, [this] { return AskNewAngle(); });
        menu.Act(Key::F9, lbl::InvertRotation, [this] { SetAngle(-settings_.rotateAngle); });
        menu.Act(Key::F10, lbl::NewRotateCentre, [this] { step_ = Step::Centre; });
        menu.Toggle(Key::ShiftF1, lbl::KeepTextReadable, settings_.keepTextReadable, msg::KeepTextReadableOn,
                    msg::KeepTextReadableOff);
        menu.Toggle(Key::ShiftF2, lbl::AndCopy, andCopy_, msg::RotateCopiesOn, msg::RotateCopiesOff);
        menu.Toggle(Key::ShiftF3, lbl::DynamicRotate, dragging_, msg::DynamicRotateOn, msg::DynamicRotateOff);
        if (dragging_) menu.Act(Key::ShiftF4, lbl::DragLimit, AskDragLimit);
        // Offered only while nothing is held, so that the rule does not change halfway through a
        // gathering.
        if (dragging_ && held_.IsEmpty()) menu.Toggle(Key::ShiftF5, lbl::Multi, multi_, msg::MultiOn, msg::MultiOff);
        if (andCopy_) AddKeepGroupsKey(menu);
        if (!held_.IsEmpty()) {
            menu.Act(Key::ShiftF9, lbl::Begin, [this] {
                RecallMulti(multi_);
                step_ = Step::From;
            });
        }
        return menu.Exit();
    }

    Menu DragKeys() {
        return Menu(lbl::Rotate).Exit([this] { held_.Clear(); });
    }

    void SetAngle(double turn) {
        settings_.rotateAngle = turn;
        ShowAngle();
    }

    void ShowAngle() const { WrtReport(GetMsg(msg::RotateAngleIs) + cvangst(settings_.rotateAngle, Units())); }

    Point Centre() const { return settings_.rotateCentre; }

    EditVars& settings_ = EditSettings();
    // These two refer to the program's shared switches and outlast the command, while multi_
    // belongs to this run and starts off.
    bool& andCopy_ = TheEditSwitches().rotateCopies;
    bool& dragging_ = TheEditSwitches().rotateByDragging;
    bool multi_ = false;
    Step step_ = Step::Centre;
    GatheredSelection held_;
    double startDirection_ = 0;
};

}  // namespace

void RegisterRotate() { RegisterState<RotateState>(StateId::Rotate); }

}  // namespace zk
