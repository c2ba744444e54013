// Chains of arcs: each leaves the line, arc or wall before it, or the arc before it, without a kink.
#include "tools2d/curves/tangent_arc.h"
#include "arch/walls/wall.h"
#include "base/text/lines.h"
#include "display/picking/pick.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/polyline/messages.h"
#include "engine/polyline/segment_drag.h"
#include "engine/polyline/vertex_list.h"
#include "engine/prompts/ask_point.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"
#include "tools2d/curves/arc_entry.h"
#include "tools2d/curves/messages.h"
#include "tools2d/curves/states.h"
#include "tools2d/new_figure.h"

namespace zk {

// Takes the end of the arc nearer to the point and puts the reference one radius from it along the
// tangent, on the side the arc comes from. A quarter circle of radius 2 about (0, 0), from angle 0
// to a quarter turn and clicked near its end, gives start (0, 2) and reference (2, 2), so the
// chain leaves towards negative x.
TangentStart TangentStartOfArc(const Arc& arc, Point near) {
    const Point start = pnt_polar(arc.circle.centre, arc.sweep.start, arc.circle.radius);
    const Point end = pnt_polar(arc.circle.centre, arc.sweep.end, arc.circle.radius);
    // A point equally far from both ends counts as near the start.
    const bool atStart = dist2sq(near, end) >= dist2sq(near, start);
    const Point a = atStart ? start : end;
    // The chain runs on away from the arc: backwards from its start, onwards from its end.
    const double along = atStart ? arc.sweep.start + HalfPi : arc.sweep.end - HalfPi;
    return {AtZ(a, 0), AtZ(pnt_polar(a, along, arc.circle.radius), 0)};
}

std::optional<TangentStart> TangentStartOf(const TEntityRec& ent, Point near) {
    const auto ofLine = [near](Point a, Point b) {
        // After the swap a is the nearer end and b the far one, so the chain leaves along the line
        // and away from it. A line from (0, 0) to (10, 0) clicked at x = 8 starts the chain at
        // (10, 0), heading for greater x.
        if (dist2sq(near, a) > dist2sq(near, b)) std::swap(a, b);
        return TangentStart{AtZ(a, 0), AtZ(b, 0)};
    };
    switch (ent.kind) {
    case EntityKind::Line:
    case EntityKind::Line3d: return ofLine(ent.line.from, ent.line.to);
    case EntityKind::Arc:
        return TangentStartOfArc({{ent.arc.centre, ent.arc.radius}, {ent.arc.startAngle, ent.arc.endAngle}}, near);
    case EntityKind::Wall: {
        const TZKWalls* wall = WallOf(ent);
        // A wall without its object, or with fewer than two points, has no direction to go on
        // from.
        if (!wall || wall->Points().Count() < 2) return std::nullopt;
        const TZDRKPointList& points = wall->Points();
        // The bulge stored with a point shapes the piece from that point to the next. Zero means
        // straight, so such a wall is treated as a line and a curved one as an arc.
        const double bulge = points.GetPointData(0).bulge;
        if (bulge == 0) return ofLine(points.GetPoint(0), points.GetPoint(1));
        return TangentStartOfArc(PvertBulgeToArc(points.GetPoint(0), points.GetPoint(1), bulge).ToArc(), near);
    }
    default: return std::nullopt;
    }
}

std::optional<Arc> TangentArcThrough(const TangentStart& from, Point to) {
    const auto segment = PlineTangentArc(from.start, angle(from.reference, from.start), to);
    if (!segment) return std::nullopt;
    // An Arc tells its ends apart by angle, not by which was clicked last, so Advance has to find
    // the chain's new end by its distance.
    return PvertBulgeToArc(segment->from, segment->to, segment->bulge).ToArc();
}

namespace {

// Start picks what to continue, and NextEnd then repeats for each further arc. Side comes in
// between only when the arc is to become a wall. from_ moves on only after an arc has really been
// added, so a refused or abandoned arc can be tried again from the same place.
class TangentArcState final : public Command {
public:
    explicit TangentArcState(const ArcOptions& options) : options_(options) {}

private:
    enum class Step { Start, NextEnd, Side };

    Next Prompt() override {
        ClearRubberBand();
        switch (step_) {
        case Step::Start: return AskStart();
        case Step::NextEnd: return AskNextEnd();
        case Step::Side: return AskSide();
        }
        return Next::Return();
    }

    Menu Keys() {
        Menu menu(lbl::ArcTangent);
        menu.Toggle(Key::F1, lbl::Dynamic, CurrentVars().curves.dynamic, msg::ArcDragOn, msg::ArcDragOff);
        LblsArcOptions(menu, options_);
        return menu;
    }

    Next AskStart() {
        return AskPoint(Keys().Exit(), msg::ClickTangentStart, [this](Point p) {
            const auto picked = ent_near_pnt(p, mode_init1(), ReportMiss::Yes);
            // The search has already reported the miss, so nothing more is said and the same
            // question is put again.
            if (!picked) return;
            const auto start = TangentStartOf(*picked, p);
            if (!start) return wrterri(msg::NotATangentStart);
            from_ = *start;
            step_ = Step::NextEnd;
        });
    }

    Next AskNextEnd() {
        Menu menu = Keys();
        menu.Act(Key::F2, lbl::NewStart, [this] { step_ = Step::Start; });
        menu.Back(step_, Step::Start);
        SetRubberLine(from_.start);
        if (CurrentVars().curves.dynamic) {
            // The drag keeps its own copy of the start, so it does not depend on from_ while the
            // cursor moves. It solves with the same call as TangentArcThrough, which makes the
            // preview and the clicked arc agree.
            const TangentStart from = from_;
            SetDrag<SegmentDrag>(
                SegmentDrag::TangentArc,
                [from](Point cursor) { return PlineTangentArc(from.start, angle(from.reference, from.start), cursor); },
                SegmentDrag::Guides{});
        }
        return AskPoint(
            menu, msg::ArcEndPoint, [this](Point q) { OnEnd(q); }, InPlan);
    }

    void OnEnd(Point q) {
        const auto arc = TangentArcThrough(from_, q);
        if (!arc) return wrterri(msg::NoSuchArc);
        // arc_ and end_ are set before the ways part, because both the question about the side and
        // Advance read them later.
        arc_ = InitArcEntity(*arc);
        end_ = q;
        const TDrawingVars& vars = CurrentVars();
        // An arc meant for a polyline stays an arc even while walls are being drawn.
        if (vars.walls.mode == DrawingMode::Walls && !options_.asPolyline) {
            side_ = ArcWallSideQuestion();
            step_ = Step::Side;
            // When the side makes no difference the wall is added at once with a point inside the
            // arc. AddWall then sets the step back to NextEnd, so the question is not shown.
            if (side_->moot) AddWall(ArcWallSide::Inside(arc_));
            return;
        }
        // Stopping the group both before and after the add keeps the arc out of the group before
        // it and out of the one that follows.
        StopGroupOnLayer(vars.layers.current);
        const auto added = AddArcEntity(arc_, vars.style, vars.layers.current, options_);
        StopGroupOnLayer(vars.layers.current);
        if (!added) return;
        TEntityRec shown = *added;
        FinishNewFigure(shown);
        Advance(*arc);
    }

    // The arc waits for its wall's side. Leaving that question adds nothing, and the chain stays where it was.
    Next AskSide() {
        preview_.Show({Styled(arc_)});
        Menu menu(lbl::ArcTangent);
        menu.Exit([this] {
            preview_.Clear();
            step_ = Step::NextEnd;
        });
        return AskPoint(menu, side_->prompt, [this](Point side) {
            // The temporary arc is taken away before the wall is added, so the two are not on show
            // together.
            preview_.Clear();
            AddWall(side);
        });
    }

    void AddWall(Point side) {
        // Set first, so the chain asks for another end even when the wall could not be added;
        // from_ has then not moved.
        step_ = Step::NextEnd;
        const lgl_addr layer = CurrentVars().layers.current;
        StopGroupOnLayer(layer);
        const bool added = AddArcWall(arc_, *side_, side);
        StopGroupOnLayer(layer);
        if (added) Advance({{arc_.arc.centre, arc_.arc.radius}, {arc_.arc.startAngle, arc_.arc.endAngle}});
    }

    // The chain follows the cursor all the while, so each arc closes its own step to undo.
    void Advance(const Arc& arc) {
        // The clicked point is itself one end of the arc, so the nearer end is the one just
        // reached and not the one the arc came from.
        from_ = TangentStartOfArc(arc, end_);
        step_ = Step::NextEnd;
        GetUndoBuf().ForceStopPoint();
    }

    // Takes the record by value, so the style goes onto the preview's copy and arc_ stays as it
    // was built.
    static TEntityRec Styled(TEntityRec arc) {
        SetEntityStyle(CurrentVars().style, arc);
        return arc;
    }

    ArcOptions options_;
    Step step_ = Step::Start;
    TangentStart from_;
    Point end_;
    TEntityRec arc_;
    // Filled by OnEnd before the step becomes Side; AskSide and AddWall read it without a test and
    // rely on that.
    std::optional<ArcWallSide> side_;
    TemporaryFigure preview_;
};

}  // namespace

void RegisterTangentArcs() {
    RegisterState(StateId::ArcTangent, [](const std::any& args) {
        // The record arrives as a pointer and is copied here, so the state does not need the
        // caller's options to live on. Started without a record, the tool uses the defaults.
        const ArcOptions options = args.has_value() ? *std::any_cast<ArcOptions*>(args) : ArcOptions{};
        return std::make_unique<TangentArcState>(options);
    });
}

}  // namespace zk
