/*
 * Keeps one table that ties each on/off display setting to its menu key, its texts and a test for
 * the entities whose look depends on it. Callers read the rows through DisplaySwitches(), while
 * ToggleDisplaySwitch() finds a row by its member pointer, flips that setting in the current
 * drawing and has the entities that pass the row's test redrawn. A test that says yes too often
 * costs a needless redraw, but a wrong no would leave an outdated picture.
 */
#include "commands/settings/display/display_switches.h"
#include "text/messages.h"

#include <algorithm>
#include <stdexcept>

#include "base/text/lines.h"
#include "commands/settings/display/messages.h"
#include "display/redraw_affected.h"
#include "kernel/model/fills/fill.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

using enum EntityKind;

// These can hold entities of any kind and style.
bool IsContainer(const TEntityRec& ent) { return IsOneOf(ent.kind, SymbolRef, XRef) || IsObjectEntityKind(ent.kind); }

bool HasText(const TEntityRec& ent) { return IsContainer(ent) || IsTextKind(ent.kind) || ent.kind == Dimension; }
bool HasDimensions(const TEntityRec& ent) { return IsContainer(ent) || ent.kind == Dimension; }
bool HasHatching(const TEntityRec& ent) { return IsContainer(ent) || ent.hatched || ent.tag == HatchLineTag; }
// Line type 1 counts as plain here, so a line of that type is not redrawn.
bool HasLineType(const TEntityRec& ent) { return IsContainer(ent) || ent.lineType > 1; }
bool HasOvershoot(const TEntityRec& ent) { return IsContainer(ent) || (ent.kind == Line && ent.overshoot != 0); }
// Narrower than IsContainer: the object kinds are left out.
bool HasInsertionPoint(const TEntityRec& ent) { return IsOneOf(ent.kind, SymbolRef, XRef); }
bool HasAttributes(const TEntityRec& ent) { return IsContainer(ent) || ent.attributes.first; }
bool HasCentre(const TEntityRec& ent) { return IsContainer(ent) || IsOneOf(ent.kind, Arc, Circle, Ellipse, Polyline); }

// A dimension has two more weights of its own: one with weight 1 and dmtxtwt 2 still passes.
bool HasWeight(const TEntityRec& ent) {
    return IsContainer(ent) || ent.weight > 1 ||
           (ent.kind == Dimension && (ent.dim.dmtxtwt > 1 || ent.dim.dmticwt > 1));
}

// Give each setting one row only, since the lookup stops at the first match. The last field is
// filled only where a switch depends on another: dimension points need dimensions, and hatch
// overshoot needs hatches.
constexpr DisplaySwitch Switches[] = {
    {&DisplayVars::text, Key::F1, lbl::ShowText, msg::TextShown, msg::TextHidden, HasText},
    {&DisplayVars::dimensions, Key::F2, lbl::ShowDimensions, msg::DimensionsShown, msg::DimensionsHidden,
     HasDimensions},
    {&DisplayVars::hatches, Key::F3, lbl::ShowHatches, msg::HatchesShown, msg::HatchesHidden, HasHatching},
    {&DisplayVars::weights, Key::F4, lbl::ShowWeights, msg::WeightsShown, msg::WeightsHidden, HasWeight},
    {&DisplayVars::lineTypes, Key::F5, lbl::ShowLineTypes, msg::LineTypesShown, msg::LineTypesHidden, HasLineType},
    {&DisplayVars::overshoot, Key::F6, lbl::ShowOvershoot, msg::OvershootShown, msg::OvershootHidden, HasOvershoot},
    {&DisplayVars::insertionPoints, Key::F7, lbl::ShowInsertionPoints, msg::InsertionPointsShown,
     msg::InsertionPointsHidden, HasInsertionPoint},
    {&DisplayVars::attributes, Key::F8, lbl::ShowAttributes, msg::AttributesShown, msg::AttributesHidden,
     HasAttributes},
    {&DisplayVars::centreMarks, Key::F9, lbl::ShowCentreMarks, msg::CentreMarksShown, msg::CentreMarksHidden,
     HasCentre},
    {&DisplayVars::dimensionPoints, Key::F10, lbl::ShowDimensionPoints, msg::DimensionPointsShown,
     msg::DimensionPointsHidden, HasDimensions, &DisplayVars::dimensions},
    {&DisplayVars::hatchOvershoot, Key::ShiftF1, lbl::HatchOvershoot, msg::HatchOvershootOn, msg::HatchOvershootOff,
     HasHatching, &DisplayVars::hatches},
    {&DisplayVars::fills, Key::ShiftF7, lbl::ShowFills, msg::FillsShown, msg::FillsHidden, MayShowFill},
    {&DisplayVars::images, Key::ShiftF9, lbl::ShowImages, msg::ImagesShown, msg::ImagesHidden, MayShowFill},
};

}  // namespace

std::span<const DisplaySwitch> DisplaySwitches() { return Switches; }

void ToggleDisplaySwitch(bool DisplayVars::*setting) {
    const auto row = std::ranges::find(Switches, setting, &DisplaySwitch::setting);
    // Reached only when the caller passes a member that has no row, which is a programming error
    // and not a user's.
    if (row == std::end(Switches)) throw std::logic_error("That setting is no display switch.");

    // A reference, so that the lambda flips the drawing's own setting and the report below reads
    // the value after the flip.
    bool& on = CurrentDrawing().Vars().display.*setting;
    ChangeAndRedraw(row->affects, [&on] { on = !on; });
    Events().settingsChanged(CurrentDrawing());
    WrtReport(on ? row->nowOn : row->nowOff);
}

}  // namespace zk
