/*
 * Cuts openings into walls of lines, one after another, from two clicks each. The first click is
 * kept while the second is asked for, then both go to the CutOpening service, and a message
 * follows if it made no cut. The service reads its options from the shared opening settings, which
 * this command overrides while it runs.
 */
#include "arch/linewalls/cut_wall_command.h"

#include "arch/linewalls/cut_opening.h"
#include "arch/linewalls/messages.h"
#include "arch/linewalls/opening_keys.h"
#include "arch/openings/messages.h"
#include "arch/openings/wall_layer.h"
#include "arch/walls/messages.h"
#include "base/scoped.h"
#include "base/text/lines.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

class CutWallCommand final : public Command {
    enum class Step { First, Second };

    Next Prompt() override {
        // A question about the wall layer goes before any click, whichever step is due.
        if (auto question = layers_.PendingQuestion()) return *std::move(question);
        ClearRubberBand();
        switch (step_) {
        case Step::First:
            return AskPoint(FirstKeys(), msg::CutOutFirstSide, [this](Point p) {
                first_ = p;
                (void)layers_.ReadyForPoint(CurrentDrawing());
                step_ = Step::Second;
            });
        case Step::Second:
            SetRubberLine(first_);
            return AskPoint(Menu(lbl::CutWall).Back(step_, Step::First), msg::CutOutSecondSide,
                            [this](Point p) { return Cut(p); });
        }
        return Next::Return();
    }

    Menu FirstKeys() {
        Menu menu(lbl::CutWall);
        layers_.AddKeys(menu, Key::F5, Key::F6);
        AddFenceTrimKey(menu, Key::ShiftF8);
        AddPointMarksKey(menu, Key::ShiftF9);
        return menu.Exit();
    }

    std::optional<Next> Cut(Point second) {
        // Reset before the service starts, so that the next prompt begins a new opening whether or
        // not this one was cut.
        step_ = Step::First;
        // The service splits the wall only while this is on; otherwise it would just add jambs.
        CurrentVars().openings.cutWall = true;
        // The second click also chooses the near face. `objects` stays off, so wall objects are
        // not considered.
        CutWallArgs cut{.point1 = first_, .point2 = second, .side = second, .ask = true};
        return Ask(StateId::CutOpening, cut, [](CutWallArgs& done) {
            if (!done.done) wrterri(msg::NoWallThere);
        });
    }

    // While the command runs the wall is always cut, and points are marked as the wall tools mark them.
    const Override<bool> cutWall_{CurrentVars().openings.cutWall, true};
    const Override<bool> markPoints_{CurrentVars().input.markPoints, CurrentVars().openings.markPoints};
    WallLayerChoice layers_;
    Step step_ = Step::First;
    Point first_;
};

}  // namespace

void RegisterCutWallCommand() { RegisterState<CutWallCommand>(StateId::CutWall); }

}  // namespace zk
