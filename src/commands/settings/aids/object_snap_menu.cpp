// The menu that chooses the points to which the cursor snaps.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "commands/root/messages.h"
#include "commands/settings/aids/messages.h"
#include "commands/settings/drawing/messages.h"
#include "commands/settings/states.h"
#include "display/redraw_affected.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/snaps/messages.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Ties a key and its label to one flag of SnapVars, so that toggling, reporting and clearing need
// no code for each mode.
struct SnapSwitch {
    Key key;
    Label label;
    bool SnapVars::*on;
};

// Menu handlers keep references to these rows, so the table must live as long as the program. A
// new row is picked up by both MainKeys and SwitchAllOff.
constexpr SnapSwitch Modes[] = {
    {Key::F1, lbl::SnapNearest, &SnapVars::nearest},
    {Key::F2, lbl::SnapEndPoint, &SnapVars::endPoint},
    {Key::F3, lbl::SnapMidPoint, &SnapVars::midPoint},
    {Key::F4, lbl::SnapDivisions, &SnapVars::divisionPoints},
    {Key::F5, lbl::SnapCentre, &SnapVars::centre},
    {Key::F6, lbl::SnapQuadrant, &SnapVars::quadrant},
    {Key::F7, lbl::SnapIntersection, &SnapVars::intersection},
    {Key::F8, lbl::SnapPerpendicular, &SnapVars::perpendicular},
    {Key::F9, lbl::SnapTangent, &SnapVars::tangent},
    {Key::F10, lbl::SnapExtension, &SnapVars::extension},
};
// Kept out of Modes because it stands on the fast page, where F3 does not clash with the mid
// point's F3.
constexpr SnapSwitch Quick{Key::F3, lbl::SnapQuick, &SnapVars::quick};

// Looks the drawing up on each call, so a handler works on the drawing that is current when it
// runs.
SnapVars& Snaps() { return CurrentDrawing().Vars().snap; }

// Reads the flag as it is now, so it must be called after the change.
void Report(const SnapSwitch& mode) {
    const std::string outcome = GetMsg(Snaps().*mode.on ? msg::SnapModeOn : msg::SnapModeOff);
    WrtReport(fmt::format("\"{}\"{}", TrimRight(LblGetText(mode.label)), outcome));
}

std::optional<Next> Toggle(const SnapSwitch& mode) {
    Snaps().*mode.on = !(Snaps().*mode.on);
    // Most modes are done once they are reported. Only switching the divisions on goes further, to
    // ask for their number, and then the report waits until that number is stored.
    if (mode.on != &SnapVars::divisionPoints || !Snaps().divisionPoints) return Report(mode), std::nullopt;
    // The lambda runs after Toggle has returned. Its reference stays good because mode is a row
    // with static storage, not a local copy.
    const auto store = [&mode](int divisions) {
        Snaps().divisions = divisions;
        Report(mode);
    };
    return AskInteger(msg::SnapDivisionsPrompt, Snaps().divisions, 3, store, Sign::Dropped);
}

Menu& AddMode(Menu& keys, const SnapSwitch& mode) {
    return keys.Act(
        mode.key, mode.label, [&mode] { return Toggle(mode); }, SwitchLook(Snaps().*mode.on));
}

void SwitchAllOff() {
    SnapVars& snap = Snaps();
    for (const SnapSwitch& mode : Modes) snap.*mode.on = false;
    // These flags are not in Modes and have to be cleared by name. The numbers, such as the
    // divisions and the offset distance, are kept for the next time.
    snap.bisector = snap.quick = snap.offsetPoints = false;
}

Next AskOffset() { return AskDistance(msg::SnapOffsetPrompt, Snaps().offset, Into(Snaps().offset)); }

std::optional<Next> ToggleOffsetPoints() {
    ToggleWithMsg(Snaps().offsetPoints, msg::SnapOffsetOn, msg::SnapOffsetOff);
    // Tested after the toggle, so the distance is asked for only when the points have just been
    // switched on. At a distance of zero they would fall on the snap points themselves; std::abs
    // lets a negative distance count as set.
    if (Snaps().offsetPoints && std::abs(Snaps().offset) < Fuzz) return AskOffset();
    return std::nullopt;
}

Next AskAperture() {
    int& aperture = CurrentDrawing().Vars().selection.aperture;
    // Keeps the aperture at one pixel or more: 0 and -5 both become 1.
    return AskInteger(msg::AperturePrompt, aperture, 3, [&aperture](int pixels) { aperture = std::max(pixels, 1); });
}

// Snaps find hatch lines in the display list, so they are drawn into it the first time that they are wanted.
void ToggleHatchLines() {
    SnapVars& snap = Snaps();
    const auto toggle = [&snap] {
        ToggleWithMsg(snap.construction, msg::SnapToHatchLinesOn, msg::SnapToHatchLinesOff);
    };
    // A plain flip is enough when switching off, or when the lines are already in the display
    // list.
    if (snap.construction || snap.constructionDrawn) return toggle();
    const auto isHatchLine = [&snap](const TEntityRec& ent) {
        // The filter also records whether it met a hatch line; the |= keeps that true when other
        // entities follow. In a drawing without any, the mark stays false, so the next switching
        // on looks again.
        snap.constructionDrawn |= ent.tag == HatchLineTag;
        return ent.tag == HatchLineTag;
    };
    ChangeAndRedraw(isHatchLine, toggle);
}

// Two pages share one prompt text, and step_ tells which page Prompt builds. The menu is built
// anew each time, so its switches show the flags as they then are.
class ObjectSnapSettingsState final : public Command {
    enum class Step { Main, Fast };

    Next Prompt() override { return AskKey(step_ == Step::Main ? MainKeys() : FastKeys(), msg::ChooseSnaps); }

    Menu MainKeys() {
        SnapVars& snap = Snaps();
        Menu keys(lbl::ObjectSnap);
        for (const SnapSwitch& mode : Modes) AddMode(keys, mode);
        return keys.Act(Key::ShiftF1, lbl::SnapOffsetPoints, ToggleOffsetPoints, SwitchLook(snap.offsetPoints))
            .Act(Key::ShiftF2, lbl::SnapNone, SwitchAllOff)
            .Toggle(Key::ShiftF3, lbl::SnapToHatch, snap.hatch, msg::SnapToHatchOn, msg::SnapToHatchOff)
            .Act(Key::ShiftF4, lbl::Aperture, AskAperture)
            .Act(Key::ShiftF5, lbl::SnapOffset, AskOffset)
            .Act(Key::ShiftF6, lbl::FastSnaps, [this] { step_ = Step::Fast; })
            .Toggle(Key::ShiftF7, lbl::SnapAllLayers, snap.allLayers, msg::SnapOnAllLayers, msg::SnapOnCurrentLayer)
            .Act(Key::ShiftF8, lbl::SnapToHatchLines, ToggleHatchLines, SwitchLook(snap.construction))
            .Toggle(Key::ShiftF9, lbl::SnapInsideView, snap.insideView)
            .Exit();
    }

    Menu FastKeys() {
        SnapVars& snap = Snaps();
        Menu keys(lbl::FastSnaps);
        // Quick goes through AddMode for its quoted report, while the other two switches bring a
        // full sentence for each position.
        return AddMode(keys, Quick)
            .Toggle(Key::F1, lbl::SnapInsertionOnly, snap.insertionOnly, msg::SnapToInsertionOnly,
                    msg::SnapInsideSymbols)
            .Toggle(Key::F2, lbl::SnapControlPoints, snap.controlPoints, msg::SnapToControlPoints,
                    msg::SnapToSurfacePoints)
            .Back(step_, Step::Main);
    }

    Step step_ = Step::Main;
};

}  // namespace

void RegisterObjectSnapMenu() { RegisterState<ObjectSnapSettingsState>(StateId::ObjectSnap); }

}  // namespace zk
