/*
 * Asks for the points of an arc or circle on behalf of a tool and works the figure out from them.
 * AskArc starts ArcInputState with the tool's menu, and the points gather in an ArcConstruction
 * that the tool supplies, so they last from one question to the next. With the last point
 * DefineArc gives the figure; the preview calls the same function, so it shows what a click would
 * make. Keys that are not used here go back to the tool's menu. The method and the direction are
 * kept in the drawing's variables.
 */
#include "model3d/common/arc_input.h"

#include <array>
#include <cmath>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/preview.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/polyline/messages.h"
#include "engine/prompts/ask_point.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/common/messages.h"
#include "tools2d/curves/arc_geometry.h"
#include "tools2d/curves/messages.h"

namespace zk {
namespace {

// Closer directions than this count as one and give a full circle, not a sliver of an arc.
constexpr double SameDirection = Pi / 180 / 100;  // a hundredth of a degree
// Compared with a squared distance, so points within 1e-12 of each other coincide.
constexpr double CoincidentSquared = 1e-24;

// `points` tells how many of the prompts are used; a method of two points leaves the third one
// empty.
struct MethodRow {
    Key key;
    Label label;
    std::array<Msg, 3> prompts;
    std::size_t points;
};

// In the order of the methods' numbers.
const MethodRow Methods[] = {
    {Key::F1, lbl::Arc2Point, {msg::ArcCentreOf, msg::ArcStartOf, msg::ArcEndOf}, 3},
    {Key::F2, lbl::Arc3Point, {msg::ThreePointStartOf, msg::ThreePointEndOf, msg::ThreePointThroughOf}, 3},
    {Key::F3, lbl::ArcTangent, {msg::ContinuedFromOf, msg::ContinuedStartOf, msg::ContinuedEndOf}, 3},
    {Key::F4, lbl::ArcTangentToLines, {msg::TangentArcFirstOf, msg::TangentArcCornerOf, msg::TangentArcThirdOf}, 3},
    {Key::F5, lbl::CircleRadius, {msg::ArcCentreOf, msg::ArcRimOf, {}}, 2},
    {Key::F6, lbl::CircleDiameter, {msg::DiameterFirstOf, msg::DiameterSecondOf, {}}, 2},
    {Key::F7, lbl::Circle3Point, {msg::CircleFirstOf, msg::CircleSecondOf, msg::CircleThirdOf}, 3},
};
constexpr int MethodCount = static_cast<int>(std::size(Methods));

// The stored number is the row's index and the value of ArcMethod at once, so the order of the
// rows must not change. With seven rows, -1 and 7 both fall back to 0.
int ClampedMethod(int method) { return method >= 0 && method < MethodCount ? method : 0; }
const MethodRow& RowOf(ArcMethod method) { return Methods[static_cast<int>(method)]; }

// Ends that meet are written as 0 to a full turn, so that a closed arc is not taken for an empty
// one.
DefinedArc FromArc(const Arc& arc) {
    const Sweep sweep = EndsMeet(arc.sweep) ? Sweep{0, TwoPi} : chkangs(fixangs(arc.sweep));
    return {arc.circle.centre, arc.circle.radius, sweep};
}

// A circle of no radius is returned as it is, for the tool to refuse.
DefinedArc FullCircle(std::optional<Arc> arc, Point centre) {
    return arc ? DefinedArc{arc->circle.centre, arc->circle.radius, {0, TwoPi}} : DefinedArc{centre, 0, {0, TwoPi}};
}

// The start sets the radius; the end gives only a direction, however far away it lies.
ArcResult AboutCentre(Point centre, Point start, Point end, bool counterClockwise) {
    Sweep sweep{angle(centre, start), angle(centre, end)};
    // The remainder measures the short way round: 359.995 and 0 degrees are 0.005 apart, not
    // 359.995, and so make a circle.
    if (std::abs(std::remainder(sweep.end - sweep.start, TwoPi)) < SameDirection) {
        sweep = {0, TwoPi};
    } else {
        // A sweep runs counterclockwise, so the clockwise arc is the one with its ends swapped:
        // from 0 to 90 degrees it becomes 90 to 360, the other three quarters.
        if (!counterClockwise) std::swap(sweep.start, sweep.end);
        sweep = fixangs(sweep);
    }
    return {DefinedArc{centre, distance2(centre, start), sweep}};
}

// Tangent to the line first-corner at the first point, and to the line from the corner through the third.
ArcResult TouchingLines(Point first, Point corner, Point third) {
    // The direction is taken in plan, so a third point at another height does not shorten the
    // reach along the line.
    const Point along = AtZ(third - corner, 0);
    const double reach = distance2(first, corner);
    if (vec_len(along) == 0 || reach == 0) return {std::nullopt, ArcFailure::LinesApart};
    // The tangents from a corner to a circle are equally long, so the arc ends as far from the
    // corner as it starts. With first (3,0), corner (0,0) and third (0,10), second is (0,3) and
    // the radius 3.
    const Point second = corner + along * (reach / vec_len(along));
    const auto arc = ArcByEndsAndTangent(first, second, corner);
    // When both lines leave the corner in the same direction, first and second coincide and there
    // is no arc between them.
    if (!arc || samepnt2(first, second, 1e-12)) return {std::nullopt, ArcFailure::LinesApart};
    return {FromArc(*arc)};
}

// While a method's last point is asked for, the arc or circle that a click there would give.
class ArcPreviewDrag final : public FigureDrag {
public:
    static constexpr DragMode ArcPreview{25};

    ArcPreviewDrag(ArcMethod method, std::vector<Point> points, bool counterClockwise)
        : FigureDrag(ArcPreview, {}),
          method_(method),
          points_(std::move(points)),
          counterClockwise_(counterClockwise) {}

    void Draw(Point cursor) const override {
        // A copy each time, since the cursor stands in for the last point only while this one
        // preview is drawn.
        std::vector<Point> points = points_;
        points.push_back(cursor);
        const auto result = DefineArc(method_, points, counterClockwise_);
        if (!result.arc || result.arc->radius <= 0) return;
        DrawDragArc({{result.arc->centre, result.arc->radius}, result.arc->sweep});
    }

private:
    ArcMethod method_;
    std::vector<Point> points_;
    bool counterClockwise_;
};

// Answers in one of two ways: with args_.arc and no key, or with args_.key set. The construction
// is dereferenced on entry, so its pointer must not be null.
class ArcInputState final : public Command {
public:
    explicit ArcInputState(TGetArcArgs& args) : args_(args), construction_(*args.construction) {}

private:
    ModelVars& Settings() const { return CurrentDrawing().Vars().model; }
    ArcMethod Method() const { return ArcMethodOf(Settings().arcMethod); }
    const MethodRow& Row() const { return RowOf(Method()); }

    Next Prompt() override {
        // The points of a finished arc stay in the construction until the next question begins.
        // The exchange lowers the flag, so they are dropped just once.
        if (std::exchange(construction_.restart, false)) Restart();
        ShowMenu();
        const MethodRow& row = Row();
        wrtmsg(GetMsg(row.prompts[construction_.step]) + args_.object + GetMsg(msg::FullStop));
        ShowRubberBand();
        std::vector<Key> keys = args_.menu.Keys();
        // The method keys and F8 are claimed along with the tool's own, so that they arrive in
        // OnKey during the point question.
        for (const MethodRow& method : Methods) keys.push_back(method.key);
        keys.push_back(Key::F8);
        const TGetPointArgs question{.ownKeys = keys, .returnAfterGlobalKey = false};
        return Ask(StateId::GetPoint, question, [this](const TGetPointArgs& answer) {
            return answer.key ? OnKey(*answer.key) : OnPoint(answer.point);
        });
    }

    void Restart() {
        construction_.step = 0;
        construction_.points.clear();
    }

    void ShowMenu() const {
        // Works on a copy, so the tool's menu does not collect these entries. Their actions are
        // empty because OnKey does the work.
        Menu shown = args_.menu;
        for (int method = 0; method < MethodCount; ++method) {
            shown.Act(Methods[method].key, Methods[method].label, {}, SwitchLook(ArcMethodOf(method) == Method()));
        }
        if (Method() == ArcMethod::AboutCentre) {
            shown.Act(Key::F8, lbl::ArcClockwise, {}, SwitchLook(!Settings().arcCounterClockwise));
        } else {
            // F8 is taken here even when the method has no direction, matching OnKey, which
            // swallows it then.
            shown.On(Key::F8, {});
        }
        if (construction_.step > 0) shown.Exit();
        shown.Show();
    }

    void ShowRubberBand() const {
        ClearRubberBand();
        const std::vector<Point>& points = construction_.points;
        if (points.empty()) return;
        // With three points needed and two placed, the next click completes the figure, and only
        // then can it be previewed.
        const bool last = points.size() + 1 == Row().points;
        if (last && CurrentDrawing().Vars().input.dynamicDrag) {
            SetDrag<ArcPreviewDrag>(Method(), points, Settings().arcCounterClockwise);
            return;
        }
        // The start of a centred arc is measured from the centre, and so is its end.
        SetRubberLine(Method() == ArcMethod::AboutCentre ? points.front() : points.back());
    }

    std::optional<Next> OnPoint(Point point) {
        std::vector<Point>& points = construction_.points;
        // The first two points give the direction to continue in, so a second point on the first
        // is passed over and asked for again.
        if (Method() == ArcMethod::Continued && points.size() == 1 && dist2sq(points[0], point) <= CoincidentSquared)
            return std::nullopt;
        points.push_back(point);
        ++construction_.step;
        if (points.size() < Row().points) return std::nullopt;

        const ArcResult result = DefineArc(Method(), points, Settings().arcCounterClockwise);
        if (!result.arc) {
            // Only the last point is taken back, so the user can place it elsewhere without
            // starting anew. The step goes back with it, as it must equal the number of points to
            // pick the right prompt.
            wrterri(result.failure == ArcFailure::LinesApart ? msg::LinesDoNotMeet : msg::NoCircleThrough);
            points.pop_back();
            --construction_.step;
            return std::nullopt;
        }
        args_.arc = *result.arc;
        args_.key.reset();
        construction_.restart = true;
        ClearRubberBand();
        return Next::Return();
    }

    std::optional<Next> OnKey(Key key) {
        for (int method = 0; method < MethodCount; ++method) {
            if (key != Methods[method].key) continue;
            // The points mean something else in another method, so they are dropped. The key of
            // the current method leaves them in place.
            if (ArcMethodOf(method) != Method()) {
                Settings().arcMethod = method;
                Restart();
            }
            return std::nullopt;
        }
        if (key == Key::F8) {
            if (Method() == ArcMethod::AboutCentre) {
                ToggleWithMsg(Settings().arcCounterClockwise, msg::ArcCounterClockwiseOn, msg::ArcCounterClockwiseOff);
            }
            return std::nullopt;
        }
        // With points placed this key only drops them and the question goes on. With none it
        // passes to the tool like other unclaimed keys.
        if (key == Key::ShiftF10 && construction_.step > 0) {
            Restart();
            return std::nullopt;
        }
        args_.key = key;
        ClearRubberBand();
        return Next::Return();
    }

    TGetArcArgs& args_;
    ArcConstruction& construction_;
};

}  // namespace

ArcMethod ArcMethodOf(int stored) { return static_cast<ArcMethod>(ClampedMethod(stored)); }

ArcResult DefineArc(ArcMethod method, const std::vector<Point>& points, bool counterClockwise) {
    // Every method needs at least two points, so a and b can be read after this test.
    if (points.size() < RowOf(method).points) return {};
    const Point a = points[0];
    const Point b = points[1];
    switch (method) {
    case ArcMethod::AboutCentre: return AboutCentre(a, b, points[2], counterClockwise);
    case ArcMethod::ThreePoints: {
        const auto arc = ArcFrom3Points(a, b, points[2]);
        if (!arc) return {std::nullopt, ArcFailure::Collinear};
        return {FromArc(*arc)};
    }
    case ArcMethod::Continued: {
        // The tangent aims at a point as far beyond b as a lies before it: from (0,0) and (1,0) it
        // aims at (2,0), so the arc carries straight on from b.
        const auto arc = ArcByEndsAndTangent(b, points[2], b + (b - a));
        if (!arc) return {std::nullopt, ArcFailure::LinesApart};
        return {FromArc(*arc)};
    }
    case ArcMethod::TouchingLines: return TouchingLines(a, b, points[2]);
    case ArcMethod::CentreRadius: return {FullCircle(CircleByRadius(a, b), a)};
    case ArcMethod::Diameter: return {FullCircle(CircleByDiameter(a, b), pnt_mean(a, b))};
    case ArcMethod::ThreeOnCircle: {
        const auto circle = CircleThrough(a, b, points[2]);
        if (!circle) return {std::nullopt, ArcFailure::Collinear};
        return {FullCircle(circle, a)};
    }
    }
    return {};
}

// The menu is captured by value and holds until the answer comes. The construction goes by
// pointer, so the caller must keep it alive that long. `then` runs only for an arc, not for a key.
Next AskArc(const Menu& menu, Msg object, ArcConstruction& construction, Action<DefinedArc> then) {
    const TGetArcArgs question{.menu = menu, .object = GetMsg(object), .construction = &construction};
    return Ask(StateId::GetArc, question, [menu, then](const TGetArcArgs& answer) {
        return answer.key ? menu.Handle(*answer.key) : then(answer.arc);
    });
}

void RegisterArcInput() { RegisterState<ArcInputState, TGetArcArgs>(StateId::GetArc); }

}  // namespace zk
