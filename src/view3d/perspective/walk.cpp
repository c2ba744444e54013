/*
 * Moves the eye and the target in the drawing's PerspectiveVars by the amounts in WalkVars, and
 * runs the two interactive commands built on that. The movement functions change coordinates
 * alone, so a caller follows them with SetPerspFromEyeTarget to make the view agree, as Walk and
 * the menu actions of WalkState do. SetPlaneView and ResetPlanView work on the current view
 * instead: they take a copy of its record, change the kind and the matrices, and put it back with
 * view_setcurr. PlaneSnapState gathers three points for the first and offers the second on a key.
 */
#include "view3d/perspective/walk.h"

#include <cmath>

#include "base/text/lines.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "engine/cursor/feedback.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/model/point3d.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/plane.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/model/views/current_view.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/projection_slots.h"
#include "view3d/messages.h"
#include "view3d/navigation/view_command.h"
#include "view3d/perspective/messages.h"
#include "view3d/perspective/perspective.h"
#include "view3d/views/named_views.h"

namespace zk {
namespace {

// The gap in plan that WalkState opens when eye and target stand on one spot, where there is no
// direction to look in.
constexpr double EyeSetBack = 100;

Point PlanVector(Point p) { return AtZ(p, 0); }

}  // namespace

// Dividing the step by the plan distance scales the line of sight to one step. With the eye at (0,
// 0), the target at (30, 40) and a step of 10, the distance is 50, the factor 0.2 and the move (6,
// 8).
void WalkForward(PerspectiveVars& perspective, const WalkVars& walk, bool forward) {
    const double apart = distance2(perspective.eye, perspective.target);
    // An eye straight above or below the target has no plan direction, and the division below
    // would be by zero.
    if (apart == 0) return;
    const Point by = PlanVector(perspective.target - perspective.eye) * ((forward ? walk.step : -walk.step) / apart);
    perspective.eye = perspective.eye + by;
    // Moving both by the same amount holds their offset; with a kept target the distance changes,
    // so it is measured afresh at each step.
    if (!KeepsTarget(perspective)) perspective.target = perspective.target + by;
}

// The target circles the vertical line through the eye, so its height and its distance stay. It
// turns even when the options keep the target, since KeepsTarget is not asked here. A right turn
// is the negative angle.
void WalkTurn(PerspectiveVars& perspective, const WalkVars& walk, bool right) {
    const Matrix turn = setrot_about(perspective.eye, Axis::Z, right ? -walk.turnAngle : walk.turnAngle);
    perspective.target = xform_pnt(perspective.target, turn);
}

// Works in the heading and elevation of the line from eye to target, changes one of them, and
// rebuilds the eye from the target at the old radius. The distance therefore never drifts however
// many steps are taken.
Point WalkOrbit(OrbitBy by, bool positive, Point eye, double amount, Point target) {
    const double radius = distance3(eye, target);
    if (radius == 0) return eye;
    double heading = angle(eye, target);
    double elevation = std::atan2(target.z - eye.z, distance2(eye, target));
    // An arc divided by its radius is an angle in radians: an amount of 10 at a radius of 100
    // turns by 0.1.
    const double step = (positive ? amount : -amount) / radius;
    (by == OrbitBy::Elevation ? elevation : heading) += step;
    // The direction runs from eye to target, so it is taken away from the target. A higher
    // elevation thus means a lower eye.
    return target - Point{std::cos(elevation) * std::cos(heading), std::cos(elevation) * std::sin(heading),
                          std::sin(elevation)} *
                        radius;
}

// The directions are bits and may be combined, for example WalkUp | WalkRight. The vertical part
// is done first, then the sideways part from where that left the eye.
void WalkShift(PerspectiveVars& perspective, int directions, double vertical, double sideways) {
    Point& eye = perspective.eye;
    Point& target = perspective.target;
    const double apart = distance2(eye, target);
    // Too close in plan to give a sideways direction; the lengths below are divided by this
    // distance.
    if (apart < Fuzz) return;
    const bool keep = KeepsTarget(perspective);
    // Orbiting needs both flags. With orbitTarget alone KeepsTarget is false, and eye and target
    // move together instead.
    const bool orbit = perspective.orbitTarget && keep;
    const auto lift = [&](double by) {
        eye.z += by;
        if (!keep) target.z += by;
    };
    if (directions & WalkUp) {
        if (orbit) {
            // Up passes false because the eye rises when the elevation of the line of sight falls.
            eye = WalkOrbit(OrbitBy::Elevation, false, eye, vertical, target);
        } else {
            lift(vertical);
        }
    }
    if (directions & WalkDown) {
        if (orbit) {
            eye = WalkOrbit(OrbitBy::Elevation, true, eye, vertical, target);
        } else {
            lift(-vertical);
        }
    }
    // The distance measured at the start still holds here: this vector serves the slides alone,
    // and without an orbit the vertical part has changed heights only. The absolute value leaves
    // the choice of side to the direction bits.
    const Point across = PlanVector(target - eye) * (std::abs(sideways) / apart);
    const auto slide = [&](Point by) {
        eye = eye + by;
        if (!keep) target = target + by;
    };
    if (directions & WalkRight) {
        if (orbit) {
            eye = WalkOrbit(OrbitBy::Azimuth, true, eye, sideways, target);
        } else {
            // The line of sight turned a quarter clockwise: looking along (0, 1) gives (1, 0),
            // which is to the right. The left side below uses the opposite vector.
            slide({across.y, -across.x, 0});
        }
    }
    if (directions & WalkLeft) {
        if (orbit) {
            eye = WalkOrbit(OrbitBy::Azimuth, false, eye, sideways, target);
        } else {
            slide({-across.y, across.x, 0});
        }
    }
}

void WalkShiftStep(PerspectiveVars& perspective, const WalkVars& walk, int directions) {
    WalkShift(perspective, directions, walk.shift, walk.shift);
}

// Tilts about a level axis through the eye, square to the line of sight. The absolute value makes
// the up flag alone decide the direction, whatever the sign of the stored angle.
void WalkTilt(PerspectiveVars& perspective, const WalkVars& walk, bool up) {
    const double heading = angle(perspective.eye, perspective.target);
    const double tilt = up ? -std::abs(walk.tiltAngle) : std::abs(walk.tiltAngle);
    // The order matters: the eye goes to the origin, the heading is turned onto the X axis so that
    // a turn about Y is a pure tilt, and then both are undone in reverse.
    Matrix turn = settran(-perspective.eye);
    turn = catrotate(turn, -heading, Axis::Z);
    turn = catrotate(turn, tilt, Axis::Y);
    turn = catrotate(turn, heading, Axis::Z);
    turn = cattran(turn, perspective.eye);
    perspective.target = xform_pnt(perspective.target, turn);
}

// The references point into the drawing's own settings, so the step has already been stored when
// the view is built from them below.
void Walk(Drawing& drawing, WalkStep step) {
    PerspectiveVars& perspective = drawing.Vars().perspective;
    const WalkVars& walk = drawing.Vars().walk;
    switch (step) {
    case WalkStep::Forward: WalkForward(perspective, walk, true); break;
    case WalkStep::Back: WalkForward(perspective, walk, false); break;
    case WalkStep::TurnLeft: WalkTurn(perspective, walk, false); break;
    case WalkStep::TurnRight: WalkTurn(perspective, walk, true); break;
    case WalkStep::Up: WalkShiftStep(perspective, walk, WalkUp); break;
    case WalkStep::Down: WalkShiftStep(perspective, walk, WalkDown); break;
    case WalkStep::Left: WalkShiftStep(perspective, walk, WalkLeft); break;
    case WalkStep::Right: WalkShiftStep(perspective, walk, WalkRight); break;
    case WalkStep::LookUp: WalkTilt(perspective, walk, true); break;
    case WalkStep::LookDown: WalkTilt(perspective, walk, false); break;
    }
    SetPerspFromEyeTarget(drawing);
}

void SetPerspFromEyeTarget(Drawing& drawing) {
    const PerspectiveVars& perspective = drawing.Vars().perspective;
    // The target comes before the eye here, the reverse of most calls in this code; both are
    // points, so the compiler would not notice a swap.
    persp_from_points(drawing, perspective.target, perspective.eye);
}

bool SetPlaneView(Drawing& drawing, Point p1, Point p2, Point p3, bool swapped) {
    const Point across = crossprod(p1, p2, p3);
    // A zero cross product means that the points span no plane. This is tested before anything is
    // changed, so a refusal leaves the view alone.
    if (std::abs(across.x) < Fuzz && std::abs(across.y) < Fuzz && std::abs(across.z) < Fuzz) return false;
    // The projection is switched before the record is read, so that the copy starts from the
    // parallel view. Nothing is drawn until view_setcurr at the end.
    SetViewProjection(drawing, ProjectionKind::Parallel, Redraw::No);
    SavedViewRec view = view_getcurr(drawing);
    // Exchanging the first two points reverses the normal, so the plane is seen from its other
    // side.
    const Point normal = swapped ? calcplane(p2, p1, p3).normal : calcplane(p1, p2, p3).normal;
    const Point centre = CurrentView(drawing).window.Centre();

    // With P1 at the origin, the normal is turned over the X axis and then tilted up to Z. A
    // normal of (0, 0, 1) has an elevation of a quarter turn and needs no tilt; one of (1, 0, 0)
    // has none and is tilted by a full quarter.
    Matrix turn = settran(-p1);
    turn = catrotate(turn, -std::atan2(normal.y, normal.x), Axis::Z);
    turn = catrotate(turn, std::atan2(normal.z, std::hypot(normal.x, normal.y)) - HalfPi, Axis::Y);
    turn = cattran(turn, p1);
    // Brings P1 to the window's centre in plan for now. The turns that follow are about the origin
    // and move it again, hence the last shift below.
    turn = cattran(turn, -(AtZ(p1, 0) - centre));
    // The line from P1 to P2 is turned level. (Turning by its angle, and not against it, would leave it sloping.)
    turn = catrotate(turn, -angle(xform_pnt(p1, turn), xform_pnt(p2, turn)), Axis::Z);
    const double side = crossz(xform_pnt(p1, turn), xform_pnt(p2, turn), xform_pnt(p3, turn));
    // A half turn about X reverses the sign of the side on which P3 lies, yet leaves the line from
    // P1 to P2 level. It also moves the points, so they are measured only afterwards.
    if ((!swapped && side < 0) || (swapped && side > 0)) turn = catrotate(turn, Pi, Axis::X);
    const Point a = xform_pnt(p1, turn);
    const Point b = xform_pnt(p2, turn);
    const Point c = xform_pnt(p3, turn);
    // P1 and P2 are now at one height on the screen, so P3 gives the other extent. Points at (10,
    // 20), (50, 20) and (30, 0) have their middle at (30, 10).
    const Point middle{(a.x + b.x) / 2, (a.y + c.y) / 2, a.z};
    turn = cattran(turn, -(AtZ(middle, 0) - AtZ(centre, 0)));

    view.kind = ProjectionKind::Parallel;
    SetViewMatrix(view, turn);
    view.centrePoint = p1;
    if (GetViewKindFlag(drawing.Vars().views, ProjectionKind::Parallel)) CopyPlanViewScale(view);
    // Until this call all changes are in the local copy.
    view_setcurr(view, Redraw::Yes);
    return true;
}

// Sets the kind and all four matrices together, so that none of them keeps a turn from the earlier
// view.
void ResetPlanView(Drawing& drawing) {
    SavedViewRec view = view_getcurr(drawing);
    CopyPlanViewScale(view);
    view.kind = ProjectionKind::Plan;
    view.entityMatrix = view.clipViewMatrix = view.fullMatrix = view.invMatrix = Matrix{};
    view_setcurr(view, Redraw::Yes);
}

namespace {

// Both look up the current drawing at each call and return references, so the menu actions change
// its settings in place.
PerspectiveVars& Perspective() { return CurrentDrawing().Vars().perspective; }
WalkVars& Walk() { return CurrentDrawing().Vars().walk; }

std::string Distance(double value) { return cvdisst(value, CurrentDrawing().Vars().units.distance); }
std::string Angle(double value) { return FormatAngle(value, AngleKind::Relative, CurrentDrawing().Vars().units); }

// The walk command. Each prompt is chosen by step_, which the menu keys change; the movements run
// as key actions, and points picked meanwhile are ignored.
class WalkState final : public ViewCommand {
public:
    WalkState() {
        Drawing& drawing = CurrentDrawing();
        PerspectiveVars& perspective = drawing.Vars().perspective;
        if (perspective.distance <= 0) perspective.distance = 384;
        const bool together = distance2(perspective.eye, perspective.target) < Fuzz;
        if (together) perspective.eye.y = perspective.target.y + EyeSetBack;
        // The perspective is asked for first when the eye had to be moved or the view kind's flag
        // is on; otherwise the view changes to perspective at once.
        setUp_ = together || GetViewKindFlag(drawing.Vars().views, ProjectionKind::Perspective);
        if (!setUp_) ChangeViewMode(drawing, ProjectionKind::Perspective);
    }

private:
    enum class Step { Walk, Options, Name };

    Next Prompt() override {
        if (setUp_) {
            // Cleared before asking, so that coming back goes on to the walk. If the view is still
            // not a perspective by then, the command ends.
            setUp_ = false;
            return Ask(StateId::SetPerspective, [] {
                if (CurrentDrawing().Vars().view.projection != ProjectionKind::Perspective) return Next::Return();
                return Next::Again();
            });
        }
        wrtlvli(lbl::Walk);
        switch (step_) {
        case Step::Walk: return AskPoint(WalkMenu(), msg::WalkKeys, [](Point) {});
        case Step::Options: return AskPoint(OptionsMenu(), msg::WalkKeys, [](Point) {});
        case Step::Name:
            return AskString(Menu(lbl::Walk).Back(step_, Step::Walk), msg::TypeViewName, {"", 80},
                             [this](std::string name) {
                                 (void)SaveViewAs(CurrentDrawing(), name);
                                 step_ = Step::Walk;
                             });
        }
        return Next::Return();
    }

    // Each movement shows the perspective from where it went, and how far.
    static Action<> Move(Msg report, std::function<double()> amount, std::function<std::string(double)> text,
                         std::function<void()> move) {
        // The functions are copied because the action runs long after this call has returned. The
        // amount is read when the key is pressed, so the report gives the setting as it is then.
        return [=] {
            move();
            SetPerspFromEyeTarget(CurrentDrawing());
            WrtReport(GetMsg(report) + text(amount()));
        };
    }

    // The value is a reference into the drawing's settings and is written when the answer arrives,
    // so it must outlive the prompt.
    static Next AskStep(Msg prompt, Msg report, double& value, bool isAngle) {
        const auto then = [report, &value, isAngle](double typed) {
            value = typed;
            WrtReport(GetMsg(report) + (isAngle ? Angle(value) : Distance(value)));
        };
        return isAngle ? AskTurn(prompt, value, then) : AskDistance(prompt, value, then);
    }

    // The keys come in groups: the movements of one kind, followed by the key that sets their
    // amount. Other keys are swallowed and do not end the walk.
    Menu WalkMenu() {
        const auto step = [] { return Walk().step; };
        const auto turn = [] { return Walk().turnAngle; };
        const auto shift = [] { return Walk().shift; };
        const auto tilt = [] { return Walk().tiltAngle; };
        const auto shiftBy = [](int directions) {
            return [directions] { WalkShiftStep(Perspective(), Walk(), directions); };
        };
        return Menu(lbl::Walk)
            .Act(Key::F1, lbl::WalkForward,
                 Move(msg::WalkStepIs, step, Distance, [] { WalkForward(Perspective(), Walk(), true); }))
            .Act(Key::F2, lbl::WalkBack,
                 Move(msg::WalkStepIs, step, Distance, [] { WalkForward(Perspective(), Walk(), false); }))
            .Act(Key::F3, lbl::WalkStep, [] { return AskStep(msg::TypeWalkStep, msg::WalkStepIs, Walk().step, false); })
            .Act(Key::F5, lbl::TurnRight,
                 Move(msg::WalkTurnIs, turn, Angle, [] { WalkTurn(Perspective(), Walk(), true); }))
            .Act(Key::F6, lbl::TurnLeft,
                 Move(msg::WalkTurnIs, turn, Angle, [] { WalkTurn(Perspective(), Walk(), false); }))
            .Act(Key::F7, lbl::TurnStep,
                 [] { return AskStep(msg::TypeTurnStep, msg::WalkTurnIs, Walk().turnAngle, true); })
            .Act(Key::F9, lbl::WalkUp, Move(msg::WalkShiftIs, shift, Distance, shiftBy(WalkUp)))
            .Act(Key::F10, lbl::WalkDown, Move(msg::WalkShiftIs, shift, Distance, shiftBy(WalkDown)))
            .Act(Key::ShiftF1, lbl::WalkLeft, Move(msg::WalkShiftIs, shift, Distance, shiftBy(WalkLeft)))
            .Act(Key::ShiftF2, lbl::WalkRight, Move(msg::WalkShiftIs, shift, Distance, shiftBy(WalkRight)))
            .Act(Key::ShiftF3, lbl::ShiftStep,
                 [] { return AskStep(msg::TypeShiftStep, msg::WalkShiftIs, Walk().shift, false); })
            .Act(Key::ShiftF5, lbl::TiltUp,
                 Move(msg::WalkTiltIs, tilt, Angle, [] { WalkTilt(Perspective(), Walk(), true); }))
            .Act(Key::ShiftF6, lbl::TiltDown,
                 Move(msg::WalkTiltIs, tilt, Angle, [] { WalkTilt(Perspective(), Walk(), false); }))
            .Act(Key::ShiftF7, lbl::TiltStep,
                 [] { return AskStep(msg::TypeTiltStep, msg::WalkTiltIs, Walk().tiltAngle, true); })
            .Act(Key::ShiftF8, lbl::WalkOptions, [this] { step_ = Step::Options; })
            .Act(Key::ShiftF9, lbl::AddView, [this] { step_ = Step::Name; })
            .Otherwise([](Key) {})
            .Exit();
    }

    // The look of the keep key comes from KeepsTarget and not from the bare flag, so it shows as
    // on when neither target option is set.
    Menu OptionsMenu() {
        PerspectiveVars& perspective = Perspective();
        const auto option = [](ViewOption which) { return [which] { ToggleViewOption(Perspective(), which); }; };
        return Menu(lbl::WalkOptions)
            .Act(Key::F1, lbl::DragScale,
                 [] { return AskStep(msg::TypeDragScale, msg::DragScaleIs, Walk().dragScale, false); })
            .Act(Key::ShiftF2, lbl::KeepTarget, option(ViewOption::KeepTarget), SwitchLook(KeepsTarget(perspective)))
            .Act(Key::ShiftF3, lbl::OrbitTarget, option(ViewOption::OrbitTarget), SwitchLook(perspective.orbitTarget))
            .Act(Key::ShiftF4, lbl::KeysPan, option(ViewOption::KeysPan), SwitchLook(perspective.keysPan))
            .Otherwise([](Key) {})
            .Back(step_, Step::Walk);
    }

    // True until the first prompt has sent the user to set the perspective.
    bool setUp_ = false;
    Step step_ = Step::Walk;
};

// Takes points in threes and turns the view at each third one, then starts again until the user
// leaves. Naming a view or returning to the plan leaves the points given so far in place.
class PlaneSnapState final : public ViewCommand {
    Next Prompt() override {
        wrtlvli(lbl::PlaneSnap);
        if (naming_) {
            return AskString(Menu(lbl::PlaneSnap).Exit([this] { naming_ = false; }), msg::TypeViewName, {"", 80},
                             [this](std::string name) {
                                 (void)SaveViewAs(CurrentDrawing(), name);
                                 naming_ = false;
                             });
        }
        MarkPoints();
        const Msg prompts[] = {msg::PlaneFirstPoint, msg::PlaneSecondPoint, msg::PlaneThirdPoint};
        // The number of points held picks the prompt; Take empties the list at three, so the index
        // stays within 0 to 2.
        return AskPoint3d(Options(), prompts[points_.size()], [this](Point p) { Take(p); });
    }

    Menu Options() {
        return Menu(lbl::PlaneSnap)
            .Act(Key::ShiftF8, lbl::PlanAgain,
                 [] {
                     ResetPlanView(CurrentDrawing());
                     WrtReport(msg::PlanShownAgain);
                 })
            .Act(Key::ShiftF9, lbl::AddView, [this] { naming_ = true; })
            .Exit();
    }

    // The points given so far, where the view shows them.
    void MarkPoints() const {
        Drawing& drawing = CurrentDrawing();
        const View view = CurrentView(drawing);
        // No markers are drawn in a perspective. A plan view takes the points as they are, and
        // other views need them put through the view's matrix first.
        if (view.IsPerspective()) return;
        for (const Point p : points_)
            DrawPickMarker(drawing, view.IsPlan() ? p : AtZ(xform_pnt(p, view.matrices.full), 0));
    }

    void Take(Point p) {
        points_.push_back(p);
        if (points_.size() < 3) return;
        // The list is emptied before the plane is tried, so points in one line also lead back to
        // the first prompt.
        const auto points = std::exchange(points_, {});
        if (!SetPlaneView(CurrentDrawing(), points[0], points[1], points[2])) wrterri(msg::PointsInLine);
    }

    std::vector<Point> points_;
    bool naming_ = false;
};

}  // namespace

void RegisterWalk() {
    RegisterState<WalkState>(StateId::WalkThrough);
    RegisterState<PlaneSnapState>(StateId::PlaneSnap);
}

}  // namespace zk
