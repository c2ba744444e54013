// The menu of the trim and wall-repair tools.
#include "arch/commands/fence_trim.h"
#include "arch/walls/messages.h"
#include "base/scoped.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/states.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/corners/messages.h"

namespace zk {
namespace {

// Builds the menu anew at each prompt and starts the chosen tool as a state of its own. The
// menuActive override is a member, so it holds for the life of this state, on the drawing that was
// current when the state was made.
class CleanupMenuState final : public Command {
    Next Prompt() override {
        // Read at each prompt, so a change of the setting shows the next time the menu appears.
        const bool linked = CurrentDrawing().Vars().walls.linkLines;
        Menu menu(lbl::Cleanup);
        // Fillet and chamfer are offered only while wall lines are not linked. The other tools
        // keep their keys either way.
        if (!linked) {
            menu.Start(Key::F1, lbl::Fillet, StateId::Fillet);
            menu.Start(Key::F2, lbl::Chamfer, StateId::Chamfer);
        }
        // The fence trim uses Act because it needs arguments: it keeps what lies inside the fence
        // and includes walls.
        menu.Start(Key::F4, lbl::OneLineTrim, StateId::OneLineTrim)
            .Start(Key::F5, lbl::TwoLineTrim, StateId::TwoLineTrim)
            .Start(Key::F7, lbl::Weld, StateId::WeldLine)
            .Act(Key::F8, lbl::FenceTrimTitle,
                 [] { return Ask(StateId::FenceTrim, FenceTrimArgs{.eraseInside = false, .wallsToo = true}); })
            .Start(Key::F10, lbl::TIntersection, StateId::TIntersection)
            .Start(Key::ShiftF1, lbl::LIntersection, StateId::LIntersection)
            .Start(Key::ShiftF2, lbl::XIntersection, StateId::XIntersection)
            .Start(Key::ShiftF5, lbl::FreeTrim, StateId::FreeTrim);
        if (linked) menu.Act(Key::ShiftF3, lbl::LinkedWallTool, [] { NotAvailable(LblGetText(lbl::LinkedWallTool)); });
        return AskKey(menu.Exit(), msg::ChooseCleanupTool);
    }

    // Stored with the drawing while the menu runs.
    const Override<bool> active_{CurrentDrawing().Vars().cleanup.menuActive, true};
};

}  // namespace

void RegisterCleanupMenu() { RegisterState<CleanupMenuState>(StateId::Cleanup); }

}  // namespace zk
