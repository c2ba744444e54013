// The measures menu and its steps. Results go to the error line; the last one can be placed as text.
#include "dims/measures/measures.h"

#include <cmath>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/special_chars.h"
#include "base/units/angle_text.h"
#include "dims/measures/measure_text.h"
#include "dims/measures/messages.h"
#include "dims/radial/messages.h"
#include "display/picking/pick.h"
#include "engine/cursor/rubber_band.h"
#include "engine/input/command_code.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/messages.h"
#include "engine/selection/highlight.h"
#include "engine/values/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"
#include "text/command/states.h"

namespace zk {
namespace {

// Below this, two lines count as parallel and two arms as of no length.
constexpr double AngleTolerance = 1e-24;

// The sweep from start to end, above 0 and at most a full turn. From 350 to 10 degrees the
// difference is -340, and adding a turn gives 20. Equal angles give a full turn, not zero.
double ArcSweep(const ArcPart& arc) {
    const double sweep = std::fmod(arc.endAngle - arc.startAngle, TwoPi);
    return sweep <= 0 ? sweep + TwoPi : sweep;
}

// Only the first two points of a wall count, so a wall with more points is measured by its first
// stretch. None for an entity without an object or with fewer than two points.
std::optional<std::array<Point, 2>> WallFirstPoints(const TEntityRec& ent) {
    const TZKEntityObj* wall = ObjectOf(ent);
    if (!wall || wall->Points().Count() < 2) return std::nullopt;
    return std::array{wall->Points().GetPoint(0), wall->Points().GetPoint(1)};
}

// The end of a line on the side of the intersection where it was clicked.
Point LineArmEnd(const LinePart& line, Point click, Point crossing) {
    // The click is first dropped onto the line, since it seldom lies exactly on it. On a line from
    // 0 to 10 crossed at 4, a foot at 7 lies between 4 and 10 and picks the end at 10. Crossed at
    // 12, outside the line, the same foot lies between 12 and 0 and picks 0. When neither stretch
    // holds the foot, the end nearer to the click is taken.
    const Point foot = project(line.from, line.to, click);
    if (between(crossing, line.from, foot, 0) == Along::Inside) return line.from;
    if (between(crossing, line.to, foot, 0) == Along::Inside) return line.to;
    return dist2sq(click, line.from) < dist2sq(click, line.to) ? line.from : line.to;
}

std::string Dis(double value) { return cvdisst(value, CurrentVars().units.distance); }
std::string Turn(double angle) { return FormatAngle(angle, AngleKind::Relative, CurrentVars().units); }

void ReportMeasureValue(bool isAngle, double value) {
    WrtReport(GetMsgText(msg::MeasuredValue) + (isAngle ? Turn(value) : Dis(value)));
}

// Mind the parameter order: dy comes before dx, though the report writes dx first. With
// signedDeltas a dx of -3 is written as a minus and the text for 3; without it only the size is
// shown.
void ReportDistanceDeltas(bool signedDeltas, double angle, double dy, double dx, double distance) {
    const auto delta = [signedDeltas](double d) { return (signedDeltas && d < 0 ? "-" : "") + Dis(std::abs(d)); };
    WrtReport(GetMsgText(msg::DistanceIs) + Dis(distance) + GetMsgText(msg::DistanceDx) + delta(dx) +
              GetMsgText(msg::DistanceDy) + delta(dy) + GetMsgText(msg::DistanceAngle) + Turn(angle));
}

// The angle text is mapped to the characters of the current text font kind, because the same
// string is used both in the report and in the placed text.
std::string DirectionText(double angle) {
    const std::string text = FormatAngle(angle, AngleKind::Absolute, CurrentVars().units);
    return MapTextCharA(
        text, CurrentVars().text.fontKind == FontKind::TrueType ? MapTowards::TrueType : MapTowards::VectorFont);
}

struct MeasureKey {
    Key key;
    Measure measure;
    Label label;
    Msg prompt;  // of the pick, 0 for none
};

// One row per measure serves the menu key, the title of the later steps and the pick prompt.
// Distance has no pick prompt because it asks for points instead of an entity.
constexpr MeasureKey MeasureKeys[] = {
    {Key::F3, Measure::Length, lbl::MeasureLength, msg::LineToMeasure},
    {Key::F4, Measure::Distance, lbl::MeasureDistance, {}},
    {Key::F5, Measure::Diameter, lbl::MeasureDiameter, msg::ArcToMeasure},
    {Key::F6, Measure::Radius, lbl::MeasureRadius, msg::ArcToMeasure},
    {Key::F7, Measure::Chord, lbl::MeasureChord, msg::ArcToMeasure},
    {Key::F8, Measure::ArcLength, lbl::MeasureArcLength, msg::ArcToMeasure},
    {Key::F9, Measure::Circumference, lbl::MeasureCircumference, msg::ArcToMeasure},
    {Key::ShiftF1, Measure::Angle, lbl::MeasureAngle, msg::LineToMeasure},
    {Key::ShiftF2, Measure::OuterAngle, lbl::MeasureOuterAngle, msg::LineToMeasure},
    {Key::ShiftF3, Measure::Direction, lbl::MeasureDirection, msg::LineToMeasure},
};

// A measure without a row would get the Length row; each measure that Choose handles has one.
const MeasureKey& KeyOfMeasure(Measure measure) {
    for (const MeasureKey& row : MeasureKeys) {
        if (row.measure == measure) return row;
    }
    return MeasureKeys[0];
}

// What the choice of a value places.
enum class Value { Distance = 1, Dx = 2, Dy = 3, Angle = 5 };

// The command as a small step machine. Prompt asks the question of the current step, and the
// answers store their values and move step_ on, so the next prompt follows from step_ alone. A
// successful measure fills result_ and sets valid_, which makes the F1 key for placing appear in
// the pick menus; a wrong entity or parallel lines clear valid_. Placing runs through Place and
// comes back to the step it started from.
class MeasuresState final : public Command {
    enum class Step { Menu, Pick, FromPoint, ToPoint, FirstLine, SecondLine, Direction, ChooseValue };

    Next Prompt() override {
        switch (step_) {
        case Step::Menu: return AskMenu();
        case Step::Pick: return AskEntity();
        case Step::FromPoint:
        case Step::ToPoint: return AskDistancePoint();
        case Step::FirstLine:
        case Step::SecondLine: return AskAngleLine();
        case Step::Direction: return AskDirection();
        case Step::ChooseValue: return AskValue();
        }
        return Next::Return();
    }

    Next AskMenu() {
        // Coming back to the menu drops the marks left by the last pick.
        highlight_.Clear();
        Menu menu(lbl::Measures);
        menu.Act(Key::F1, lbl::MeasureFrom, [] { return RunQuickCommand(KeyOf(cmd::ReferencePoint)); });
        menu.Act(Key::F2, lbl::SnapPoints, [] { return RunQuickCommand(KeyOf(cmd::SnapPoints)); });
        for (const MeasureKey& row : MeasureKeys) {
            // The row is captured by reference, which holds because MeasureKeys is a constant
            // table that outlives the menu.
            menu.Act(row.key, row.label, [this, &row] { Choose(row.measure); });
        }
        menu.Start(Key::ShiftF5, lbl::Areas, StateId::Area);
        menu.Start(Key::ShiftF6, lbl::TakeOff, StateId::TakeOff);
        return AskKey(menu.Exit(), msg::ChooseMeasure);
    }

    // Sorts the measures by the input they need: two points, two lines, or a single entity.
    // Direction picks one entity too but has its own step, as its result is an angle.
    void Choose(Measure measure) {
        measure_ = measure;
        switch (measure) {
        case Measure::Distance: step_ = Step::FromPoint; break;
        case Measure::Angle:
        case Measure::OuterAngle: step_ = Step::FirstLine; break;
        case Measure::Direction: step_ = Step::Direction; break;
        case Measure::Length:
        case Measure::Diameter:
        case Measure::Radius:
        case Measure::Chord:
        case Measure::ArcLength:
        case Measure::Circumference: step_ = Step::Pick; break;
        }
    }

    // The menu of a pick: F1 places the last result while there is one.
    Menu PickMenu(Label title, Action<> place) {
        Menu menu(title);
        if (valid_) menu.Act(Key::F1, lbl::PlaceMeasure, std::move(place));
        return menu;
    }

    std::string PickPrompt() const {
        return GetMsgText(msg::ClickToMeasure) + GetMsgText(KeyOfMeasure(measure_).prompt) +
               GetMsgText(msg::MeasureEnd);
    }

    std::optional<TEntityRec> Picked(Point p) {
        // While the second line is being picked the first stays highlighted, so the user still
        // sees what the angle is measured from. Other picks start with a clean highlight.
        if (step_ != Step::SecondLine) highlight_.Clear();
        // The search itself is told to report a miss, so callers just return on none and keep the
        // step and the last result.
        std::optional<TEntityRec> ent = ent_near_pnt(p, AllLayers(), ReportMiss::Yes);
        return ent;
    }

    static TModeRec AllLayers() {
        TModeRec mode = mode_init();
        mode_lyr(mode, Scan::AllLayers);
        return mode;
    }

    Next AskEntity() {
        Menu menu = PickMenu(KeyOfMeasure(measure_).label, [this]() -> std::optional<Next> {
            // A line has dx, dy and an angle besides its length, so the user first chooses which
            // to place. For other entities and measures the single result is placed at once.
            if (measure_ == Measure::Length && picked_.kind == EntityKind::Line) {
                choiceFromPoints_ = false;
                step_ = Step::ChooseValue;
                return std::nullopt;
            }
            return PlaceResult();
        });
        return AskPoint(menu.Back(step_, Step::Menu), PickPrompt(), [this](Point p) {
            const std::optional<TEntityRec> ent = Picked(p);
            if (ent) TakeEntity(*ent);
        });
    }

    void TakeEntity(const TEntityRec& ent) {
        // Kept for the place key in AskEntity, which needs to know whether the result came from a
        // line.
        picked_ = ent;
        const std::optional<double> value = MeasureEntity(measure_, ent);
        if (!value) {
            valid_ = false;
            return wrterri(ErrorOf(measure_));
        }
        result_ = *value;
        valid_ = true;
        highlight_.Add(ent.addr);
        // MeasureEntity gives a value for a line or wall only when the measure is Length, so the
        // deltas are reported just for that; a radius or a polyline's length falls through to the
        // plain value. The deltas run from the first point to the second.
        const std::optional<std::array<Point, 2>> ends = ent.kind == EntityKind::Line
                                                             ? std::optional(std::array{ent.line.from, ent.line.to})
                                                         : ent.kind == EntityKind::Wall ? WallFirstPoints(ent)
                                                                                        : std::nullopt;
        if (ends) {
            dx_ = (*ends)[1].x - (*ends)[0].x;
            dy_ = (*ends)[1].y - (*ends)[0].y;
            angle_ = vec_angle(dx_, dy_);
            return ReportDistanceDeltas(false, angle_, dy_, dx_, result_);
        }
        ReportMeasureValue(false, result_);
    }

    static Msg ErrorOf(Measure measure) {
        switch (measure) {
        case Measure::Diameter:
        case Measure::Radius: return msg::NotAnArcOrCircle;
        case Measure::Chord:
        case Measure::ArcLength: return msg::NotAnArc;
        case Measure::Circumference: return msg::NotACircle;
        case Measure::Length:
        case Measure::Distance:
        case Measure::Angle:
        case Measure::OuterAngle:
        case Measure::Direction: return msg::NotALine;
        }
        return msg::NotALine;
    }

    // Handles both points of a distance. The placing key and the 3D switch are offered at the
    // first point only, so the mode cannot change between the two points of one distance.
    Next AskDistancePoint() {
        const bool parallel = IsParallelViewKind(CurrentView(CurrentDrawing()).projection);
        const PointOptions options{.in3d = in3d_};
        if (step_ == Step::ToPoint) {
            // The rubber line from the first point is shown for plan distances only.
            if (!in3d_) SetRubberLine(from_);
            return AskPoint(
                Menu(lbl::MeasureDistance).Back(step_, Step::FromPoint), msg::MeasureToPoint,
                [this](Point p) { TakeDistance(p); }, options);
        }
        Menu menu = PickMenu(lbl::MeasureDistance, [this]() -> std::optional<Next> {
            // A 3D distance has no dx, dy or angle of its own, so it is placed directly; a plan
            // distance goes through the choice of values.
            if (in3d_) return PlaceResult();
            choiceFromPoints_ = true;
            step_ = Step::ChooseValue;
            return std::nullopt;
        });
        // The switch is offered in parallel views only; in other views in3d_ keeps the value it
        // has.
        if (parallel) {
            menu.Act(
                Key::F2, lbl::Measure3d, [this] { ToggleWithMsg(in3d_, msg::PointsIn3dOn, msg::PointsIn3dOff); },
                SwitchLook(in3d_));
        }
        return AskPoint(
            menu.Back(step_, Step::Menu), msg::MeasureFromPoint,
            [this](Point p) {
                from_ = p;
                step_ = Step::ToPoint;
            },
            options);
    }

    // From (1, 1) to (4, -3) in plan, dx is 3 and dy is -4, which gives a distance of 5 and a dy
    // reported with its minus. In 3D the z difference counts too and only the distance is
    // reported. Either way the step returns to the first point, ready for the next pair.
    void TakeDistance(Point to) {
        if (in3d_) {
            result_ = std::sqrt(linelen3(from_, to));
            ReportMeasureValue(false, result_);
        } else {
            dx_ = to.x - from_.x;
            dy_ = to.y - from_.y;
            result_ = std::sqrt(std::abs(dx_ * dx_ + dy_ * dy_));
            angle_ = vec_angle(dx_, dy_);
            ReportDistanceDeltas(true, angle_, dy_, dx_, result_);
        }
        valid_ = true;
        step_ = Step::FromPoint;
    }

    Next AskAngleLine() {
        const Label title = KeyOfMeasure(measure_).label;
        if (step_ == Step::SecondLine) {
            // Leaving here gives up the half-made angle and returns to the first line, not to the
            // menu.
            return AskPoint(Menu(title).Exit([this] {
                valid_ = false;
                step_ = Step::FirstLine;
            }),
                            msg::SecondAngleLine, [this](Point p) { TakeSecondLine(p); });
        }
        Menu menu = PickMenu(title, [this] { return PlaceResult(); });
        return AskPoint(menu.Back(step_, Step::Menu), msg::FirstAngleLine, [this](Point p) {
            const std::optional<TEntityRec> ent = Picked(p);
            if (!ent) return;
            if (ent->kind != EntityKind::Line) {
                valid_ = false;
                return wrterri(msg::NotALine);
            }
            highlight_.Add(ent->addr);
            firstLine_ = *ent;
            // The click is kept along with the line, since MeasureLineAngle needs it to tell which
            // side of the crossing is meant. The distance steps use the same field for their first
            // point.
            from_ = p;
            step_ = Step::SecondLine;
        });
    }

    void TakeSecondLine(Point p) {
        const std::optional<TEntityRec> ent = Picked(p);
        if (!ent) return;
        // A wrong entity leaves the step alone, so another second line can be clicked without
        // picking the first again.
        if (ent->kind != EntityKind::Line) {
            valid_ = false;
            return wrterri(msg::NotALine);
        }
        const std::optional<double> angle = MeasureLineAngle(firstLine_, from_, *ent, p);
        // Set before the angle is checked, so parallel lines also send the user back to pick a new
        // first line.
        step_ = Step::FirstLine;
        if (!angle) {
            valid_ = false;
            return wrterri(msg::LinesAreParallel);
        }
        highlight_.Add(ent->addr);
        // The inner angle is at most half a turn, so the outer one is at least that: 60 degrees
        // inside gives 300 outside.
        result_ = measure_ == Measure::OuterAngle ? TwoPi - *angle : *angle;
        valid_ = true;
        ReportMeasureValue(true, result_);
    }

    Next AskDirection() {
        Menu menu = PickMenu(lbl::MeasureDirection, [this] { return PlaceResult(); });
        // The step does not change after a pick, so one line after another can be read. Exit also
        // clears valid_, so the direction is not offered for placing afterwards.
        return AskPoint(
            menu.Exit([this] {
                valid_ = false;
                step_ = Step::Menu;
            }),
            PickPrompt(), [this](Point p) {
                const std::optional<TEntityRec> ent = Picked(p);
                if (!ent) return;
                std::optional<std::array<Point, 2>> ends;
                if (ent->kind == EntityKind::Line) ends = std::array{ent->line.from, ent->line.to};
                if (ent->kind == EntityKind::Wall) ends = WallFirstPoints(*ent);
                if (!ends) {
                    valid_ = false;
                    return wrterri(msg::NotALine);
                }
                highlight_.Add(ent->addr);
                // The direction runs from the first stored point to the second, so it depends on
                // which way the line was drawn, not on where it was clicked.
                result_ = vec_angle((*ends)[1].x - (*ends)[0].x, (*ends)[1].y - (*ends)[0].y);
                valid_ = true;
                WrtReport(GetMsgText(msg::DirectionValue) + DirectionText(result_) + GetMsgText(msg::FullStop));
            });
    }

    Next AskValue() {
        Menu menu(lbl::PlaceMeasure);
        menu.Act(Key::F1, lbl::PlaceDistance, [this] { return PlaceChoice(Value::Distance); });
        menu.Act(Key::F2, lbl::PlaceDx, [this] { return PlaceChoice(Value::Dx); });
        menu.Act(Key::F3, lbl::PlaceDy, [this] { return PlaceChoice(Value::Dy); });
        menu.Act(Key::F5, lbl::PlaceAngle, [this] { return PlaceChoice(Value::Angle); });
        return AskKey(menu.Exit([this] {
            // The choice is reached from two places, and choiceFromPoints_ tells which one to
            // return to.
            if (choiceFromPoints_) {
                step_ = Step::FromPoint;
            } else {
                measure_ = Measure::Length;
                step_ = Step::Pick;
            }
        }),
                      msg::ChooseMeasure);
    }

    // The text settings come first; a point there places the text, Exit there only comes back.
    Next Place(std::function<DimensionText()> text, Step back) {
        // The text is passed as a function and built only when the settings are answered, so it
        // follows a font kind changed there. A key as answer means no point was given and nothing
        // is placed. When the main text cannot be added valid_ stays set, so the result can be
        // placed again.
        return Ask(StateId::TextSettings, TextSettingsArgs{}, [this, text, back](TextSettingsArgs& answer) {
            step_ = back;
            if (answer.key) return;
            if (PlaceMeasureText(text(), answer.point)) valid_ = false;
        });
    }

    // Places result_ as the current measure reads it: the two angles and the direction as angle
    // text, everything else as a distance with its raised digit or fraction.
    Next PlaceResult() {
        const Step back = step_;
        return Place(
            [this]() -> DimensionText {
                switch (measure_) {
                case Measure::Angle:
                case Measure::OuterAngle:
                    return {MapTextCharA(Turn(result_), CurrentVars().text.fontKind == FontKind::TrueType
                                                            ? MapTowards::TrueType
                                                            : MapTowards::VectorFont)};
                case Measure::Direction: return {DirectionText(result_)};
                case Measure::Length:
                case Measure::Distance:
                case Measure::Diameter:
                case Measure::Radius:
                case Measure::Chord:
                case Measure::ArcLength:
                case Measure::Circumference: return MeasureDistanceParts(result_);
                }
                return MeasureDistanceParts(result_);
            },
            back);
    }

    Next PlaceChoice(Value value) {
        // Here the step is the choice itself, so after a text is placed the same menu returns and
        // distance, dx, dy and angle can be placed one after another.
        const Step back = step_;
        const bool fromPoints = choiceFromPoints_;
        return Place(
            [this, value, fromPoints]() -> DimensionText {
                // The value is split without its sign and the minus is put before the main text,
                // so the fraction pieces never carry one. A dx of -3.5 between clicked points gets
                // the minus; for a picked line it is written as 3.5, as in the report.
                const auto signedParts = [fromPoints](double d) {
                    DimensionText parts = MeasureDistanceParts(std::abs(d));
                    if (fromPoints && d < 0) parts.main = "-" + parts.main;
                    return parts;
                };
                switch (value) {
                case Value::Distance: return MeasureDistanceParts(result_);
                case Value::Dx: return signedParts(dx_);
                case Value::Dy: return signedParts(dy_);
                case Value::Angle: return {DirectionText(angle_)};
                }
                return MeasureDistanceParts(result_);
            },
            back);
    }

    Step step_ = Step::Menu;
    Measure measure_ = Measure::Length;
    // True while result_ holds a measure that can be placed.
    bool valid_ = false;
    // Starts on in a parallel view and off in others.
    bool in3d_ = IsParallelViewKind(CurrentView(CurrentDrawing()).projection);
    bool choiceFromPoints_ = false;
    // A length in drawing units or an angle in radians, depending on measure_.
    double result_ = 0;
    double dx_ = 0, dy_ = 0, angle_ = 0;
    Point from_;
    TEntityRec picked_;
    TEntityRec firstLine_;
    Highlight highlight_;
};

}  // namespace

// None means that the entity does not suit the measure, and the caller then reports the matching
// error. The measures that need two points or two lines, and Direction, give none for any entity,
// as their steps work out the result themselves.
std::optional<double> MeasureEntity(Measure measure, const TEntityRec& ent) {
    const bool round = ent.kind == EntityKind::Circle || ent.kind == EntityKind::Arc;
    switch (measure) {
    case Measure::Length:
        if (ent.kind == EntityKind::Line) return std::sqrt(std::abs(dist2sq(ent.line.from, ent.line.to)));
        if (ent.kind == EntityKind::Polyline) {
            const std::optional<Perimeters> perimeters = pline_perims(ent);
            // A polyline is measured by its outline perimeter, and gives none when the perimeters
            // cannot be worked out.
            if (perimeters) return perimeters->outline;
            return std::nullopt;
        }
        if (ent.kind == EntityKind::Wall) {
            const std::optional<std::array<Point, 2>> ends = WallFirstPoints(ent);
            if (ends) return std::sqrt(dist2sq((*ends)[0], (*ends)[1]));
        }
        return std::nullopt;
    case Measure::Diameter: return round ? std::optional(2 * ent.arc.radius) : std::nullopt;
    case Measure::Radius: return round ? std::optional(ent.arc.radius) : std::nullopt;
    case Measure::Chord:
        if (ent.kind != EntityKind::Arc) return std::nullopt;
        // Half the sweep is at most half a turn, so the sine does not turn negative for arcs
        // beyond a half circle. With radius 5, a sweep of 180 degrees gives 10 and one of 270
        // gives about 7.07.
        return 2 * ent.arc.radius * std::sin(ArcSweep(ent.arc) / 2);
    case Measure::ArcLength:
        if (ent.kind != EntityKind::Arc) return std::nullopt;
        // The sweep must be in radians here: radius 4 over a quarter turn gives 4 * 1.5708, about
        // 6.28.
        return ent.arc.radius * ArcSweep(ent.arc);
    case Measure::Circumference:
        return ent.kind == EntityKind::Circle ? std::optional(TwoPi * ent.arc.radius) : std::nullopt;
    case Measure::Distance:
    case Measure::Angle:
    case Measure::OuterAngle:
    case Measure::Direction: return std::nullopt;
    }
    return std::nullopt;
}

// The angle at the crossing between the two clicked arms, from 0 to half a turn, found by the law
// of cosines. Both entities must be lines, which the callers check first. None when the lines have
// no crossing.
std::optional<double> MeasureLineAngle(const TEntityRec& first, Point firstClick, const TEntityRec& second,
                                       Point secondClick) {
    const std::optional<Point> crossing =
        intr_lines_tol(first.line.from, first.line.to, second.line.from, second.line.to, AngleTolerance);
    if (!crossing) return std::nullopt;
    const Point a = LineArmEnd(first.line, firstClick, *crossing);
    const Point b = LineArmEnd(second.line, secondClick, *crossing);
    const double e = std::sqrt(dist2sq(a, *crossing));
    const double f = std::sqrt(dist2sq(b, *crossing));
    // Left squared, as the cosine formula needs it. Arms ending at (3, 0) and (0, 4) from a
    // crossing at the origin give e = 3, f = 4 and l2 = 25, so the cosine is (9 + 16 - 25) / 24 =
    // 0 and the angle 90 degrees.
    const double l2 = dist2sq(a, b);
    // An arm of no length would mean dividing by zero, so the cosine is taken as 1 and the angle
    // comes out as 0.
    const double cosine = std::abs(2 * e * f) > AngleTolerance ? (e * e + f * f - l2) / (2 * e * f) : 1;
    // Rounding can push the cosine of nearly aligned arms just past 1 or -1, where acos gives no
    // number, hence the clamp.
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

void RegisterMeasures() { RegisterState<MeasuresState>(StateId::Measures); }

}  // namespace zk
