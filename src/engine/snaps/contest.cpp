/*
 * Picks, from the points a list of candidates offers, the one nearest to the cursor, and words its
 * hint. Run makes each candidate the present one in turn and passes the contest to OfferPlanPoints
 * or OfferDrawnPoints, which call back into the public offer methods; both of these end in the
 * private Offer, where the clip, window and distance tests decide. Offers therefore make sense
 * only during Run, and since best_ is not reset, a contest serves for one Run. The search and the
 * candidates are held by reference and must outlive it.
 */
#include "engine/snaps/contest.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/units/distance_text.h"
#include "engine/cursor/rubber_band.h"
#include "engine/snaps/messages.h"
#include "geometry/plan/distance.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

std::string HintFor(SnapMode mode, const TDrawingVars& vars) {
    using enum SnapMode;
    const int number = static_cast<int>(mode);
    // Tested before the switch because division codes run on from 11 without enumerators of their
    // own: code 13 with 5 divisions set reads 2/5.
    if (mode >= Division) return fmt::format("{}/{}", number - static_cast<int>(Division), vars.snap.divisions);
    switch (mode) {
    case Nearest: return GetMsg(msg::SnapHintNearest);
    case End: return GetMsg(msg::SnapHintEnd);
    case Middle: return GetMsg(msg::SnapHintMiddle);
    case Centre: return GetMsg(msg::SnapHintCentre);
    case Quadrant: return GetMsg(msg::SnapHintQuadrant);
    case Intersection: return GetMsg(msg::SnapHintIntersection);
    case Perpendicular: return GetMsg(msg::SnapHintPerpendicular);
    case Tangent: return GetMsg(msg::SnapHintTangent);
    default:
        // A negative code is negated to reach the snap it is offset from: -2 asks for the hint of
        // Middle, and the inner call ends in the switch.
        return GetMsg(msg::SnapHintOffset) + cvdisst(vars.snap.offset, vars.units.distance) +
               GetMsg(msg::SnapHintFrom) + HintFor(SnapMode{-number}, vars);
    }
}

// More are crossed with each other only in part: the pairs grow with the square of their number.
constexpr std::size_t MostCrossedCandidates = 100;

// How far from the cursor a candidate passes, in plan, to rank a crowd; those that cannot be told come first.
double Remoteness(const SnapCandidate& candidate, Point cursor) {
    const TEntityRec& ent = candidate.ent;
    const auto placed = [&](Point p) { return AtZ(xform_pnt(p, candidate.placement), 0); };
    if (IsLineKind(ent.kind)) return dis_from_seg(placed(ent.line.from), placed(ent.line.to), cursor);
    // Measured to the full circle whatever the sweep: radius 5 and a cursor 7 from the centre give
    // 2. Another placement could distort the circle, so it falls through to 0.
    if (IsArcKind(ent.kind) && mat_isident(candidate.placement)) {
        return std::abs(distance2(AtZ(ent.arc.centre, 0), cursor) - ent.arc.radius);
    }
    return 0;
}

std::vector<const SnapCandidate*> CrossedOf(std::span<const SnapCandidate> candidates, Point cursor) {
    std::vector<const SnapCandidate*> crossed;
    crossed.reserve(candidates.size());
    for (const SnapCandidate& candidate : candidates) crossed.push_back(&candidate);
    if (crossed.size() <= MostCrossedCandidates) return crossed;

    std::vector<std::pair<double, const SnapCandidate*>> ranked;
    ranked.reserve(crossed.size());
    for (const SnapCandidate* candidate : crossed) ranked.emplace_back(Remoteness(*candidate, cursor), candidate);
    const auto nearest = ranked.begin() + MostCrossedCandidates;
    // Splits the list without sorting it: the nearest 100 come first, in no set order.
    std::ranges::nth_element(ranked, nearest, {}, [](const auto& entry) { return entry.first; });
    crossed.clear();
    for (auto entry = ranked.begin(); entry != nearest; ++entry) crossed.push_back(entry->second);
    return crossed;
}

}  // namespace

SnapContest::SnapContest(const SnapSearch& search, std::span<const SnapCandidate> candidates)
    : search(search), candidates(candidates), crossed(CrossedOf(candidates, search.cursor)) {}

Point SnapAnchor(const SnapSearch& search) { return AtZ(Rubber(search.drawing).anchor, 0); }

std::optional<SnapPoint> SnapContest::Run() {
    const bool exact = search.pipe.view.IsPlan() && !search.in3d;
    for (const SnapCandidate& candidate : candidates) {
        // Must precede the offers, since Offer reads the clip from it and stores it with the
        // winner.
        present_ = &candidate;
        if (exact && IsPlanFigure(candidate.ent.kind) && mat_isident(candidate.placement)) {
            OfferPlanPoints(*this, candidate);
        } else {
            OfferDrawnPoints(*this, candidate);
        }
    }
    if (!best_) return std::nullopt;
    return SnapPoint{best_->point, HintFor(best_->mode, search.drawing.Vars()), best_->candidate->links};
}

void SnapContest::OfferSnapPoint(Point inDrawing, SnapMode mode) {
    const DrawPipe& pipe = search.pipe;
    const auto seen = pipe.view.IsPlan() ? inDrawing : pipe_xformpnt(pipe, inDrawing, pipe.view.matrices.entity);
    // Nearness is judged in the view even when the answer is a point in the drawing. A point the
    // view cannot place is dropped.
    if (seen) Offer(*seen, search.in3d ? inDrawing : AtZ(*seen, search.drawing.Vars().z.base), mode);
}

void SnapContest::OfferViewSnapPoint(Point inView, SnapMode mode) {
    Offer(inView, AtZ(inView, search.drawing.Vars().z.base), mode);
}

// Of equally near points the first stays.
void SnapContest::Offer(Point inView, Point answer, SnapMode mode) {
    // Rejected before the comparison, so that a point clipped away cannot displace a visible one
    // farther off.
    if (!pnt_valid(answer) || (present_->clip && !present_->clip->Holds(inView))) return;
    if (search.modes.insideView && !search.options.strict && !search.pipe.view.window.ContainsInPlan(inView)) return;
    const double distance = dist2sq(search.cursor, inView);
    if (!best_ || distance < best_->squaredDistance) best_ = {answer, mode, distance, present_};
}

}  // namespace zk
