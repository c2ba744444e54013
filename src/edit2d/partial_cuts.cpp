/*
 * Works out in plain numbers what a partial erase removes and leaves, without touching an entity
 * or keeping state. For a segment, SpanBetween turns two fractions into the span to remove. For a
 * curve, RemovedSweep first picks which way round the cut goes, and CutSweep then takes that sweep
 * from the arc and gives one or two pieces to keep.
 */
#include "edit2d/partial_cuts.h"

#include <cmath>
#include <cstdlib>

#include "geometry/angles.h"

namespace zk {
namespace {

constexpr double EndTolerance = 1e-6;

// 1 on the start, 2 on the end, -1 before the start, -2 beyond the end, 0 within.
int Place(double fraction, double length) {
    // Scaled to a length first, so that the tolerance is a distance whatever the size of the
    // segment: on a length of 10, a fraction of 0.00000005 lies 5e-7 from the start and counts as
    // on it.
    const double along = fraction * length;
    if (std::abs(along) <= EndTolerance) return 1;
    if (std::abs(along - length) <= EndTolerance) return 2;
    if (fraction < 0) return -1;
    if (fraction > 1) return -2;
    return 0;
}

// The start in [0, 2 pi), and the end not below it.
Sweep Normalised(Sweep sweep) {
    const double start = angnormalize(sweep.start);
    double end = sweep.end;
    while (end < start) end += TwoPi;
    while (end - start >= TwoPi) end -= TwoPi;
    return {start, end};
}

bool StrictlyOn(double direction, Sweep arc) {
    if (std::abs(angnormalize(direction) - angnormalize(arc.start)) < Fuzz) return false;
    if (std::abs(angnormalize(direction) - angnormalize(arc.end)) < Fuzz) return false;
    return betweenang(direction, arc);
}

}  // namespace

std::optional<CutSpan> SpanBetween(double first, double second, double length) {
    const int a = Place(first, length), b = Place(second, length);
    if (a != 0 && b != 0) return std::nullopt;
    if (a == 0 && b == 0) return CutSpan{std::min(first, second), std::max(first, second)};
    // From here on just one point lies inside, and the cut runs from it to the end that the other
    // is on or beyond: 1.4 and 0.3 give 0.3 to 1.
    if (std::abs(a) == 2) return CutSpan{second, 1};
    if (std::abs(a) == 1) return CutSpan{0, second};
    if (std::abs(b) == 2) return CutSpan{first, 1};
    return CutSpan{0, first};
}

Sweep RemovedSweep(double a, double b, double c) {
    a = angnormalize(a);
    b = angnormalize(b);
    // With a at 0.5, b at 1 and c at 3, c is not between them, so they swap and the sweep runs
    // from 1 to 0.5 + 2 pi.
    if (!betweenang(c, {a, b})) std::swap(a, b);
    while (b < a) b += TwoPi;
    return {a, b};
}

std::optional<ArcPieces> CutSweep(Sweep arc, Sweep removed) {
    const bool startIn = StrictlyOn(removed.start, arc), endIn = StrictlyOn(removed.end, arc);
    if (!startIn && !endIn) return std::nullopt;
    if (startIn && !endIn) return ArcPieces{Normalised({arc.start, removed.start})};
    if (!startIn) return ArcPieces{Normalised({removed.end, arc.end})};
    // Both cut directions are on the arc, but the cut runs over its ends, so the middle stays: an
    // arc from 0 to 3 cut from 2 round to 1 keeps 1 to 2.
    if (betweenang(arc.end, removed)) return ArcPieces{Normalised({removed.end, removed.start})};
    return ArcPieces{Normalised({arc.start, removed.start}), Normalised({removed.end, arc.end})};
}

}  // namespace zk
