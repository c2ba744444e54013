// The angle setting: the cursor follows a direction taken from an entity, from two points or from the bisector of two
// lines, divided into a number of parts of a turn.
#include "arch/objects/arch_object.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/units/angle_text.h"
#include "display/draw_entity.h"
#include "display/picking/list_pick.h"
#include "display/picking/pick.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/messages.h"
#include "engine/selection/highlight.h"
#include "engine/values/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"
#include "text/objects/text_object.h"
#include "tools2d/figures/messages.h"
#include "tools2d/figures/register.h"

namespace zk {
namespace {

constexpr int MostDivisions = 36;

// Looked up on each call and returned by reference, so assigning to it changes the setting of the
// drawing that is current at that moment.
WorkingPlane& Plane() { return CurrentDrawing().Get<WorkingPlane>(); }

// A stored 0 means that no number was chosen and counts as 4, which is a quarter turn for each
// part.
int Divisions() {
    const int divisions = CurrentVars().input.angleDivisions;
    return divisions == 0 ? 4 : divisions;
}

std::string AngleText(double angle) { return FormatAngle(angle, AngleKind::Absolute, CurrentVars().units); }

// Below a half turn: a direction and its opposite are one angle for the cursor.
double BelowHalfTurn(double angle) {
    while (angle >= Pi) angle -= Pi;
    // The loop only goes down, so a negative angle would come back unchanged; callers pass theirs
    // through WrapAngle first. 270 degrees becomes 90, and 180 becomes 0.
    return angle;
}

void SetAngle(double angle) { Plane() = {true, angle, Divisions()}; }

// Shown between 0 and a quarter turn, which is how the cursor's arms stand.
void ShowAngleSetting() {
    // This is a reference, so the folding below changes the setting and not just the text. -30
    // degrees goes to 330 and then by quarter turns to 60, while exactly 90 stays 90.
    double& angle = Plane().angle;
    while (angle < 0) angle += TwoPi;
    while (angle > HalfPi) angle -= HalfPi;
    WrtReport(GetMsgText(msg::AngleFollowed) + AngleText(angle));
}

// Uses the first two points of the object, whatever follows them, and gives nothing when there are
// fewer.
std::optional<double> ObjectDirection(const TEntityRec& ent) {
    const TZKEntityObj* object = ObjectOf(ent);
    if (!object || object->Points().Count() < 2) return std::nullopt;
    return angle(object->Points().GetPoint(0), object->Points().GetPoint(1));
}

// The direction of the entity where it was clicked.
double DirectionAt(const TEntityRec& ent, Point at) {
    switch (ent.kind) {
    case EntityKind::Line:
    case EntityKind::Line3d: return angle(ent.line.from, ent.line.to);
    case EntityKind::Arc:
    // The tangent is square to the line from the clicked point to the centre. On a circle about
    // (0, 0) clicked at (5, 0) the centre lies at 180 degrees, which gives 270, and the caller
    // brings that down to 90.
    case EntityKind::Circle: return angle(at, ent.arc.centre) + HalfPi;
    case EntityKind::Text: return ent.text.angle;
    case EntityKind::SymbolRef:
    case EntityKind::XRef: return mat_rotangle(ent.matrix);
    case EntityKind::Polyline: {
        // Takes the straight direction between the vertices of the nearest segment, even if that
        // segment is curved.
        const auto near = pline_nearseg(ent, at);
        return near ? angle(near->vertex.point, near->vertex.nextPoint) : 0;
    }
    case EntityKind::PlainText: {
        const auto* text = dynamic_cast<const TZKRTFText*>(ObjectOf(ent));
        return text ? text->Parameters().angle : 0;
    }
    case EntityKind::Wall:
    case EntityKind::Door:
    case EntityKind::Window:
    case EntityKind::CutOut: return ObjectDirection(ent).value_or(0);
    // Kinds without a direction of their own give 0, so the cursor stands unturned.
    default: return 0;
    }
}

// Does not ask for a miss to be reported, so each caller can say in its own words that a line was
// needed.
std::optional<TEntityRec> PickLine(Point at) {
    TModeRec search = mode_init1();
    mode_enttype(search, EntityKind::Line, EntityKind::Line3d);
    return ent_near_pnt(at, search);
}

// Shows where the two lines of a bisector cross, until the view is drawn again.
void MarkCrossing(Point at) {
    // The marker is only drawn and not added to the drawing, so there is nothing to delete later.
    TEntityRec marker = InitEntity(EntityKind::Marker);
    marker.marker.position = at;
    ent_draw_dl(marker, DrawMode::Draw, Listing::Unlisted);
}

// Pick is the resting step. From there the angle comes straight from an entity, by way of
// SecondLine from two lines, or by way of FirstPoint and SecondPoint from two clicks, and each
// finished way ends at Pick again. bisector_ decides whether Pick asks for an entity or for the
// first line.
class AngleSettingState final : public Command {
    enum class Step { Pick, SecondLine, FirstPoint, SecondPoint };

    Next Prompt() override {
        // Removes the line that SecondPoint stretches from the first point, so it does not stay on
        // for the steps after it.
        ClearRubberBand();
        switch (step_) {
        case Step::Pick: return bisector_ ? AskFirstLine() : AskEntity();
        case Step::SecondLine: return AskSecondLine();
        case Step::FirstPoint:
            return AskPoint(Menu(lbl::AngleSetting).Back(step_, Step::Pick), msg::ClickFirstAnglePoint,
                            [this](Point p) {
                                first_ = p;
                                step_ = Step::SecondPoint;
                            });
        case Step::SecondPoint:
            SetRubberLine(first_);
            return AskPoint(Menu(lbl::AngleSetting).Back(step_, Step::FirstPoint), msg::ClickSecondAnglePoint,
                            [this](Point p) {
                                // Two points give their direction as it is, without the folding
                                // that ShowAngleSetting does: 200 degrees stays 200 here.
                                SetAngle(angle(first_, p));
                                WrtReport(GetMsgText(msg::AngleFollowed) + AngleText(Plane().angle));
                                step_ = Step::Pick;
                            });
        }
        return Next::Return();
    }

    Next AskEntity() {
        Menu menu(lbl::AngleSetting);
        menu.Act(Key::F1, lbl::Bisector, [this] { bisector_ = true; });
        menu.Act(Key::F2, lbl::AngleDivisionsKey, [] { return AskDivisions(); });
        // Offered only while the setting is on. The divisions are read from the old value before
        // it is replaced, so switching off clears the angle but keeps them.
        if (Plane().on) menu.Act(Key::F3, lbl::AngleOff, [] { Plane() = {false, 0, Plane().angleDivisions}; });
        menu.Act(Key::F4, lbl::AngleFromTwoPoints, [this] { step_ = Step::FirstPoint; });
        return AskPoint(menu.Exit(), msg::ClickEntityForAngle, [this](Point p) { OnEntity(p); });
    }

    static Next AskDivisions() {
        return AskInteger(msg::EnterAngleDivisions, Divisions(), 2, [](int count) {
            if (count == 0) count = 4;
            // Too large a number is reported and cut down, then stored all the same; 50 leaves 36
            // in force. An accepted 8 is reported as parts of 45 degrees.
            if (count > MostDivisions) {
                wrterri(msg::TooManyDivisions);
                count = MostDivisions;
            } else {
                WrtReport(GetMsgText(msg::AngleDivisionsAre) + AngleText(TwoPi / count) + GetMsgText(msg::FullStop));
            }
            // Stored twice: SetAngle takes the number from the variable for later settings, while
            // the plane needs it at once for the one in force.
            CurrentVars().input.angleDivisions = count;
            Plane().angleDivisions = count;
        });
    }

    void OnEntity(Point p) {
        // Cleared before the search, so a click that finds nothing also removes the last
        // highlight, though the angle stays.
        highlight_.Clear();
        const View view = CurrentView(CurrentDrawing());
        TModeRec search = mode_init1();
        if (view.IsPlan()) {
            mode_lyr(search, Scan::LayersOn);
            using enum EntityKind;
            mode_enttype(search, Line, Line3d, Arc, Circle, Text, SymbolRef, XRef, Wall, Door, Window, CutOut,
                         PlainText, Polyline);
            const auto ent = ent_near_pnt(p, search, ReportMiss::Yes);
            if (!ent) return;
            SetLastPoint(CurrentDrawing(), p);
            highlight_.Add(ent->addr);
            // WrapAngle must come first, because BelowHalfTurn only brings angles down.
            SetAngle(BelowHalfTurn(WrapAngle(DirectionAt(*ent, p))));
            return ShowAngleSetting();
        }
        // In other views the stroke that was clicked, as it is seen.
        const auto ent = ent_near_pnt(p, search, ReportMiss::Yes);
        if (!ent) return;
        const std::vector<Segment> strokes = DispListSegments(*ent);
        // With no strokes there would be no nearest one to read below, so the click is dropped and
        // the angle stays as it was.
        if (strokes.empty()) return;
        const auto nearest =
            std::ranges::min_element(strokes, {}, [p](const Segment& s) { return dis_from_seg(s.from, s.to, p); });
        highlight_.Add(ent->addr);
        SetAngle(BelowHalfTurn(WrapAngle(angle(nearest->from, nearest->to))));
        ShowAngleSetting();
    }

    Next AskFirstLine() {
        Menu menu(lbl::Bisector);
        menu.Exit([this] { bisector_ = false; });
        return AskPoint(menu, msg::ClickFirstLine, [this](Point p) {
            highlight_.Clear();
            const auto line = PickLine(p);
            // The step and bisector_ are untouched here, so the first line is simply asked for
            // again.
            if (!line) return wrterri(msg::PickedNotALine);
            highlight_.Add(line->addr);
            // The ends are kept to find the crossing, and the angle is kept to find the bisector.
            firstLine_ = {line->line.from, line->line.to};
            firstAngle_ = BelowHalfTurn(WrapAngle(angle(line->line.from, line->line.to)));
            step_ = Step::SecondLine;
        });
    }

    Next AskSecondLine() {
        return AskPoint(Menu(lbl::Bisector).Exit(), msg::ClickSecondLine, [this](Point p) {
            const auto line = PickLine(p);
            // Refused before anything is cleared, so the first line stays highlighted and only the
            // second is asked for again.
            if (!line) return wrterri(msg::PickedNotALine);
            highlight_.Clear();
            // Both are reset before the lines are tested, so parallel lines also end the bisector
            // and bring back the question for an entity, with the angle unchanged.
            bisector_ = false;
            step_ = Step::Pick;
            const double second = BelowHalfTurn(WrapAngle(angle(line->line.from, line->line.to)));
            const auto crossing = intr_lines_tol(firstLine_.from, firstLine_.to, line->line.from, line->line.to, 1e-24);
            if (!crossing) return wrterri(msg::LinesAreParallel);
            // Both angles lie below a half turn, so their mean halves one of the two angles
            // between the lines: 20 and 80 degrees give 50. 10 and 170 give 90, and the other
            // bisector, at 0, then lies along the cursor's other arm.
            SetAngle((second + firstAngle_) / 2);
            MarkCrossing(*crossing);
            ShowAngleSetting();
        });
    }

    Step step_ = Step::Pick;
    bool bisector_ = false;
    double firstAngle_ = 0;
    Segment firstLine_;
    Point first_;
    Highlight highlight_;
    // Each is set to the value it already has; what counts is that the anchor and the last point
    // are put back when the state ends, since the clicks here move them.
    const Override<Point> anchor_{Rubber().anchor, Rubber().anchor};
    const Override<Point> last_{Cursor().lastPoint, Cursor().lastPoint};
};

}  // namespace

void RegisterAngleSetting() { RegisterState<AngleSettingState>(StateId::Tangents); }

}  // namespace zk
