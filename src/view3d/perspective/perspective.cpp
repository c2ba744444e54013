/*
 * Sets a perspective from an eye and a target clicked in plan, with a figure of the field of view
 * following the cursor. A click for the eye leads to the target, or straight to the result when
 * the target is kept; each way ends in Apply, which passes the pair to persp_from_points to
 * compute, record and show the view. The menus, the figure and that function share the drawing's
 * perspective settings, so a changed option takes effect at the next step without being handed on.
 * The option functions keep the view switches and their form as one byte in agreement.
 */
#include "view3d/perspective/perspective.h"

#include <array>
#include <cmath>

#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "engine/cursor/figures.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/projections.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/projection_slots.h"
#include "view3d/navigation/view_command.h"
#include "view3d/perspective/messages.h"

namespace zk {
namespace {

// In drawing units of 1/32 inch, so 384 is 12 inches.
constexpr double DefaultConeLength = 384;
constexpr double EyeSetBack = 100;  // where the eye goes when it stands on the target
// Also sets the upper limit, Pi less this, so angles run from 1 to 179 degrees and the tangent of
// the half angle stays finite and above zero.
constexpr double MinViewingAngle = radians(1);
constexpr int NamedAngleCount = 8;
constexpr std::size_t NamedFieldWidth = 8;

// A drawing's slot: what the command keeps between its runs.
struct PerspectiveSetting {
    // Zero means not set yet; the state's constructor then puts in the default.
    double coneLength = 0;  // of the lines that show the field of view
};

// A reference into the current drawing, so what a menu writes through it is seen at once by the
// figure and by persp_from_points.
PerspectiveVars& Settings() { return CurrentDrawing().Vars().perspective; }

std::string AngleText(double angle) { return FormatAngle(angle, AngleKind::Relative, CurrentDrawing().Vars().units); }

// Index 2 starts at character 16. A text too short for the field gives an empty string, where
// substr would throw if the start lay past the end.
std::string Field(Msg fields, int index) {
    const std::string text = GetMsg(fields);
    const std::size_t from = index * NamedFieldWidth;
    return from < text.size() ? text.substr(from, NamedFieldWidth) : std::string();
}

// The figure of the field of view, in plan: the window line, the two edges drawn on to twice their length, the line
// of sight, and a cross line at the cone length where it lies within the edges.
std::vector<Segment> FieldOfView(Point eye, Point target, double width, double coneAngle, bool byAngle,
                                 double coneLength) {
    std::vector<Segment> lines;
    const double heading = angle(eye, target);
    const double apart = distance2(eye, target);
    // By angle, the window line lies off along the line of sight, which has no direction when the
    // points coincide in plan.
    if (byAngle && apart <= Fuzz) return lines;
    // Takes a point as distance ahead of the eye (x) and distance to the left of the line of sight
    // (y), and turns it by the heading into plan at height 0.
    const auto place = [&](Point along) {
        return AtZ(eye + Point{along.x * std::cos(heading) - along.y * std::sin(heading),
                               along.x * std::sin(heading) + along.y * std::cos(heading)},
                   0);
    };
    // By angle, the distance at which the window's width just fills the angle: a width of 200 at
    // 90 degrees gives 200 / (2 * tan 45) = 100. Otherwise the window line passes through the
    // target.
    const double ahead = byAngle ? width / (2 * std::tan(coneAngle / 2)) : apart;
    const Point left = place({ahead, width / 2});
    const Point right = place({ahead, -width / 2});
    const Point from = AtZ(eye, 0);
    lines.push_back({left, right});
    lines.push_back({from, from + (left - from) * 2});
    lines.push_back({from, from + (right - from) * 2});
    lines.push_back({from, AtZ(target, 0)});
    if (coneLength < ahead) {
        // By similar triangles: with width 200, ahead 400 and cone length 100, half is 100 * 100 /
        // 400 = 25. The test above also keeps ahead from being zero here.
        const double half = width / 2 * coneLength / ahead;
        lines.push_back({place({coneLength, half}), place({coneLength, -half})});
    }
    return lines;
}

class FieldOfViewDrag final : public Drag {
public:
    static constexpr DragMode FieldOfViewMode{73};

    // The cursor stands for the eye or for the target.
    FieldOfViewDrag(bool cursorIsEye, Point fixed, double width, double coneLength)
        : Drag(FieldOfViewMode), cursorIsEye_(cursorIsEye), fixed_(fixed), width_(width), coneLength_(coneLength) {}

    void Draw(Point cursor) const override {
        // Read at each drawing, so the angle and its switch are current; the width and the cone
        // length are those given when the drag was made.
        const PerspectiveVars& settings = Settings();
        const Point eye = cursorIsEye_ ? cursor : fixed_;
        const Point target = cursorIsEye_ ? fixed_ : cursor;
        for (const Segment& line :
             FieldOfView(eye, target, width_, settings.coneAngle, settings.byConeAngle, coneLength_)) {
            dragRubLine(line.from, line.to);
        }
    }

private:
    bool cursorIsEye_;
    Point fixed_;
    double width_;
    double coneLength_;
};

class PerspectiveState final : public ViewCommand {
public:
    // Mends the stored settings before anything uses them: a cone length that is not positive, an
    // angle at or beyond 0 or 180 degrees (which becomes 60), and an eye that stands on the
    // target, which is moved 100 units away in plan.
    PerspectiveState() {
        Drawing& drawing = CurrentDrawing();
        PerspectiveSetting& setting = drawing.Get<PerspectiveSetting>();
        if (setting.coneLength <= 0) setting.coneLength = DefaultConeLength;
        PerspectiveVars& settings = Settings();
        if (settings.coneAngle < Fuzz || settings.coneAngle > Pi - Fuzz) settings.coneAngle = Pi / 3;
        if (distance2(settings.eye, settings.target) <= Fuzz) {
            settings.eye = settings.target + Point{0, EyeSetBack, 0};
        }
        StoreViewKindParams(drawing);
        // Kept for GoBack, which shows this view again when the command is left without a
        // perspective on screen.
        onEntry_ = view_getcurr(drawing);
        width_ = CurrentView(drawing).window.Size().x;
    }

private:
    enum class Step { Eye, Target, NamedAngles };

    // Asks for whatever step_ says. Handlers move on by changing step_, and those that return
    // nullopt leave the command running, so that Prompt asks again.
    Next Prompt() override {
        wrtlvli(lbl::SetPerspective);
        PerspectiveVars& settings = Settings();
        switch (step_) {
        case Step::Eye:
            Preview(true, settings.target);
            return AskPoint(
                Options(), msg::ClickEyePoint, [this](Point p) { return EyeAt(p); }, InPlan);
        case Step::Target:
            Preview(false, eye_);
            return AskPoint(
                Options(), msg::ClickTargetPoint, [this](Point p) { return TargetAt(p); }, InPlan);
        case Step::NamedAngles: return AskKey(NamedAngleMenu(), msg::ChooseNamedAngle);
        }
        return Next::Return();
    }

    // The fixed point is the last target while the eye is asked for, and the new eye while the
    // target is. Without dynamic drag a single line from it replaces the figure.
    void Preview(bool cursorIsEye, Point fixed) const {
        if (CurrentDrawing().Vars().input.dynamicDrag) {
            SetDrag<FieldOfViewDrag>(cursorIsEye, fixed, width_, CurrentDrawing().Get<PerspectiveSetting>().coneLength);
        } else {
            SetRubberLine(fixed);
        }
    }

    // Built anew at each prompt, so that the look of the switches and the entries for the angle
    // follow the settings as they are now.
    Menu Options() {
        PerspectiveVars& settings = Settings();
        const auto option = [](ViewOption which) { return [which] { ToggleViewOption(Settings(), which); }; };
        Menu menu(lbl::SetPerspective);
        menu.Act(Key::F1, lbl::EyeHeight,
                 [] { return AskDistance(msg::TypeEyeHeight, Settings().eyeHeight, Into(Settings().eyeHeight)); })
            .Act(Key::F2, lbl::TargetHeight,
                 [] {
                     return AskDistance(msg::TypeTargetHeight, Settings().targetHeight, Into(Settings().targetHeight));
                 })
            .Act(Key::F4, lbl::SameAgain, [this] { return SameAgain(); })
            .Act(Key::F6, lbl::ConeLength, [] { return AskConeLength(); })
            .Act(
                Key::F8, lbl::ByAngle, [] { ToggleByAngle(); }, SwitchLook(settings.byConeAngle));
        if (settings.byConeAngle) {
            menu.Act(Key::F9, lbl::ViewingAngle, [] { return AskViewingAngle(); })
                .Act(Key::F10, lbl::NamedAngles, [this] { step_ = Step::NamedAngles; });
        }
        menu.Act(Key::ShiftF2, lbl::KeepTarget, option(ViewOption::KeepTarget), SwitchLook(KeepsTarget(settings)))
            .Act(Key::ShiftF3, lbl::OrbitTarget, option(ViewOption::OrbitTarget), SwitchLook(settings.orbitTarget))
            .Act(Key::ShiftF4, lbl::KeysPan, option(ViewOption::KeysPan), SwitchLook(settings.keysPan))
            .Otherwise([](Key) {});
        // At the target, going back returns to the eye; only at the eye does it leave the command.
        if (step_ == Step::Target) return menu.Back(step_, Step::Eye);
        return menu.Exit([this] { return GoBack(); });
    }

    Menu NamedAngleMenu() {
        Menu menu(lbl::NamedAngles);
        for (int index = 0; index < NamedAngleCount; ++index) {
            const std::string name(Trim(Field(msg::NamedAngleNames, index)));
            // Index and name are captured by value, since the handler runs after the loop has
            // ended.
            menu.Act(FunctionKey(index + 1), KeyLabel{.caption = name}, [this, index, name] {
                // A field that does not read as a number falls back to the present angle, in
                // degrees like the table, so choosing it changes nothing.
                const double degrees =
                    ParseReal(Trim(Field(msg::NamedAngleValues, index))).value_or(degrees_(Settings().coneAngle));
                Settings().coneAngle = std::clamp(radians(degrees), MinViewingAngle, Pi - MinViewingAngle);
                WrtReport(GetMsg(msg::NamedAngleChosen) + name + GetMsg(msg::SentenceBreak) +
                          GetMsg(msg::ViewingAngleIs) + AngleText(Settings().coneAngle) + GetMsg(msg::SentenceEnd));
                step_ = Step::Eye;
            });
        }
        return menu.Back(step_, Step::Eye);
    }

    static double degrees_(double angle) { return angle * 180 / Pi; }

    std::optional<Next> EyeAt(Point p) {
        PerspectiveVars& settings = Settings();
        // With the target kept, one click is enough: its place in plan stays, and its height is
        // taken from the setting.
        if (KeepsTarget(settings)) {
            return Apply(AtZ(p, settings.eyeHeight), AtZ(settings.target, settings.targetHeight));
        }
        eye_ = AtZ(p, settings.eyeHeight);
        step_ = Step::Target;
        return std::nullopt;
    }

    std::optional<Next> TargetAt(Point p) { return Apply(eye_, AtZ(p, Settings().targetHeight)); }

    std::optional<Next> SameAgain() {
        const PerspectiveVars& settings = Settings();
        return Apply(AtZ(settings.eye, settings.eyeHeight), AtZ(settings.target, settings.targetHeight));
    }

    // The eye and the target must lie more than a pixel apart in plan.
    std::optional<Next> Apply(Point eye, Point target) {
        Drawing& drawing = CurrentDrawing();
        // Exactly one pixel is still refused. step_ is left alone, so the user is asked for the
        // same point again.
        if (distance2(eye, target) <= CurrentView(drawing).pixelSize) {
            wrterri(msg::EyeOnTarget);
            return std::nullopt;
        }
        ClearRubberBand();
        persp_from_points(drawing, target, eye);
        return Next::Return();
    }

    Next GoBack() {
        Drawing& drawing = CurrentDrawing();
        ClearRubberBand();
        // With a perspective on screen, leaving goes to the plan; otherwise the view from entry is
        // shown again, without restoring its layers.
        if (GetViewKindFlag(drawing.Vars().views, ProjectionKind::Perspective)) {
            ChangeViewMode(drawing, ProjectionKind::Plan);
        } else {
            view_display(onEntry_, RestoreLayers::No, Redraw::Yes);
        }
        return Next::Return();
    }

    static Next AskConeLength() {
        // The handler keeps this reference after the function has returned, so it must refer to
        // the drawing's own slot and not to a local copy.
        double& length = CurrentDrawing().Get<PerspectiveSetting>().coneLength;
        return AskDistance(msg::TypeConeLength, length, [&length](double typed) {
            // Zero keeps the old length; -200 is stored as 200.
            if (typed == 0) return;
            length = std::abs(typed);
            WrtReport(GetMsg(msg::ConeLengthIs) + cvdisst(length, CurrentDrawing().Vars().units.distance));
        });
    }

    static Next AskViewingAngle() {
        return AskTurn(msg::TypeViewingAngle, Settings().coneAngle, [](double typed) {
            // An angle at or beyond the limits is dropped and the old one stays, with no report,
            // whereas a named angle is clamped into the range.
            if (typed <= MinViewingAngle || typed >= Pi - MinViewingAngle) return;
            Settings().coneAngle = typed;
            WrtReport(GetMsg(msg::ViewingAngleIs) + AngleText(typed) + GetMsg(msg::SentenceEnd));
        });
    }

    static void ToggleByAngle() {
        bool& byAngle = Settings().byConeAngle;
        byAngle = !byAngle;
        WrtReport(byAngle ? msg::ByViewingAngle : msg::ByEyeDistance);
    }

    Step step_ = Step::Eye;
    // Set by EyeAt, and read only in the target step that follows it.
    Point eye_;
    SavedViewRec onEntry_;
    double width_ = 1;
};

}  // namespace

// Adds 1 for keysPan, 2 for keepTarget and 4 for orbitTarget; with neither of the last two it
// counts keepTarget as on. All three give 7, keysPan alone gives 3, and the result is never below
// 2.
int PerspectiveOptionByte(const PerspectiveVars& perspective) {
    int byte = (perspective.keepTarget ? 2 : 0) + (perspective.orbitTarget ? 4 : 0);
    if (byte == 0) byte = 2;
    return byte + (perspective.keysPan ? 1 : 0);
}

// The reverse of PerspectiveOptionByte. Byte 0, which that function never gives, reads as
// keepTarget alone; byte 6 gives keep and orbit without keysPan.
void SetPerspectiveOptionByte(PerspectiveVars& perspective, int byte) {
    perspective.keepTarget = (byte & 2) != 0 || byte == 0;
    perspective.orbitTarget = (byte & 4) != 0;
    perspective.keysPan = (byte & 1) != 0;
}

// Keeps at least one of keep and orbit on: with keep alone on, switching it off leaves orbit alone
// on, and the other way round. With both on, only the chosen one goes off.
void ToggleViewOption(PerspectiveVars& perspective, ViewOption option) {
    bool& keep = perspective.keepTarget;
    bool& orbit = perspective.orbitTarget;
    switch (option) {
    case ViewOption::KeepTarget:
        if (keep && !orbit) orbit = true;
        keep = !keep;
        break;
    case ViewOption::OrbitTarget:
        if (orbit && !keep) keep = true;
        orbit = !orbit;
        break;
    case ViewOption::KeysPan: perspective.keysPan = !perspective.keysPan; break;
    }
    // Passing through the byte turns keep on if both were off before, as can happen when only
    // KeysPan is switched.
    SetPerspectiveOptionByte(perspective, PerspectiveOptionByte(perspective));
}

void persp_from_points(Drawing& drawing, Point target, Point eye) {
    TDrawingVars& vars = drawing.Vars();
    // Cleared before view_getcurr, so that the record is taken with the perspective flag off.
    SetViewKindFlag(vars.views, ProjectionKind::Perspective, false);
    SavedViewRec view = view_getcurr(drawing);
    const Sight sight{.eye = eye,
                      .target = target,
                      .windowCentre = CurrentView(drawing).window.Centre(),
                      .zoomIndex = vars.view.scaleIndex};
    if (vars.perspective.byConeAngle) {
        // A failed calculation returns before the stored eye and target are replaced, and nothing
        // new is shown.
        if (!view_calcpers(view, sight, vars.perspective.coneAngle)) return;
    } else {
        view_calcpers_tilt(view, sight, -HalfPi);
    }
    // Recorded for the next run, where SameAgain and the first preview start from them.
    vars.perspective.eye = eye;
    vars.perspective.target = target;
    view.targetPoint = target;
    view_display(view, RestoreLayers::No, Redraw::Yes);
}

void RegisterPerspective() { RegisterState<PerspectiveState>(StateId::SetPerspective); }

}  // namespace zk
