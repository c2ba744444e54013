// The fillet and chamfer commands: after each corner they ask for the next one.
#include "arch/walls/wall.h"
#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/highlight.h"
#include "engine/selection/messages.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"
#include "tools2d/corners/corner_entities.h"
#include "tools2d/corners/fillets.h"
#include "tools2d/corners/messages.h"
#include "tools2d/corners/register.h"
#include "tools2d/new_figure.h"

namespace zk {
namespace {

// Which of the two picks is asked for next; Second means that first_ and pick1_ hold a picked
// entity.
enum class Step { First, Second };

// What both commands share: two picks, the trim and layer search switches, and the highlight of the first pick.
class CornerCommand : public Command {
protected:
    // Builds the menu for each prompt anew from the current variables. The toggles are given the
    // variables themselves, which the corner code reads when it cuts, so a switch made between the
    // two picks counts for the corner in hand.
    Menu Keys(Label title, Label valuesKey, Action<> values) {
        TDrawingVars& vars = CurrentVars();
        Menu menu(title);
        menu.Act(Key::F1, valuesKey, std::move(values))
            .Toggle(Key::F2, lbl::TrimCorners, vars.cleanup.trimCorners, msg::TrimCornersOn, msg::TrimCornersOff)
            .Toggle(Key::F6, lbl::LayerSearch, vars.selection.allLayers, msg::LayerSearchOn, msg::LayerSearchOff);
        // With a first entity held, the last key leads back to the first pick instead of out of
        // the command.
        return step_ == Step::First ? menu.Exit() : menu.Back(step_, Step::First);
    }

    // Each command decides here which kinds it takes. Empty means that the reason is already on
    // the error line, so callers just return.
    virtual std::optional<TEntityRec> PickEntity(Point p) const = 0;

    // A miss leaves step_ as it is, so the next prompt asks for the first entity again.
    void OnFirst(Point p) {
        const auto picked = PickEntity(p);
        if (!picked) return;
        // This is a copy from the time of the pick. OnSecond uses its address and kind to find the
        // entity again and does not rely on its geometry.
        first_ = *picked;
        pick1_ = p;
        highlight_.Add(first_.addr);
        step_ = Step::Second;
    }

    Step step_ = Step::First;
    TEntityRec first_;
    Point pick1_;
    Highlight highlight_;
};

// The empty message stands for the general one about nothing being picked. Walls pass even when
// they are linked; lines, arcs and circles that belong to a linked wall do not.
std::optional<TEntityRec> PickFilletEntity(Point at) {
    return PickCornerEntity(at, {EntityKind::Line, EntityKind::Arc, EntityKind::Circle, EntityKind::Wall}, {},
                            Refuse::LinkedAnything);
}

// Only linked wall lines are refused: the chamfer takes no arcs.
std::optional<TEntityRec> PickChamferEntity(Point at) {
    return PickCornerEntity(at, {EntityKind::Line, EntityKind::Wall}, {}, Refuse::LinkedLines);
}

// A line and an arc or circle, either touching, crossing or apart.
void FilletLineAndCurve(const TEntityRec& line, const TEntityRec& curve, Point linePick, Point curvePick) {
    // Takes three cases in turn: a shared end, a crossing, and neither. In the first two, points
    // close to the joint replace the user's picks for FilletLineArc. In the last, LineArcFillet
    // works from the picks themselves.
    const Segment segment = LineOf(line);
    const Arc arc = ArcOf(curve);
    const auto nearJoint = [&](const TEntityRec& lineNow, const TEntityRec& curveNow,
                               Point joint) -> std::optional<std::pair<Point, Point>> {
        // A circle has no ends from which to judge which part stays.
        if (curveNow.kind != EntityKind::Arc) return std::nullopt;
        // One point on each entity beside the joint tells which parts stay. Where the line only
        // touches the arc there is no corner to round, so the result is empty.
        const auto onLine = PointNearJoint(LineOf(lineNow), joint);
        const auto onArc = PointNearJoint(ArcOf(curveNow), joint);
        if (!onLine || !onArc || LineTangentToArc(line, curve)) return std::nullopt;
        return std::pair{*onLine, *onArc};
    };

    // A shared end settles the case: even if nearJoint finds nothing to round, the crossing is not
    // tried.
    if (const auto joint = CommonEndPoint(segment, arc)) {
        if (const auto near = nearJoint(line, curve, *joint)) FilletLineArc(line, curve, near->first, near->second);
        return;
    }
    const auto x = LineCircleTrimPoint(arc, segment, linePick, TrimBy::OtherPick, curvePick, PixelTolerance());
    if (!x) {
        wrterri(msg::NoCorner);
        return LineArcFillet(line, curve, linePick, curvePick);
    }
    // Both are first brought to meet at the crossing; that is stored only with a fillet and while trimming is on.
    TEntityRec trimmedLine = line;
    const Segment toCrossing = TrimLineToPoint(segment, linePick, *x, PixelTolerance());
    trimmedLine.line.from = toCrossing.from;
    trimmedLine.line.to = toCrossing.to;
    TEntityRec trimmedCurve = curve;
    // A circle keeps its record unchanged, and nearJoint then turns it down, so a line that
    // crosses a circle gets no fillet.
    if (curve.kind == EntityKind::Arc) {
        const TrimmedArc trimmed = TrimArcToPoint(arc, *x, curvePick);
        trimmedCurve.arc.startAngle = trimmed.sweep.start;
        trimmedCurve.arc.endAngle = trimmed.sweep.end;
    }
    if (const auto near = nearJoint(trimmedLine, trimmedCurve, *x))
        FilletLineArc(trimmedLine, trimmedCurve, near->first, near->second);
}

class FilletState final : public CornerCommand {
    Next Prompt() override {
        // The radius is shown once for each state object, not before every corner. Later changes
        // are reported by AskFilletRadius itself.
        if (!shown_) ShowFilletRadius();
        shown_ = true;
        Menu menu = Keys(lbl::Fillet, lbl::FilletRadius, [] { return AskFilletRadius(); });
        if (step_ == Step::First) {
            // Also removes the highlight that is left when the user steps back or when OnSecond
            // finds the first entity gone.
            highlight_.Clear();
            return AskPoint(menu, msg::ClickFirstToFillet, [this](Point p) { OnFirst(p); });
        }
        return AskPoint(menu, msg::ClickSecondToFillet, [this](Point p) { OnSecond(p); });
    }

    std::optional<TEntityRec> PickEntity(Point p) const override { return PickFilletEntity(p); }

    // After a miss, or when the first entity is picked again, the step stays at Second with the
    // highlight on, so only the second pick is repeated. Once both entities are accepted the step
    // returns to First before any geometry is tried, so a corner that fails also starts afresh.
    void OnSecond(Point p) {
        const auto second = PickEntity(p);
        if (!second) return;
        if (!EntityStillStored(first_)) {
            step_ = Step::First;
            return;
        }
        // Read again because EntityStillStored compares only address and kind; the geometry may
        // have changed since the first pick.
        const TEntityRec first = GetEntityOrFail(first_.addr);
        if (first.addr == second->addr) return wrterri(msg::SameEntityTwice);
        step_ = Step::First;
        highlight_.Clear();
        // Walls join only with walls. They leave before the group handling below, as
        // LineLineFillet stops the group itself.
        if (first.kind == EntityKind::Wall || second->kind == EntityKind::Wall) {
            if (first.kind != second->kind) return wrterri(msg::FilletWallWithOther);
            return LineLineFillet(first, *second, pick1_, p);
        }

        const lgl_addr layer = CurrentVars().layers.current;
        StopGroupOnLayer(layer);
        if (first.kind == EntityKind::Line && second->kind == EntityKind::Line) {
            LineLineFillet(first, *second, pick1_, p);
        } else if (first.kind == EntityKind::Line) {
            FilletLineAndCurve(first, *second, pick1_, p);
        } else if (second->kind == EntityKind::Line) {
            // The line must come first, so the picks change places together with the entities.
            FilletLineAndCurve(*second, first, p, pick1_);
        } else {
            AddArcArcFillet(first, *second, pick1_, p, p);
        }
        StopGroupOnLayer(layer);
    }

    bool shown_ = false;
};

class ChamferState final : public CornerCommand {
    Next Prompt() override {
        if (!shown_) ShowChamferDistances();
        shown_ = true;
        Menu menu = Keys(lbl::Chamfer, lbl::ChamferDistances, [] { return AskChamferDistances(); });
        if (step_ == Step::First) {
            highlight_.Clear();
            return AskPoint(menu, msg::ClickFirstToChamfer, [this](Point p) { OnFirst(p); });
        }
        return AskPoint(menu, msg::ClickSecondToChamfer, [this](Point p) { OnSecond(p); });
    }

    std::optional<TEntityRec> PickEntity(Point p) const override { return PickChamferEntity(p); }

    // Unlike the fillet, this gives up the first pick as soon as a second entity is found. Picking
    // the same entity twice therefore starts again from the first question.
    void OnSecond(Point p) {
        const auto second = PickEntity(p);
        if (!second) return;
        highlight_.Clear();
        step_ = Step::First;
        if (!EntityStillStored(first_)) return;
        const TEntityRec first = GetEntityOrFail(first_.addr);
        if (first.addr == second->addr) return wrterri(msg::SameEntityTwice);
        // Only lines and walls can be picked here, so two different kinds are one of each.
        if (first.kind != second->kind) return wrterri(msg::ChamferLineWithWall);
        Chamfer(first, *second, pick1_, p);
    }

    // Expects two entities of the same kind. Each is reduced to one straight segment, and the cut
    // points are measured back from where the two segments meet.
    static void Chamfer(const TEntityRec& first, const TEntityRec& second, Point pick1, Point pick2) {
        const auto line1 = CornerLineOf(first, pick1);
        const auto line2 = CornerLineOf(second, pick2);
        if (!line1 || !line2) return;
        const auto corner =
            LineCorner(line1->line, line2->line, pick1, pick2, CurrentView(CurrentDrawing()).pixsize_sq());
        // Only parallel lines are reported; another fault ends the command's work on this corner
        // without a message.
        if (!corner) {
            if (corner.error() == CornerFault::Parallel) wrterri(msg::NoCorner);
            return;
        }
        const TDrawingVars& vars = CurrentVars();
        const CleanupVars& cleanup = vars.cleanup;
        // Steps back from the corner along the first line. With the corner at (10, 0), a direction
        // along positive x and a distance of 2, the cut starts at (8, 0).
        const Point p1 = corner->corner - sincos(cleanup.firstChamfer, corner->direction[0]);
        const Point p2 = corner->corner - sincos(cleanup.secondChamfer, corner->direction[1]);
        if (cleanup.trimCorners) {
            MoveFreeEnd(first, *line1, corner->keepsStart[0], p1);
            MoveFreeEnd(second, *line2, corner->keepsStart[1], p2);
        }
        // Comes after the trim on purpose: with both distances 0 the two cut points equal the
        // corner, so trimming joins the lines in a sharp corner and no line of zero length is
        // added. If just one distance is 0, the chamfer is still drawn.
        if (cleanup.firstChamfer == 0 && cleanup.secondChamfer == 0) return;

        const lgl_addr layer = vars.layers.current;
        StopGroupOnLayer(layer);
        if (first.kind == EntityKind::Wall) {
            // Turned over when the first wall runs away from the corner.
            AddWallLike(first, p1, p2, 0, !corner->keepsStart[0], vars.style);
        } else {
            TEntityRec line = InitEntity(EntityKind::Line);
            // A line record carries its base height in the z of its start and its top height in
            // the z of its end, as the fillets also read it.
            line.line = {AtZ(p1, vars.z.base), AtZ(p2, vars.z.height)};
            if (AddEntityToLayer(line, vars.style, layer)) FinishNewFigure(line);
        }
        StopGroupOnLayer(layer);
    }

    bool shown_ = false;
};

}  // namespace

// Both states are local to this file, so these two ids are how the rest of the program reaches
// them.
void RegisterFilletAndChamfer() {
    RegisterState<FilletState>(StateId::Fillet);
    RegisterState<ChamferState>(StateId::Chamfer);
}

}  // namespace zk
