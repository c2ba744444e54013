/*
 * Asks for the kind of oblique view, its direction, angle and ratio, and builds the matrix that
 * shows it. The type, angle and ratio live in the drawing's variables, while the clicked direction
 * lives in the command and is lost when it ends. Changes made in the main menu go through Apply to
 * SetObliqueView, which switches the projection, computes the matrix and redraws. The slot flag
 * for Oblique is set until that has happened once, and the constructor relies on it.
 */
#include "view3d/views/oblique.h"

#include <cmath>

#include "base/text/lines.h"
#include "engine/cursor/figures.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/transforms.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/views/current_view.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/projection_slots.h"
#include "view3d/messages.h"
#include "view3d/navigation/view_command.h"
#include "view3d/views/named_views.h"

namespace zk {
namespace {

constexpr int ObliqueNameLength = 8;
constexpr double ArrowShare = 1.0 / 40;  // of the window's width, for the head of the direction's arrow

// The direction to look in: a line square to it through its start, across the whole window, and an arrow.
class ViewDirectionDrag final : public Drag {
public:
    static constexpr DragMode ViewDirection{30};

    explicit ViewDirectionDrag(Point from) : Drag(ViewDirection, Ortho::Yes), from_(from) {}

    void Draw(Point cursor) const override {
        // The height is dropped, so that the length and the unit vector are those seen in the
        // plane of the window.
        const Point along = AtZ(cursor - from_, 0);
        const double length = std::hypot(along.x, along.y);
        // With the cursor on the start there is no direction, and the division below would be by
        // zero.
        if (length <= Fuzz) return;
        const Point unit = along / length;
        // A quarter turn anticlockwise: (1, 0) becomes (0, 1).
        const Point square{-unit.y, unit.x, 0};
        const Box window = CurrentView(CurrentDrawing()).window;
        const Point size = window.Size();
        // The window's diagonal. From a start inside the window, a line this long to either side
        // reaches past the edges whatever its slope.
        const double reach = std::hypot(size.x, size.y);
        dragRubLine(from_ - square * reach, from_ + square * reach);
        // A window 80 wide gives a head 2 long, and 2 across, as half of it goes to either side of
        // the base.
        const double head = size.x * ArrowShare;
        const Point base = cursor - unit * head;
        dragRubLine(from_, base);
        dragRubLine(base + square * (head / 2), cursor);
        dragRubLine(base - square * (head / 2), cursor);
        dragRubLine(base + square * (head / 2), base - square * (head / 2));
    }

private:
    Point from_;
};

ObliqueVars& Settings() { return CurrentDrawing().Vars().oblique; }

class ObliqueState final : public ViewCommand {
public:
    // A drawing whose oblique was never set up gets a plan oblique at once, since that needs no
    // direction. SetObliqueView clears the flag, so a later run leaves the view alone until the
    // user chooses something.
    ObliqueState() {
        Drawing& drawing = CurrentDrawing();
        if (GetViewKindFlag(drawing.Vars().views, ProjectionKind::Oblique)) {
            Settings().type = ObliqueType::Plan;
            Apply();
        }
    }

    // Listeners hear of the change once, when the command ends, and not at each Apply in between.
    ~ObliqueState() override { Events().viewChanged(CurrentDrawing()); }

private:
    enum class Step { Menu, DirectionFrom, DirectionTo, Name };

    // The handlers just change step_; the question that follows from it is chosen here the next
    // time round.
    Next Prompt() override {
        wrtlvli(lbl::SetOblique);
        switch (step_) {
        // A click in the main menu means nothing, so its point is dropped.
        case Step::Menu: return AskPoint(Options(), msg::ChooseOblique, [](Point) {});
        case Step::DirectionFrom:
            wrtlvli(lbl::ElevationOblique);
            return AskPoint(DirectionKeys(), msg::ClickDirectionFrom, [this](Point p) {
                from_ = p;
                step_ = Step::DirectionTo;
            });
        case Step::DirectionTo:
            wrtlvli(lbl::ElevationOblique);
            if (CurrentDrawing().Vars().input.dynamicDrag) {
                SetDrag<ViewDirectionDrag>(from_);
            } else {
                SetRubberLine(from_);
            }
            return AskPoint(DirectionKeys(), msg::ClickDirectionTo, [this](Point p) { TakeDirection(p); });
        case Step::Name:
            return AskString(Menu(lbl::SetOblique).Back(step_, Step::Menu), msg::TypeViewName, {"", ObliqueNameLength},
                             [this](std::string name) {
                                 (void)SaveViewAs(CurrentDrawing(), name);
                                 // Also when the view could not be saved, as the result is
                                 // dropped.
                                 step_ = Step::Menu;
                             });
        }
        return Next::Return();
    }

    Menu Options() {
        const ObliqueVars& settings = Settings();
        const bool plan = settings.type == ObliqueType::Plan;
        Menu menu(lbl::SetOblique);
        menu.Act(
                Key::F1, lbl::PlanOblique, [this] { ToPlan(); }, SwitchLook(plan))
            .Act(
                Key::F2, lbl::ElevationOblique, [this] { ToElevation(); }, SwitchLook(!plan));
        // Before a direction has been clicked in this run, F2 asks for one itself, so the extra
        // key would add nothing.
        if (to_) menu.Act(Key::F4, lbl::NewDirection, [this] { step_ = Step::DirectionFrom; });
        return menu.Act(Key::F6, lbl::ObliqueAngle, [this] { return AskAngle(); })
            .Act(Key::F7, lbl::ObliqueRatio, [this] { return AskRatio(); })
            .Act(Key::ShiftF8, lbl::SaveViewKey, [this] { step_ = Step::Name; })
            .Start(Key::ShiftF9, lbl::ZoomWindow, StateId::WindowIn)
            .Otherwise([](Key) {})
            .Exit();
    }

    // The angle and the ratio typed here are stored without a redraw, since the direction is still
    // being clicked. They take effect at the next Apply, normally the one in TakeDirection.
    Menu DirectionKeys() {
        Menu menu(lbl::ElevationOblique);
        menu.Act(Key::ShiftF4, lbl::ObliqueAngle,
                 [] { return AskTurn(msg::TypeObliqueAngle, Settings().angle, Into(Settings().angle)); })
            .Act(Key::ShiftF5, lbl::ObliqueRatio,
                 [] {
                     return AskReal(msg::TypeObliqueRatio, Settings().ratio,
                                    [](double r) { Settings().ratio = r == 0 ? 1 : r; });
                 })
            .Otherwise([this](Key) { step_ = Step::Menu; });
        if (step_ == Step::DirectionTo) return menu.Back(step_, Step::DirectionFrom);
        return menu.Exit();
    }

    void ToPlan() {
        // Choosing the type that is already shown costs no redraw.
        if (Settings().type != ObliqueType::Elevation) return;
        Settings().type = ObliqueType::Plan;
        Apply();
    }

    void ToElevation() {
        // Without a direction the type stays as it is for now; TakeDirection sets it once both
        // points are known.
        if (!to_) {
            step_ = Step::DirectionFrom;
            return;
        }
        if (Settings().type == ObliqueType::Elevation) return;
        Settings().type = ObliqueType::Elevation;
        Apply();
    }

    void TakeDirection(Point to) {
        // Both sides are squared, which saves a root. When the points coincide step_ is left
        // alone, so the second point is asked for again.
        if (dist2sq(from_, to) <= Fuzz * Fuzz) return wrterri(msg::NoDirection);
        // Must come before Apply, which reads to_.
        to_ = to;
        Settings().type = ObliqueType::Elevation;
        Apply();
        step_ = Step::Menu;
    }

    Next AskAngle() {
        return AskTurn(msg::TypeObliqueAngle, Settings().angle, [this](double typed) {
            if (typed == Settings().angle) return;
            Settings().angle = typed;
            Apply();
        });
    }

    Next AskRatio() {
        return AskReal(msg::TypeObliqueRatio, Settings().ratio, [this](double typed) {
            if (typed == Settings().ratio) return;
            // A ratio of 0 is never stored: typing 0 while the ratio is 0.5 gives 1.
            Settings().ratio = typed == 0 ? 1 : typed;
            Apply();
        });
    }

    void Apply() const {
        const ObliqueVars& settings = Settings();
        SetObliqueView(CurrentDrawing(), settings.type, from_, to_.value_or(from_), settings.angle, settings.ratio);
    }

    Step step_ = Step::Menu;
    Point from_;
    std::optional<Point> to_;  // none until a direction is clicked in this run
};

}  // namespace

void SetObliqueView(Drawing& drawing, ObliqueType type, Point from, Point to, double angle, double ratio) {
    // Switched first, so that the record copied next is that of the oblique view. The redraw waits
    // for view_setcurr, when the matrix is ready.
    SetViewProjection(drawing, ProjectionKind::Oblique, Redraw::No);
    SavedViewRec view = view_getcurr(drawing);
    // The first time the plan's scale is taken over; afterwards the flag is clear and the oblique
    // keeps its own scale.
    if (GetViewKindFlag(drawing.Vars().views, ProjectionKind::Oblique)) CopyPlanViewScale(view);
    // Both cases below end up bringing their own middle point to this one, so the picture stays in
    // the window.
    const Point centre = CurrentView(drawing).window.Centre();
    Matrix matrix;
    switch (type) {
    case ObliqueType::Plan: {
        const Point middle = extents_dwg(drawing).Centre();
        matrix = setrot_about(middle, Axis::Z, angle);
        matrix = catobliq(matrix, HalfPi, ratio);
        // Moves in x and y alone, leaving heights as they are. A middle at (50, 20) and a window
        // centre at (10, 5) give a shift of (-40, -15, 0).
        matrix = cattran(matrix, -(AtZ(middle, 0) - AtZ(centre, 0)));
        break;
    }
    case ObliqueType::Elevation: {
        const ElevationVars& z = drawing.Vars().z;
        // The pivot lies above `from`, at the mean of the two heights: 0 and 10 give 5.
        const Point at{from.x, from.y, (z.base + z.height) / 2};
        matrix = settran(-at);
        // Turns the direction to point along +y. One that runs along +x has the angle 0 and is
        // turned by a quarter.
        matrix = catrotate(matrix, HalfPi - zk::angle(from, to), Axis::Z);
        // Tips the model so that its heights run up the screen and the direction of view runs into
        // it.
        matrix = catrotate(matrix, -HalfPi, Axis::X);
        matrix = cattran(matrix, at);
        matrix = cattran(matrix, -(AtZ(at, 0) - AtZ(centre, 0)));
        // Slants the depth last, when the model already stands upright in the window. An angle of
        // HalfPi gives a slant along 0.
        matrix = catobliq(matrix, angle - HalfPi, ratio);
        break;
    }
    }
    view.kind = ProjectionKind::Oblique;
    SetViewMatrix(view, matrix);
    // From now on ShowProjection shows the oblique directly instead of starting the command.
    SetViewKindFlag(drawing.Vars().views, ProjectionKind::Oblique, false);
    view_setcurr(view, Redraw::Yes);
    drawing.Vars().view.projection = ProjectionKind::Oblique;
}

void RegisterOblique() { RegisterState<ObliqueState>(StateId::SetOblique); }

}  // namespace zk
