/*
 * Asks for a reference point and, in some input styles, for a direction from it. Prompt runs for
 * both questions and tells them apart by whether reference_ is filled.
 */
#include "commands/quick/reference_point.h"

#include "commands/quick/messages.h"
#include "commands/settings/drawing/messages.h"
#include "dims/measures/messages.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/prompts/ask_point.h"
#include "geometry/angles.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

Next ReferencePointState::Prompt() {
    // Drops the override set up for the first question, so that it does not last into the second.
    marks_.reset();
    return reference_ ? AskDirection(*reference_) : AskReference();
}

// A point that is entered becomes the last point, which is all that it takes.
Next ReferencePointState::AskReference() {
    InputVars& input = CurrentDrawing().Vars().input;
    marks_.emplace(input.markPoints, input.markReferencePoints);
    const Menu menu =
        Menu(lbl::MeasureFrom)
            .Toggle(Key::F1, lbl::PointMarks, input.markReferencePoints, msg::PointMarksOn, msg::PointMarksOff)
            .Exit();
    return AskPoint(menu, msg::SelectPointToMeasureFrom, [this, &input](Point p) {
        reference_ = p;
        // A direction is needed only when distances are typed along one and the origin is not
        // fixed. Again leads back to Prompt, which now finds reference_ set.
        return !input.fixedOrigin && input.style == InputStyle::DirectionDistance ? Next::Again() : Next::Return();
    });
}

Next ReferencePointState::AskDirection(Point from) {
    SetRubberLine(from);
    return AskPoint(Menu(lbl::MeasureFrom).Exit(), msg::SelectDirection, [from](Point to) {
        // The direction is stored relative to the input angle: a line at 90 degrees with an input
        // angle of 30 gives 60.
        Cursor().direction = angle(from, to) - InputAngle(CurrentDrawing());
        // The second click has become the last point, so the reference point is put back.
        SetLastPoint(CurrentDrawing(), from);
        return Next::Return();
    });
}

}  // namespace zk
