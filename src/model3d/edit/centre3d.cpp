/*
 * Keeps the centre of a 3D edit from one prompt to the next. A click sets the plan position at the
 * height already held, and typing a height changes z alone, so the two can be given in either
 * order. The view of the click is taken at that moment, and the centre counts as given only after
 * a click.
 */
#include "model3d/edit/centre3d.h"

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/units/distance_text.h"
#include "edit2d/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/edit/messages.h"

namespace zk {

Next Centre3d::Ask(const Menu& menu) {
    return AskPoint(menu, texts_.pick, [this](Point p) {
        centre_ = AtZ(p, centre_.z);
        view_ = CurrentPickedView();
        given_ = true;
    });
}

void Centre3d::AddKeys(Menu& menu) {
    if (given_) menu.Act(Key::F9, lbl::NewRotateCentre, [this] { given_ = false; });
    menu.Act(Key::F10, lbl::CentreZ, [this] { return AskZ(); });
}

// With a centre given, Exit only takes it back, so the command asks for a new one; without one it
// is the menu's plain Exit.
Menu& Centre3d::Exit(Menu& menu) {
    return given_ ? menu.Exit([this] { given_ = false; }) : menu.Exit();
}

// KeepReport silences one call: that call skips show but sets the flag again, so the next one
// shows the values.
void Centre3d::ShowValues(const std::function<void()>& show) {
    if (showValues_) show();
    showValues_ = true;
}

Next Centre3d::AskZ() {
    return AskDistance(texts_.enterZ, centre_.z, [this](double z) {
        centre_.z = z;
        WrtReport(GetMsg(texts_.zIs) + SignedDisText(z, CurrentDrawing().Vars().units.distance));
        KeepReport();
    });
}

}  // namespace zk
