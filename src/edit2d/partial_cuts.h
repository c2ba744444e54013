// Where a partial erase cuts: the piece between two points of a segment, or between two directions of an arc.
#pragma once

#include <optional>

#include "geometry/shapes.h"

namespace zk {

// The part of a segment that goes, as fractions of its length from its start: 0 and 1 are its ends.
struct CutSpan {
    double from = 0;
    double to = 1;
};

// For two points on a segment, given by their fractions, and its length. A point within 1e-6 of an end counts as on
// it. Nothing when neither point lies strictly inside.
std::optional<CutSpan> SpanBetween(double first, double second, double length);

// The sweep from a to b, or from b to a, whichever holds c: the part to remove, its end not below its start.
Sweep RemovedSweep(double a, double b, double c);

// What is left of an arc; a second piece when the cut lies within it. Nothing when the cut misses it, also when a cut
// direction is exactly one of its ends.
struct ArcPieces {
    Sweep kept;
    std::optional<Sweep> second;
};
std::optional<ArcPieces> CutSweep(Sweep arc, Sweep removed);

}  // namespace zk
