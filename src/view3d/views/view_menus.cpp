// The menus of the projections, the elevations and the clip cube.
#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "kernel/model/views/current_view.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "view3d/messages.h"
#include "view3d/navigation/view_command.h"
#include "view3d/views/projection_commands.h"
#include "view3d/views/view_states.h"

namespace zk {
namespace {

// The switch looks are worked out while the menu is being built, so each call of Prompt marks the
// projection that is current at that moment.
class ViewerState final : public ViewCommand {
    Next Prompt() override {
        Menu menu(lbl::ViewsMenu);
        const auto add = [&menu](Key key, Label label, ProjectionKind kind) {
            // Takes kind by copy, because the parameter is gone once add returns, while the menu
            // keeps the action.
            const auto show = [kind] { return ShowProjection(CurrentDrawing(), kind); };
            menu.Act(key, label, show, SwitchLook(CurrentDrawing().Vars().view.projection == kind));
        };
        add(Key::F1, lbl::PlanView, ProjectionKind::Plan);
        add(Key::F2, lbl::ParallelView, ProjectionKind::Parallel);
        add(Key::F3, lbl::PerspectiveView, ProjectionKind::Perspective);
        add(Key::F4, lbl::ObliqueView, ProjectionKind::Oblique);
        menu.Act(Key::F5, lbl::IsometricView, [] { SetIsometricView(CurrentDrawing()); })
            .Start(Key::F6, lbl::Elevations, StateId::Elevation)
            .Start(Key::F8, lbl::GotoView, StateId::GotoView3d)
            .Start(Key::F9, lbl::ClipCubeMenu, StateId::ClipCube)
            .Start(Key::F10, lbl::ZoomWindow, StateId::WindowIn)
            .Exit();
        return AskKey(menu, msg::ChooseProjection);
    }
};

class ElevationState final : public ViewCommand {
    Next Prompt() override {
        // A maker of actions: each call returns a lambda with its own copy of the side, ready to
        // run when its key is pressed.
        const auto from = [](ProjectionKind side) { return [side] { ShowElevation(CurrentDrawing(), side); }; };
        return AskKey(Menu(lbl::Elevations)
                          .Act(Key::F1, lbl::FrontElevation, from(ProjectionKind::Front))
                          .Act(Key::F2, lbl::BackElevation, from(ProjectionKind::Back))
                          .Act(Key::F3, lbl::LeftElevation, from(ProjectionKind::Left))
                          .Act(Key::F4, lbl::RightElevation, from(ProjectionKind::Right))
                          .Exit(),
                      msg::ChooseElevation);
    }
};

// Goes by step_: F1 leads from the options to the first corner, that to the second, and Define
// back to the options. The cube itself is not kept here but read from the current view whenever it
// is needed.
class ClipCubeState final : public ViewCommand {
    enum class Step { Menu, FirstCorner, SecondCorner };

    Next Prompt() override {
        const Menu back = Menu(lbl::ClipCubeMenu).Back(step_, Step::Menu);
        switch (step_) {
        case Step::Menu: break;
        case Step::FirstCorner:
            // Storing the corner also moves the step on, so the next Prompt asks for the opposite
            // one.
            return AskPoint(
                back, msg::ClipFirstCorner, [this](Point p) { corner_ = p, step_ = Step::SecondCorner; }, InPlan);
        case Step::SecondCorner:
            // The box on the cursor starts from the stored corner, so it has to be set before the
            // question is put.
            SetRubberBox(corner_);
            return AskPoint(
                back, msg::ClipSecondCorner, [this](Point p) { Define(p); }, InPlan);
        }
        return AskKey(Options(), msg::ChooseClipOption);
    }

    Menu Options() {
        const ClipCube cube = Cube();
        const auto flipCube = [on = cube.on] { SwitchClipCube(CurrentDrawing(), !on); };
        // Writes back the copy taken when the menu was built, with only ignoresZ reversed.
        const auto flipHeights = [cube] { Set({cube.on, !cube.ignoresZ, cube.box}); };
        return Menu(lbl::ClipCubeMenu)
            .Act(Key::F1, lbl::NewClipCube, [this] { step_ = Step::FirstCorner; })
            .Act(Key::F2, lbl::ClipOn, flipCube, SwitchLook(cube.on))
            .Act(Key::F4, lbl::ClipBottom, [] { return AskLimit(msg::ClipBottom, &Box::min); })
            .Act(Key::F5, lbl::ClipTop, [] { return AskLimit(msg::ClipTop, &Box::max); })
            .Act(Key::F6, lbl::ClipAnyHeight, flipHeights, SwitchLook(cube.ignoresZ))
            .Act(Key::F8, lbl::ClipOutline, FlipOutline, SwitchLook(ClipSwitch(ClipSetting::Display)))
            .Exit();
    }

    // The first cube reaches from the current base to the current height; later ones keep the heights of the last.
    void Define(Point opposite) {
        const ClipCube old = Cube();
        const ElevationVars& z = CurrentDrawing().Vars().z;
        // A box without height counts as no cube yet. With base 0 and height 96, the first cube
        // runs from 0 to 96; if the base is then set to 12, the next cube still runs from 0 to 96.
        const bool first = old.box.Size().z == 0;
        const auto box = box_normalize(AtZ(corner_, first ? z.base : old.box.min.z),
                                       AtZ(opposite, first ? z.height : old.box.max.z));
        // The old cube stays, and so does step_, which leaves the second corner to be given again
        // from the same first one.
        if (!box) return wrterri(msg::ClipCubeFlat);
        // A new cube is switched on at once, whatever the old one was, but keeps its choice about
        // heights.
        Set({true, old.ignoresZ, *box});
        step_ = Step::Menu;
    }

    // The member pointer picks the bottom or the top corner, of which only z is offered and
    // changed.
    static Next AskLimit(Msg prompt, Point Box::*corner) {
        return AskDistance(prompt, (Cube().box.*corner).z, [corner](double z) {
            ClipCube cube = Cube();
            (cube.box.*corner).z = z;
            // Around puts the corners in order again: a bottom of 10 typed under a top of 5 gives
            // a cube from 5 to 10.
            Set({cube.on, cube.ignoresZ, Box::Around({cube.box.min, cube.box.max})});
        });
    }

    static void FlipOutline() {
        // A reference to the setting itself, so the flip must come before the save, which is told
        // only which setting to write.
        bool& shown = ClipSwitch(ClipSetting::Display);
        shown = !shown;
        SaveClipSetting(ClipSetting::Display);
        Events().pictureOutdated(CurrentDrawing());
    }

    static ClipCube Cube() { return CurrentView(CurrentDrawing()).clip; }

    static void Set(const ClipCube& cube) {
        // The cube is stored before the event goes out, so that a listener that redraws finds the
        // new one.
        SetClipCube(CurrentDrawing(), cube);
        Events().pictureOutdated(CurrentDrawing());
    }

    Step step_ = Step::Menu;
    // Has a meaning only in Step::SecondCorner; Define takes its x and y and replaces its z.
    Point corner_;
};

}  // namespace

// The Viewer menu starts two of these states by their ids, Elevation and ClipCube.
void RegisterViewMenus() {
    RegisterState<ViewerState>(StateId::Viewer);
    RegisterState<ElevationState>(StateId::Elevation);
    RegisterState<ClipCubeState>(StateId::ClipCube);
}

}  // namespace zk
