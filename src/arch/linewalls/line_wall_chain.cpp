/*
 * Builds a run of wall segments as separate line entities and remembers them by address, one for
 * each slot. BuildLineWallSegment adds the planned lines, joins them to the segment before, and
 * closes the run when its end comes near the start. Joins work on copies read afresh from the
 * drawing and write them back, deleting a line that shrank to nothing, so later steps must expect
 * a slot's line to be gone. The start is treated once while building and the other end by
 * FinishLineWallChain, both by the current choice of wall ends.
 */
#include "arch/linewalls/line_wall_chain.h"

#include "arch/lines/line_entity.h"
#include "base/scoped.h"
#include "display/picking/pick.h"
#include "engine/selection/editing.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// Stores a changed line, or deletes it when the change left it without length (true).
bool DeleteIfDegenerate(lgl_addr address, const Segment& line) {
    if (samepnt2(line.from, line.to, Fuzz)) {
        TEntityRec ent = GetEntityOrFail(address);
        // A line that may not be changed keeps its old ends and counts as not deleted.
        if (!MayChangeEntity(ent)) return false;
        EraseFromScreen(ent, Redraw::Yes);
        return ent_del(ent);
    }
    (void)Modify(address, [&](TEntityRec& ent) { ent.line = {line.from, line.to}; });
    return false;
}

// A line of the run; none where a join has taken it away.
std::optional<Segment> Present(const WallLineAddresses& lines, WallLineSlot slot) {
    const std::optional<lgl_addr>& address = lines[static_cast<int>(slot)];
    if (!address) return std::nullopt;
    const std::optional<TEntityRec> ent = ent_get(*address);
    if (!ent || ent->kind != EntityKind::Line) return std::nullopt;
    return Segment{ent->line.from, ent->line.to};
}

// Marks the run's own lines as passed over by searches, or takes that mark off again.
std::vector<TEntityRec> HideChainLines(std::initializer_list<WallLineAddresses> sets, bool hide) {
    std::vector<TEntityRec> lines;
    for (const WallLineAddresses& set : sets) {
        for (const std::optional<lgl_addr>& address : set) {
            if (!address) continue;
            const std::optional<TEntityRec> ent = ent_get(*address);
            if (!ent || ent->kind != EntityKind::Line) continue;
            ent_setunused(*ent, hide);
            lines.push_back(*ent);
        }
    }
    return lines;
}

// The pairs whose corners meet: the faces (inner faces of four-line walls), then the outer faces.
constexpr std::array<std::array<WallLineSlot, 2>, 2> FacePairs{
    {{WallLineSlot::First, WallLineSlot::Second}, {WallLineSlot::OuterFirst, WallLineSlot::OuterSecond}}};

// Search reach of the wall tools: the wall's width in pixels, in drawing units.
double WallReach() {
    const double pixel = CurrentView(CurrentDrawing()).pixelSize;
    // The scale 1 / pixelSize turns units into pixels and the factor turns them back: at 0.5 units
    // a pixel, a width of 24 pixels is a reach of 12 units.
    return WallApertureWidth(CurrentVars().walls, 1 / pixel) * pixel;
}

}  // namespace

StyleTag WallLineTag(WallKind kind) {
    switch (kind) {
    case WallKind::TwoLine: return TwoLineWallTag;
    case WallKind::ThreeLine: return ThreeLineWallTag;
    case WallKind::FourLine: return FourLineWallTag;
    }
    return TwoLineWallTag;
}

std::optional<WallKind> WallKindOfLine(std::uint8_t tag) {
    // Several tags stand for one kind. Other tags give no kind, and an empty result never equals
    // the chain's own kind, so JoinWallEnd leaves such lines unopened.
    if ((tag >= 100 && tag <= 103) || (tag >= 5 && tag <= 8)) return WallKind::TwoLine;
    if ((tag >= 36 && tag <= 39) || tag == 44 || tag == 45) return WallKind::ThreeLine;
    if (tag >= 63 && tag <= 70) return WallKind::FourLine;
    return std::nullopt;
}

std::array<TEntityStyleRec, WallLineSlots> MakeWallLineStyles(const WallVars& walls, const TEntityStyleRec& current) {
    std::array<TEntityStyleRec, WallLineSlots> styles;
    styles.fill(current);
    for (TEntityStyleRec& style : styles) style.tag = WallLineTag(walls.kind);

    const auto take = [](TEntityStyleRec& style, const WallLineVars& look) {
        style.colour = look.colour;
        style.weight = look.weight;
        style.lineType = look.lineType;
        style.spacing = look.spacing;
    };
    if (walls.kind == WallKind::ThreeLine) take(styles[static_cast<int>(WallLineSlot::Centre)], walls.centreLine);
    if (walls.kind == WallKind::FourLine) {
        take(styles[static_cast<int>(WallLineSlot::First)], walls.innerLines);
        take(styles[static_cast<int>(WallLineSlot::Second)], walls.innerLines);
    }
    // The side face comes last, so its colour, weight and line type win over the looks taken
    // above; the spacing stays as it was.
    if (walls.side.on) {
        const auto [one, two] = OuterSlots(walls.kind);
        TEntityStyleRec& side = styles[static_cast<int>(walls.side.outside ? one : two)];
        side.colour = walls.side.colour;
        side.weight = walls.side.weight;
        side.lineType = walls.side.lineType;
        if (walls.kind == WallKind::TwoLine) side.tag = TwoLineSideFaceTag;
    }
    return styles;
}

LineWallChain::Result LineWallChain::BuildLineWallSegment(Point from, Point to) {
    const WallSegmentLines planned = WallFacePoints(from, to, layout_);
    const std::array<TEntityStyleRec, WallLineSlots> styles =
        MakeWallLineStyles(CurrentVars().walls, CurrentVars().style);

    WallLineAddresses added;
    for (int slot = 0; slot < WallLineSlots; ++slot) {
        if (!planned[slot]) continue;
        added[slot] = AddLineEntity(planned[slot]->from, planned[slot]->to, LineHeight::Current, styles[slot]);
        // A refusal returns before any member has changed, so the chain still ends at the segment
        // before.
        if (!added[slot]) return Result::Refused;
    }

    Result result = Result::Added;
    if (!HasSegment()) {
        first_ = added;
        start_ = from;
        startCentre_ = WallEndCentre(planned, layout_.kind, true);
    } else {
        JoinCorners(latest_, added);
    }
    latest_ = added;
    last_ = to;
    placed_.push_back({added, to});

    // Both centres come from planned lines, not from corners as joined. The first segment cannot
    // close on itself, as first_ and latest_ are then equal.
    const Point endCentre = WallEndCentre(planned, layout_.kind, false);
    const bool closes = first_ != latest_ && distance2(endCentre, startCentre_) < WallReach();
    if (closes && CloseOnto()) result = Result::Closed;

    // The flag keeps the start from being treated again with each later segment. A build that
    // closed the run has no open start left to treat.
    if (!startTreated_) {
        startTreated_ = true;
        if (result != Result::Closed) TreatWallEnd(first_, true);
    }
    return result;
}

void LineWallChain::KeepSegments(std::size_t count) {
    // A count of 0, or one that covers all segments, changes nothing. With five placed, a count of
    // 3 makes the third the latest; only the chain's memory is cut back, and no entity is deleted
    // here.
    if (count == 0 || count >= placed_.size()) return;
    placed_.resize(count);
    latest_ = placed_.back().lines;
    last_ = placed_.back().to;
}

void LineWallChain::JoinCorners(const WallLineAddresses& before, const WallLineAddresses& after) {
    for (const auto& [one, two] : FacePairs) {
        std::optional<Segment> b1 = Present(before, one), b2 = Present(before, two);
        std::optional<Segment> a1 = Present(after, one), a2 = Present(after, two);
        // A pair is joined only when all four lines are there, so slots that the wall kind lacks
        // are passed over. The four are stored only after JoinWallCorner has agreed, and having a
        // line means that its slot has an address.
        if (!b1 || !b2 || !a1 || !a2 || !JoinWallCorner(*b1, *b2, *a1, *a2)) continue;
        DeleteIfDegenerate(*before[static_cast<int>(one)], *b1);
        DeleteIfDegenerate(*before[static_cast<int>(two)], *b2);
        DeleteIfDegenerate(*after[static_cast<int>(one)], *a1);
        DeleteIfDegenerate(*after[static_cast<int>(two)], *a2);
    }
    std::optional<Segment> b = Present(before, WallLineSlot::Centre), a = Present(after, WallLineSlot::Centre);
    if (b && a && JoinAtCrossing(*b, *a)) {
        DeleteIfDegenerate(*before[static_cast<int>(WallLineSlot::Centre)], *b);
        DeleteIfDegenerate(*after[static_cast<int>(WallLineSlot::Centre)], *a);
    }
}

// A last segment that runs on in line with the first becomes one line with it; otherwise their corner is joined.
bool LineWallChain::CloseOnto() {
    bool allInLine = true;
    for (int slot = 0; slot < WallLineSlots; ++slot) {
        if (!latest_[slot]) continue;
        const auto latest = Present(latest_, WallLineSlot(slot)), first = Present(first_, WallLineSlot(slot));
        // One slot out of line, or with its line gone, is enough for an ordinary corner join.
        if (!latest || !first || !LinesCollinear(*latest, *first)) allInLine = false;
    }
    if (!allInLine) {
        JoinCorners(latest_, first_);
        return true;
    }
    for (int slot = 0; slot < WallLineSlots; ++slot) {
        std::optional<Segment> merged = Present(latest_, WallLineSlot(slot));
        if (!merged) continue;
        TEntityRec counterpart = GetEntityOrFail(*first_[slot]);
        // The latest line takes over the far end of the first: -8 to 0 and 0 to 10 become one line
        // from -8 to 10.
        merged->to = counterpart.line.to;
        if (!MayChangeEntity(counterpart)) continue;
        EraseFromScreen(counterpart, Redraw::Yes);
        ent_del(counterpart);
        DeleteIfDegenerate(*latest_[slot], *merged);
        // first_ must follow, as the address it held belongs to the deleted line.
        first_[slot] = latest_[slot];
    }
    return true;
}

void LineWallChain::FinishLineWallChain() {
    if (!HasSegment()) return;
    // A run that ends where it began has no end to treat, except that Cap is still carried out.
    if (NearChainStart(last_, start_) && CurrentVars().walls.ends != WallEnds::Cap) return;
    TreatWallEnd(latest_, false);
}

void LineWallChain::TreatWallEnd(const WallLineAddresses& lines, bool atStart) {
    if (!CurrentLayerUnlocked()) return;
    switch (CurrentVars().walls.ends) {
    case WallEnds::Open: return;
    case WallEnds::Join: (void)JoinWallEnd(lines, atStart); return;
    case WallEnds::Cap: CapWallEnd(lines, atStart); return;
    }
}

void LineWallChain::CapWallEnd(const WallLineAddresses& lines, bool atStart) {
    const auto [one, two] = OuterSlots(layout_.kind);
    const std::optional<Segment> s1 = Present(lines, one), s2 = Present(lines, two);
    if (!s1 || !s2) return;
    (void)AddLineEntity(atStart ? s1->from : s1->to, atStart ? s2->from : s2->to, LineHeight::Current,
                        CurrentVars().style);
}

// The end runs into the nearest line across it. When that line is a face of a wall of the same kind, the stretch of it
// between the new faces is taken out, so that the two walls open into each other.
bool LineWallChain::JoinWallEnd(const WallLineAddresses& lines, bool atStart) {
    // The run's own lines could otherwise be found as the nearest ones, so they are hidden until
    // the end of the method. The loop leaves a pair with continue and not return, because the
    // lines must be made visible to searches again.
    const std::vector<TEntityRec> hidden = HideChainLines({first_, latest_}, true);

    const Override<int> aperture(CurrentVars().selection.aperture,
                                 WallApertureWidth(CurrentVars().walls, 1 / CurrentView(CurrentDrawing()).pixelSize));
    const auto nearest = [&](Point p, ReportMiss report) {
        TModeRec search = mode_init1();
        mode_ignore(search);
        mode_enttype(search, EntityKind::Line);
        return ent_near_pnt(p, search, report);
    };

    bool joined = false;
    for (const auto& [one, two] : FacePairs) {
        const std::optional<Segment> f1 = Present(lines, one), f2 = Present(lines, two);
        if (!f1 || !f2) continue;
        const Point mid = pnt_mean(atStart ? f1->from : f1->to, atStart ? f2->from : f2->to);
        std::optional<TEntityRec> found = nearest(mid, ReportMiss::Yes);
        if (!found) continue;
        const Segment across{found->line.from, found->line.to};
        const std::optional<Segment> e1 = ExtendedTo(*f1, across, atStart), e2 = ExtendedTo(*f2, across, atStart);
        if (!e1 || !e2) continue;

        if (WallKindOfLine(found->tag) == layout_.kind) {
            const Point x1 = atStart ? e1->from : e1->to, x2 = atStart ? e2->from : e2->to;
            const bool inside1 = IsOnSegment(between(across.from, across.to, x1, 0));
            const bool inside2 = IsOnSegment(between(across.from, across.to, x2, 0));
            // One crossing on the found line is enough. If both miss it, or the line may not be
            // changed, the new faces stay as they were too.
            if (!inside1 && !inside2) continue;
            if (!MayChangeEntity(*found)) continue;
            // The crossings are put in order along the found line. For a line from 0 to 100
            // crossed at 60 and 40, the new piece runs from 60 to 100 and the old one is cut to 0
            // to 40.
            const bool firstNearer = dist2sq(x1, across.from) <= dist2sq(x2, across.from);
            const Point nearX = firstNearer ? x1 : x2, farX = firstNearer ? x2 : x1;
            TEntityRec piece = *found;
            piece.line = {AtZ(farX, across.from.z), across.to};
            // The new piece keeps the look, tag and layer of the line it came from, so that a
            // later join still takes it for the same kind of wall.
            TEntityStyleRec look = CurrentVars().style;
            look.colour = found->colour;
            look.lineType = found->lineType;
            look.weight = found->weight;
            look.spacing = found->spacing;
            look.tag = found->tag;
            piece.addr = {};
            if (!samepnt2(piece.line.from, piece.line.to, Fuzz) && AddEntityToLayer(piece, look, found->layer)) {
                TEntityRec anchor = *found;
                (void)ent_relink(anchor, piece);
                DrawOnScreen(piece, Redraw::Yes);
            }
            // This comes after the new piece is linked, since it can delete the found line when
            // the nearer crossing falls on its start.
            DeleteIfDegenerate(found->addr, {across.from, AtZ(nearX, across.to.z)});
        }
        DeleteIfDegenerate(*lines[static_cast<int>(one)], *e1);
        DeleteIfDegenerate(*lines[static_cast<int>(two)], *e2);
        joined = true;
    }

    // The centre line only runs up to what it meets: it opens no wall, a miss is not reported, and
    // the result stays as the faces left it.
    if (const std::optional<Segment> centre = Present(lines, WallLineSlot::Centre)) {
        const Point end = atStart ? centre->from : centre->to;
        if (const std::optional<TEntityRec> found = nearest(end, ReportMiss::No)) {
            if (const auto moved = ExtendedTo(*centre, {found->line.from, found->line.to}, atStart)) {
                DeleteIfDegenerate(*lines[static_cast<int>(WallLineSlot::Centre)], *moved);
            }
        }
    }
    (void)HideChainLines({first_, latest_}, false);
    return joined;
}

}  // namespace zk
