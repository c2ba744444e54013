/*
 * Gets a displacement from two points or from the last one used, scaled by 1, 0.5 or 2. Both ways
 * meet in Take, which stores the vector as the last move, reports it and ends the asking. The rise
 * mode decides what becomes of z on the way.
 */
#include "edit2d/vector_dialogue.h"

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/rubber_band.h"
#include "engine/prompts/ask_point.h"
#include "geometry/angles.h"
#include "text/messages.h"

namespace zk {

Menu VectorDialogue::Keys(Label title) {
    Menu menu(title);
    if (step_ == Step::To) return menu.Back(step_, Step::From);

    menu.Act(Key::F5, lbl::LastDistance, [this] { TakeLast(1); });
    menu.Act(Key::F8, lbl::HalfDistance, [this] { TakeLast(0.5); });
    menu.Act(Key::F9, lbl::DoubleDistance, [this] { TakeLast(2); });
    // With a vector already given, going back ends the asking and keeps that vector.
    return given_ ? menu.Back(step_, Step::Done) : menu.Exit();
}

void VectorDialogue::AddAlternative(Menu& menu, Key key, Label label, Action<> action) const {
    if (given_) {
        menu.On(key, std::move(action));
    } else {
        menu.Act(key, label, std::move(action));
    }
}

Next VectorDialogue::Ask(const Menu& menu) {
    if (step_ == Step::From) return AskPoint(menu, texts_.from, [this](Point p) { from_ = p, step_ = Step::To; });

    Rubber().anchor = from_;
    SetDrag<ArrowDrag>(Ortho::Yes);
    return AskPoint(menu, texts_.to, [this](Point p) { TakePoints(p); });
}

void VectorDialogue::Reverse() {
    // Both are set together, so the next "last distance" is the reversed one.
    EditSettings().lastMove = by_ = -by_;
    Announce();
}

void VectorDialogue::TypeRise(double z) {
    rise_ = Rise::Typed;
    by_.z = z;
}

void VectorDialogue::DropRise() {
    rise_ = Rise::None;
    by_.z = 0;
}

// With a typed rise of 3, going from (0, 0, 1) to (4, 2, 9) gives (4, 2, 3); with OfPoints it
// gives (4, 2, 8).
void VectorDialogue::TakePoints(Point to) { Take(rise_ == Rise::OfPoints ? to - from_ : AtZ(to - from_, by_.z)); }

void VectorDialogue::TakeLast(double factor) {
    const Point by = EditSettings().lastMove * factor;
    // Half of a last move (6, 0, 4) is (3, 0, 2), or (3, 0, 0) without a rise.
    Take(rise_ == Rise::None ? AtZ(by, 0) : by);
}

void VectorDialogue::Take(Point by) {
    EditSettings().lastMove = by_ = by;
    given_ = true;
    Announce();
    Finish();
}

void ReportVector(Msg lead, Point by) {
    const UnitFormats& units = CurrentDrawing().Vars().units;
    // The length is measured in x and y alone: (3, 4, 12) is reported as 5, with the 12 given
    // separately as the rise.
    WrtReport(GetMsg(lead) + cvdisst(std::hypot(by.x, by.y), units.distance) +                   //
              GetMsg(msg::WithAngle) + FormatAngle(vec_angle(by), AngleKind::Absolute, units) +  //
              GetMsg(msg::WithRise) + SignedDisText(by.z, units.distance) + GetMsg(msg::FullStop));
}

}  // namespace zk
