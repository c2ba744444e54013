#include "arch/linewalls/opening_keys.h"

#include "arch/linewalls/messages.h"
#include "base/text/lines.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/messages.h"
#include "kernel/drawing.h"
#include "kernel/messages.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

void AddFenceTrimKey(Menu& menu, Key key) {
    menu.Act(key, lbl::FenceTrim, []() -> std::optional<Next> {
        if (!HasState(StateId::FenceTrim)) {
            NotAvailable("Fence trim");
            return std::nullopt;
        }
        return Next::Start(StateId::FenceTrim);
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
