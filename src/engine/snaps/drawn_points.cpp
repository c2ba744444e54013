// The snap points of any entity in any view: those of its point walk, and those of its stroke nearest to the cursor.
#include <algorithm>

#include "base/settings/preferences.h"
#include "display/dispatch/draw_ent.h"
#include "engine/snaps/contest.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/space/plane.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/model/walks/point_walk.h"

namespace zk {
namespace {

constexpr double ShortestStrokePixels = 3;

// One stroke in two forms: inDrawing is whole, inView is cut to what the view shows, so their ends
// need not correspond.
struct DrawnSegment {
    Segment inDrawing;
    Segment inView;
};

// Takes the strokes of one entity as it is drawn and keeps the one that passes nearest to the
// cursor.
class NearestStroke final : public PipeSink {
public:
    explicit NearestStroke(const SnapSearch& search) : search_(search) {}

    void AddSegment(DrawPipe&, Point from, Point to, const Matrix& xform, const PenStyle&, DrawMode,
                    Drawing&) override {
        const View& view = search_.pipe.view;
        const Segment segment{xform_pnt(from, xform), xform_pnt(to, xform)};
        const auto seen = pipe_clipline(search_.pipe, segment, view.matrices.entity);
        // The length is that of the visible part: at 0.5 drawing units a pixel, strokes of up to
        // 1.5 units are passed over.
        if (!seen || distance2(seen->from, seen->to) <= ShortestStrokePixels * view.pixelSize) return;

        const double distance = dis_from_seg(seen->from, seen->to, search_.cursor);
        // least_ counts only once a stroke is found, so its initial 0 rejects nothing. Of equally
        // near strokes the first stays.
        if (found && distance >= least_) return;
        found = {segment, *seen};
        least_ = distance;
    }

    std::optional<DrawnSegment> found;

private:
    const SnapSearch& search_;
    double least_ = 0;
};

// Empty if no stroke is both visible and long enough. The entity is drawn anew at each call, which
// is what makes crossings costly.
std::optional<DrawnSegment> NearestDrawnSegment(const SnapSearch& search, const SnapCandidate& candidate) {
    DrawPipe pipe = pipe_inithit(search.drawing);
    pipe.xformDepth = 1;
    pipe.planShortcuts = false;
    NearestStroke sink(search);
    draw_ent({pipe, DrawMode::Unlisted, candidate.placement, sink}, candidate.ent);
    return sink.found;
}

// Their strokes only approximate them, so a crossing would lie beside the true one.
bool NoHitIntersection(EntityKind kind) {
    return IsArcKind(kind) || IsCurveKind(kind) || IsTextKind(kind) ||
           IsOneOf(kind, EntityKind::Ellipse, EntityKind::Arc3d);
}

void OfferCrossings(SnapContest& contest, const SnapCandidate& candidate, const DrawnSegment& own) {
    // Compared by address: crossed points into the array the candidates come from, so a copy of a
    // candidate would not be found.
    if (std::ranges::find(contest.crossed, &candidate) == contest.crossed.end()) return;
    for (const SnapCandidate* other : contest.crossed) {
        if (other == &candidate || NoHitIntersection(other->ent.kind)) continue;
        // With 100 crossed candidates, each can cause 99 of these drawings, 9,900 in all.
        const auto across = NearestDrawnSegment(contest.search, *other);
        if (!across) continue;
        if (contest.search.in3d) {
            const Segment &a = own.inDrawing, &b = across->inDrawing;
            if (const auto p = intr_lines3d(a.from, a.to, b.from, b.to)) {
                contest.OfferSnapPoint(*p, SnapMode::Intersection);
            }
        } else if (const auto p = intr_lines(own.inView.from, own.inView.to, across->inView.from, across->inView.to)) {
            contest.OfferViewSnapPoint(*p, SnapMode::Intersection);
        }
    }
}

void OfferStrokePoints(SnapContest& contest, const SnapCandidate& candidate) {
    const SnapSearch& search = contest.search;
    const SnapVars& on = search.modes;
    // Spares the drawing when none of the modes that need a stroke is on.
    if (!on.nearest && !on.intersection && !on.perpendicular) return;
    const auto stroke = NearestDrawnSegment(search, candidate);
    if (!stroke) return;

    const auto [from, to] = stroke->inView;
    // A foot found in the view has no depth in the drawing, so 3D entry gets neither this point
    // nor the perpendicular below.
    if (on.nearest && !search.in3d) contest.OfferViewSnapPoint(project(from, to, search.cursor), SnapMode::Nearest);
    if (on.intersection && !NoHitIntersection(candidate.ent.kind)) OfferCrossings(contest, candidate, *stroke);
    if (!on.perpendicular || search.in3d || (candidate.ofText && !Prefs().perpendicularSnapToText)) return;

    const Point foot = project(from, to, SnapAnchor(search));
    if (search.ExtendsLines() || IsOnSegment(between(from, to, foot, Fuzz))) {
        contest.OfferViewSnapPoint(foot, SnapMode::Perpendicular);
    }
}

}  // namespace

void OfferDrawnPoints(SnapContest& contest, const SnapCandidate& candidate) {
    OfferStrokePoints(contest, candidate);

    DrawPipe pipe = contest.search.pipe;
    pipe.snap = contest.search.modes;
    // Set on a copy of the pipe, so the search's own stays unchanged for the next candidate.
    // Offset points may lie beside the entity, which a strict search rules out.
    pipe.snap->offsetPoints &= !contest.search.options.strict;
    EntSegmentWalk(pipe, candidate.ent, candidate.placement, [&](const WalkedPoint& at) {
        contest.OfferSnapPoint(at.Placed(), SnapMode{static_cast<int>(at.code)});
        return Visit::GoOn;
    });
}

}  // namespace zk
