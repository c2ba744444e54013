// Turns one selection after another about an axis through a centre, by the angle set for that axis.
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/view_plane.h"
#include "engine/selection/ask_selection.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/edit/centre3d.h"
#include "model3d/edit/messages.h"
#include "model3d/edit/register.h"

namespace zk {
namespace {

constexpr Msg AngleIs[] = {msg::AngleAboutXIs, msg::AngleAboutYIs, msg::AngleAboutZIs};

// Gives a reference into the drawing's settings, through which the prompt's handler writes the new
// angle. Any axis but 0 and 1 falls to z.
double& AngleAbout(Edit3dVars& vars, int axis) {
    if (axis == 0) return vars.rotateAngles.x;
    if (axis == 1) return vars.rotateAngles.y;
    return vars.rotateAngles.z;
}

class Rotate3dState final : public Command {
public:
    Rotate3dState() {
        RecallAndCopy(vars_.rotateCopies);
        RecallCopyKeepsGroups();
    }

private:
    Next Prompt() override {
        centre_.ShowValues([this] {
            // The stored axis serves as an index into AngleIs, so it is brought into range first:
            // 5 would count as 2, the z axis.
            const int axis = std::clamp(vars_.rotateAxis, 0, 2);
            WrtReport(GetMsg(AngleIs[axis]) + cvangst(AngleAbout(vars_, axis), CurrentDrawing().Vars().units));
        });
        // Once the centre is given, later prompts go straight to a selection, so that several can
        // be turned about one centre.
        if (!centre_.IsGiven()) return centre_.Ask(Keys());
        return AskSelection(Keys(), msg::SelectToRotate3d, [this](const Selection& selection) {
            Rotate(selection);
            centre_.KeepReport();
        });
    }

    void Rotate(const Selection& selection) const {
        const int axis = std::clamp(vars_.rotateAxis, 0, 2);
        double turn = AngleAbout(vars_, axis);
        // The sign changes here and not in the settings: where the drawing counts clockwise, a
        // stored 30 degrees turns by -30.
        if (CurrentDrawing().Vars().units.angle.clockwise) turn = -turn;
        // The rotation is built in the coordinates of the view in which the centre was given, then
        // carried over to the drawing.
        const Matrix m = InDrawing(setrot_about(centre_.Centre(), static_cast<Axis>(axis), turn), centre_.View());
        Edit3d edit{.matrices = {m}, .andCopy = vars_.rotateCopies};
        // A turn that leaves z alone can be left to RotateEntity, which works from a centre in
        // plan and an angle and needs no matrix.
        if (KeepsZAxis(m)) {
            const Point centre = AtZ(FromViewPlane(centre_.Centre()), 0);
            edit.plain = [centre, turn](TEntityRec& ent, const Matrix&) { RotateEntity(ent, centre, turn); };
        }
        ReportEdit3d(ApplyEditMatrix(selection, edit), msg::Rotated3dOne, msg::Rotated3dMany);
    }

    // Compares exactly, without a tolerance: a third row of 0 0 1 0 passes, while 0 0 0.9999 0
    // fails and edit.plain stays unset.
    static bool KeepsZAxis(const Matrix& m) {
        return m.cell[2][0] == 0 && m.cell[2][1] == 0 && m.cell[2][2] == 1 && m.cell[2][3] == 0;
    }

    Menu Keys() {
        Menu menu(lbl::Rotate);
        menu.Toggle(Key::F8, lbl::AndCopy3d, vars_.rotateCopies, msg::Rotate3dCopiesOn, msg::Rotate3dCopiesOff);
        centre_.AddKeys(menu);
        menu.Act(Key::ShiftF1, lbl::InvertRotation, [this] {
            // All three angles change sign, not just that of the chosen axis.
            vars_.rotateAngles = -vars_.rotateAngles;
            WrtReport(msg::AnglesInverted);
            centre_.KeepReport();
        });
        constexpr Key AxisKeys[] = {Key::ShiftF2, Key::ShiftF3, Key::ShiftF4};
        constexpr Label AxisLabels[] = {lbl::AboutX, lbl::AboutY, lbl::AboutZ};
        constexpr Key AngleKeys[] = {Key::ShiftF5, Key::ShiftF6, Key::ShiftF7};
        constexpr Label AngleLabels[] = {lbl::AngleX, lbl::AngleY, lbl::AngleZ};
        constexpr Msg AnglePrompts[] = {msg::EnterAngleAboutX, msg::EnterAngleAboutY, msg::EnterAngleAboutZ};
        for (int axis = 0; axis < 3; ++axis) {
            menu.Choice(AxisKeys[axis], AxisLabels[axis], vars_.rotateAxis, axis);
            menu.Act(AngleKeys[axis], AngleLabels[axis], [this, axis, prompt = AnglePrompts[axis]] {
                double& angle = AngleAbout(vars_, axis);
                // The inner handler may run after this one has returned; its reference stays good
                // because the angle lives in the drawing's settings.
                return AskAngle(prompt, angle, [&angle](double a) { angle = a; });
            });
        }
        if (vars_.rotateCopies) AddKeepGroupsKey(menu);
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        return centre_.Exit(menu);
    }

    // Bound before the constructor's body runs, which already passes rotateCopies on.
    Edit3dVars& vars_ = CurrentDrawing().Vars().edit3d;
    Centre3d centre_{{msg::Rotate3dCentre, msg::EnterRotateCentreZ, msg::CentreZIs}};
};

}  // namespace

void RegisterRotate3d() { RegisterState<Rotate3dState>(StateId::Rotate3d); }

}  // namespace zk
