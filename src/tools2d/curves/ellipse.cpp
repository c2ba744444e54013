// Ellipses, by two opposite corners of the box around them.
#include "base/text/lines.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/preview.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "geometry/angles.h"
#include "kernel/journal/journal.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/curves/messages.h"
#include "tools2d/curves/states.h"
#include "tools2d/new_figure.h"

namespace zk {
namespace {

// The sides of the box follow the arms of the cursor.
TEntityRec EllipseInBox(Point corner, Point opposite) {
    const ElevationVars& z = CurrentDrawing().Vars().z;
    const double rotation = CursorAngle(CurrentDrawing());
    // Turning the diagonal back by the cursor's angle makes its x and y the sides of the box, and
    // half of each side is a radius. With the cursor unturned, corners (0, 0) and (6, -4) give
    // half (3, -2), so the centre is (3, -2) and the radii are 3 and 2.
    const Point half = Turned(opposite - corner, -rotation) / 2;

    TEntityRec ent = InitEntity(EntityKind::Ellipse);
    ent.ellipse = {.centre = AtZ(pnt_mean(corner, opposite), 0),
                   .radii = {std::abs(half.x), std::abs(half.y)},
                   .rotation = rotation,
                   .baseZ = z.base,
                   .heightZ = z.height};
    return ent;
}

// Builds its picture with EllipseInBox, as the final figure does, so what follows the cursor is
// what a click adds.
class EllipseBoxDrag final : public Drag {
public:
    static constexpr DragMode EllipseBox{8};

    explicit EllipseBoxDrag(Point corner) : Drag(EllipseBox), corner_(corner) {}

    void Draw(Point cursor) const override {
        DrawPipe pipe = DragPipe(Mode());
        DrawPreview(pipe, EllipseInBox(corner_, cursor), Matrix{});
    }

private:
    Point corner_;
};

// An empty corner_ means that the first corner is still to be asked for; a filled one means that
// the box is half given.
class EllipseBoxState final : public Command {
    Next Prompt() override {
        if (!corner_)
            return AskPoint(
                Options().Exit(), msg::EllipseFirstCorner, [this](Point p) { corner_ = p; }, InPlan);

        FollowCursor();
        const auto add = [this](Point opposite) {
            const TEntityRec ellipse = EllipseInBox(*corner_, opposite);
            // A flat box is refused with corner_ kept, so only the second corner is asked for
            // again.
            if (ellipse.ellipse.radii.x < Fuzz || ellipse.ellipse.radii.y < Fuzz) return wrterri(msg::FlatEllipseBox);
            AddFigure(ellipse);
            // The command goes on after each ellipse, so the undo step is closed here, after the
            // add, to let ellipses be undone one at a time.
            GetUndoBuf().ForceStopPoint();
            corner_.reset();
        };
        // Exit at this point only drops the first corner and goes back to asking for it; Exit at
        // the first question leaves the tool.
        return AskPoint(Options().Exit([this] { corner_.reset(); }), msg::EllipseSecondCorner, add, InPlan);
    }

    void FollowCursor() const {
        Rubber().anchor = *corner_;
        if (dynamic_) return SetDrag<EllipseBoxDrag>(*corner_);
        SetDrag<GridBoxDrag>();
    }

    Menu Options() {
        return Menu(lbl::Ellipse).Toggle(Key::F1, lbl::Dynamic, dynamic_, msg::EllipseDragOn, msg::EllipseDragOff);
    }

    // Refers to the drawing's own variable, so the choice made with F1 outlasts this state.
    bool& dynamic_ = CurrentDrawing().Vars().curves.dynamic;
    std::optional<Point> corner_;
};

}  // namespace

void RegisterEllipse() { RegisterState<EllipseBoxState>(StateId::Ellipse); }

}  // namespace zk
