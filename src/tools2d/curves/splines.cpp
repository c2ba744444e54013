// Bezier curves and B-splines, by their control points.
#include <algorithm>

#include "base/text/lines.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/feedback.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/curve_drags.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/messages.h"
#include "geometry/plan/distance.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/curves/messages.h"
#include "tools2d/curves/states.h"
#include "tools2d/new_figure.h"

namespace zk {
namespace {

// From this count on the menu offers Add and Cancel; below it, Exit drops the points instead.
constexpr int FewestControlPoints = 3;

// Holds what differs between the two curves, so that one state can draw both.
struct SplineKind {
    EntityKind kind;
    int order;
    Label title;
    Msg prompt;
};

constexpr SplineKind Bezier{EntityKind::Bezier, 4, lbl::Bezier, msg::BezierControlPoint};
constexpr SplineKind BSpline{EntityKind::BSpline, 3, lbl::BSpline, msg::BSplineControlPoint};

// Draws one curve after another, until Exit before the first point.
class SplineState final : public Command {
public:
    explicit SplineState(const SplineKind& kind) : kind_(kind), curve_{.order = kind.order} {}
    explicit SplineState(const SplineArgs& args) : SplineState(args.bezier ? Bezier : BSpline) {}

private:
    // The picture is built anew before each question, so it follows whatever the last key or click
    // did to the points or to the dynamic setting.
    Next Prompt() override {
        ShowCurve();
        return AskPoint(
            Options(), kind_.prompt, [this](Point p) { AddPoint(p); }, InPlan);
    }

    Menu Options() {
        Menu menu(kind_.title);
        menu.Toggle(Key::F1, lbl::Dynamic, dynamic_, msg::SplineDragOn, msg::SplineDragOff);
        // The keys follow the count: with no points Exit leaves the tool, with one or two it drops
        // them, and from three on Cancel does that and Add finishes the curve. BackUp needs two
        // points, so that one is left to draw from.
        if (curve_.count == 0) return menu.Exit();
        if (curve_.count > 1) menu.Act(Key::ShiftF7, lbl::BackUp, [this] { TakeBackPoint(); });
        if (curve_.count < FewestControlPoints) return menu.Exit([this] { curve_.count = 0; });
        menu.Act(Key::ShiftF8, lbl::Cancel, [this] { curve_.count = 0; });
        return menu.Act(Key::ShiftF10, lbl::Add, [this] { AddCurveEntity(); });
    }

    void ShowCurve() {
        shown_.Clear();
        // A single point has no curve yet, so only a line to the cursor is shown. From two points
        // on the curve itself is shown, either with the cursor as it moves or as a still figure.
        if (curve_.count == 1 && dynamic_) SetRubberLine(curve_.points[0]);
        if (curve_.count < 2) return;
        dynamic_ ? SetDrag<CurveDrag>(kind_.kind, curve_) : shown_.Show({CurveEntity()});
    }

    void AddPoint(Point p) {
        // A full array is turned into an entity at once. That either empties curve_ or takes one
        // point back, so the next click again finds room in the array.
        curve_.points[curve_.count++] = p;
        if (curve_.count == MaxCurvePoints) AddCurveEntity();
    }

    // The marker is drawn at the point that goes, so it must come before the count drops. The
    // anchor and last point are then set to the point that is left, which exists because the key
    // needs at least two.
    void TakeBackPoint() {
        if (dynamic_) DrawPickMarker(CurrentDrawing(), curve_.Points().back());
        --curve_.count;
        Rubber().anchor = curve_.Points().back();
        SetLastPoint(CurrentDrawing(), Rubber().anchor);
    }

    // Control points that all lie on one make no curve: the last is taken back, for another to be clicked.
    void AddCurveEntity() {
        const auto points = curve_.Points();
        const auto onFirst = [&points](Point p) { return samepnt2(p, points.front(), Fuzz); };
        // One point further than Fuzz from the first is enough to pass; repeated points among
        // different ones are accepted.
        if (std::ranges::all_of(points, onFirst)) {
            --curve_.count;
            return wrterri(msg::PointsCoincide);
        }
        shown_.Clear();
        AddFigure(CurveEntity());
        // Starts the next curve empty but with the order of this kind, which a plain reset would
        // lose.
        curve_ = {.order = kind_.order};
    }

    TEntityRec CurveEntity() const {
        const ElevationVars& z = CurrentDrawing().Vars().z;
        TEntityRec ent = InitEntity(kind_.kind);
        // The elevations are set after this copy, since it would overwrite them. They go into the
        // record alone, so curve_ holds just what was clicked and the elevations are read afresh
        // for each picture and for the final figure.
        ent.curve = curve_;
        ent.curve.baseZ = z.base;
        ent.curve.heightZ = z.height;
        return ent;
    }

    // Refers to one of the two constants above, which outlive the state; a kind built on the fly
    // must not be passed in.
    const SplineKind& kind_;
    CurvePart curve_;
    bool& dynamic_ = CurrentDrawing().Vars().curves.previewSplines;
    TemporaryFigure shown_;
};

}  // namespace

void RegisterSplines() {
    RegisterState(StateId::Bezier, [](const std::any&) { return std::make_unique<SplineState>(Bezier); });
    RegisterState(StateId::BSpline, [](const std::any&) { return std::make_unique<SplineState>(BSpline); });
    RegisterState<SplineState, SplineArgs>(StateId::SplineInput);
}

}  // namespace zk
