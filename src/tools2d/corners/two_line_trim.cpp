// Trims or lengthens two entities to where they meet, each keeping the part on which it was picked.
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/highlight.h"
#include "engine/selection/messages.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/views/view.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/current_vars.h"
#include "tools2d/corners/corner_entities.h"
#include "tools2d/corners/messages.h"
#include "tools2d/corners/register.h"

namespace zk {
namespace {

// The trim point is settled before either entity is touched, so when there is none both stay as
// they were. Line and arc may have been picked in either order; arcFirst says which pick decides
// between the two possible crossings.
void TrimLineAndArc(const TEntityRec& line, Point linePick, const TEntityRec& arc, Point arcPick, bool arcFirst) {
    const Segment segment = LineOf(line);
    // The arc picked first is judged by its own pick; a line picked first by its own.
    const auto x =
        arcFirst ? LineCircleTrimPoint(ArcOf(arc), segment, arcPick, TrimBy::ArcPick, linePick, PixelTolerance())
                 : LineCircleTrimPoint(ArcOf(arc), segment, arcPick, TrimBy::OtherPick, linePick, PixelTolerance());
    if (!x) return wrterri(msg::NoCorner);
    TrimLineEntity(line, linePick, *x);
    TrimArcEntity(arc, *x, arcPick);
}

// The crossing nearer to the first pick counts.
void TrimLineAndCircle(const TEntityRec& line, Point linePick, const TEntityRec& circle, Point circlePick,
                       Point reference) {
    // Reference is the first pick, whichever entity it was made on, while linePick and circlePick
    // tell which part of each entity stays.
    const auto cut = LineCircleCut(ArcOf(circle).circle, LineOf(line), reference, PixelTolerance());
    if (!cut) return wrterri(msg::NoCorner);
    TrimLineEntity(line, linePick, cut->x);
    // A circle is opened into an arc between two angles. Where the cut brings no angles the circle
    // stays whole, and just the line is trimmed.
    if (cut->angles) CircleToArcEntity(circle, circlePick, (*cut->angles)[0], (*cut->angles)[1]);
}

// Two arcs share a single trim point. With at least one circle, the pair is worked out as two full
// circles instead, and each entity is then changed according to its own kind.
void TrimCurves(const TEntityRec& first, Point pick1, const TEntityRec& second, Point pick2) {
    const Arc arc1 = ArcOf(first), arc2 = ArcOf(second);
    if (first.kind == EntityKind::Arc && second.kind == EntityKind::Arc) {
        const auto trim = ArcArcTrimPoint(arc1, arc2, pick1, PixelTolerance());
        if (!trim) return wrterri(msg::NoCorner);
        if (trim->firstBecomesCircle) MakeCircle(first.addr);
        // MakeCircle has just changed the stored entity, so the record in `first` may be out of
        // date. It is read again, or the trim would start from the old arc.
        TrimArcEntity(GetEntityOrFail(first.addr), trim->x, pick1);
        TrimArcEntity(second, trim->x, pick2);
        return;
    }
    // Just the underlying circles go in, so for an arc the crossing found may lie beyond its
    // present ends; the arc is then lengthened to it rather than shortened.
    const auto cut = CircleCircleTrimAngles(arc1.circle, arc2.circle, pick1, PixelTolerance());
    if (!cut) return wrterri(msg::NoCorner);
    if (first.kind == EntityKind::Circle) {
        CircleToArcEntity(first, pick1, cut->angles1[0], cut->angles1[1]);
    } else {
        TrimArcEntity(first, cut->x, pick1);
    }
    if (second.kind == EntityKind::Circle) {
        CircleToArcEntity(second, pick2, cut->angles2[0], cut->angles2[1]);
    } else {
        TrimArcEntity(second, cut->x, pick2);
    }
}

// The order of the tests matters. Once two lines and a line with an arc are dealt with, a
// remaining line can be paired with nothing but a circle, and the last branch is left with arcs
// and circles. The helpers take the line first, so entities and picks are swapped together when
// the line was picked second.
void TrimTwoEntities(const TEntityRec& first, const TEntityRec& second, Point pick1, Point pick2) {
    const bool line1 = first.kind == EntityKind::Line, line2 = second.kind == EntityKind::Line;
    if (line1 && line2) {
        const auto corner =
            LineCorner(LineOf(first), LineOf(second), pick1, pick2, CurrentView(CurrentDrawing()).pixsize_sq());
        if (!corner) {
            // Parallel lines are the one fault reported here; after any other the command goes
            // back to the first pick without a message from this function.
            if (corner.error() == CornerFault::Parallel) wrterri(msg::NoCorner);
            return;
        }
        // keepsStart has one entry for each line, in pick order, and says which end stays; the
        // other end moves to the corner. Both moves use the corner worked out beforehand, so the
        // first cannot upset the second.
        MoveFreeEnd(first, {LineOf(first)}, corner->keepsStart[0], corner->corner);
        MoveFreeEnd(second, {LineOf(second)}, corner->keepsStart[1], corner->corner);
    } else if (line1 && second.kind == EntityKind::Arc) {
        TrimLineAndArc(first, pick1, second, pick2, false);
    } else if (line2 && first.kind == EntityKind::Arc) {
        TrimLineAndArc(second, pick2, first, pick1, true);
    } else if (line1) {
        TrimLineAndCircle(first, pick1, second, pick2, pick1);
    } else if (line2) {
        TrimLineAndCircle(second, pick2, first, pick1, pick1);
    } else {
        TrimCurves(first, pick1, second, pick2);
    }
}

// Each wall must be picked on a segment at one of its ends.
void TrimTwoWalls(const TEntityRec& first, const TEntityRec& second, Point pick1, Point pick2) {
    const auto line1 = CornerLineOf(first, pick1);
    const auto line2 = CornerLineOf(second, pick2);
    if (!line1 || !line2) return;
    // One wall may be picked twice, on two different segments, which brings its own ends together.
    // The same segment twice is turned down, since a line has no corner with itself.
    if (first.addr == second.addr && line1->wallEnd->segment == line2->wallEnd->segment) return;
    const auto corner = LineCorner(line1->line, line2->line, pick1, pick2, CurrentView(CurrentDrawing()).pixsize_sq());
    if (!corner) return;
    // It has a name so that it lives until the function returns and spans both moves; an unnamed
    // temporary would be gone before the first.
    const TimeStampUpdate update;
    MoveFreeEnd(first, *line1, corner->keepsStart[0], corner->corner);
    // The second wall may be the same entity as the first, which the move above has just changed.
    // Reading it again keeps that change from being overwritten by the older record.
    MoveFreeEnd(GetEntityOrFail(second.addr), *line2, corner->keepsStart[1], corner->corner);
}

// At the first pick anything that can be trimmed; at the second only walls after a wall, and no wall after anything
// else.
std::optional<TEntityRec> PickTrimEntity(Point at, bool second, bool firstIsWall) {
    if (!second) {
        const KindSet kinds{EntityKind::Line, EntityKind::Arc, EntityKind::Circle, EntityKind::Wall};
        return PickCornerEntity(at, kinds, msg::NothingToTrim);
    }
    if (firstIsWall) return PickCornerEntity(at, KindSet{EntityKind::Wall}, msg::NoWallToTrim);
    return PickCornerEntity(at, KindSet{EntityKind::Line, EntityKind::Arc, EntityKind::Circle}, msg::NoCurveToTrim);
}

// Alternates between two picks until the user leaves. OnFirst remembers and highlights an entity,
// and OnSecond does the trimming and starts over. A pick that finds nothing suitable leaves step_
// alone, so the same question is put again.
class TwoLineTrimState final : public Command {
    enum class Step { First, Second };

    Next Prompt() override {
        Menu menu(lbl::TwoLineTrim);
        menu.Toggle(Key::F6, lbl::LayerSearch, CurrentVars().selection.allLayers, msg::LayerSearchOn,
                    msg::LayerSearchOff);
        if (step_ == Step::First) {
            // Going back from the second pick leads here with the first entity still highlighted,
            // so the highlight is removed before a new first pick.
            highlight_.Clear();
            return AskPoint(menu.Exit(), msg::ClickFirstToTrim, [this](Point p) { OnFirst(p); });
        }
        return AskPoint(menu.Back(step_, Step::First),
                        firstIsWall_ ? msg::ClickSecondWallToTrim : msg::ClickSecondToTrim,
                        [this](Point p) { OnSecond(p); });
    }

    void OnFirst(Point p) {
        const auto picked = PickTrimEntity(p, false, false);
        if (!picked) return;
        first_ = *picked;
        firstIsWall_ = first_.kind == EntityKind::Wall;
        pick1_ = p;
        highlight_.Add(first_.addr);
        step_ = Step::Second;
    }

    void OnSecond(Point p) {
        const auto second = PickTrimEntity(p, true, firstIsWall_);
        if (!second) return;
        // first_ is a copy from the first pick, and the entity can have been erased or changed
        // before the second. It is checked and then read afresh, so that the trim works on what is
        // stored now.
        if (!EntityStillStored(first_)) return;
        const TEntityRec first = GetEntityOrFail(first_.addr);
        // Highlight and step are reset before the trim, so whether it succeeds or is refused, the
        // next prompt asks for a new first entity.
        highlight_.Clear();
        step_ = Step::First;
        // Walls branch off before the test for the same entity, because two segments of one wall
        // are a valid pair; for lines, arcs and circles the same entity twice is an error.
        if (firstIsWall_) return TrimTwoWalls(first, *second, pick1_, p);
        if (first.addr == second->addr) return wrterri(msg::SameEntityTwice);
        TrimTwoEntities(first, *second, pick1_, p);
    }

    Step step_ = Step::First;
    bool firstIsWall_ = false;
    TEntityRec first_;
    Point pick1_;
    Highlight highlight_;
};

}  // namespace

void RegisterTwoLineTrim() { RegisterState<TwoLineTrimState>(StateId::TwoLineTrim); }

}  // namespace zk
