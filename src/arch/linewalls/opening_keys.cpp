#include "arch/linewalls/opening_keys.h"

#include "arch/commands/fence_trim.h"
#include "arch/walls/messages.h"
#include "base/text/lines.h"
#include "engine/command.h"
#include "engine/prompts/messages.h"
#include "kernel/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

void AddFenceTrimKey(Menu& menu, Key key) {
    menu.Act(key, lbl::FenceEraseTitle, []() -> std::optional<Next> {
        return Ask(StateId::FenceTrim, FenceTrimArgs{.eraseInside = true, .wallsToo = false});
    });
}

void AddPointMarksKey(Menu& menu, Key key) {
    TDrawingVars& vars = CurrentDrawing().Vars();
    menu.Act(
        key, lbl::PointMarks,
        [&vars] {
            vars.openings.markPoints = !vars.openings.markPoints;
            vars.input.markPoints = vars.openings.markPoints;
            wrterri(vars.openings.markPoints ? msg::PointMarksOn : msg::PointMarksOff);
        },
        SwitchLook(vars.openings.markPoints));
}

}  // namespace zk
