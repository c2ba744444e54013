/*
 * Derives the feet, length and angles of a dimension once, on construction. Each initialiser uses
 * members set before it, so the header must keep declaring dim first, then line, then the rest.
 */
#include "kernel/model/dimensions/dimension_frame.h"

#include "geometry/plan/distance.h"
#include "kernel/model/dimensions/dimension_points.h"

namespace zk {
namespace {

// A point that lies on the dimension line shows no direction, so the other one is asked.
double ExtensionAngle(const DimensionPart& dim, const Segment& line) {
    constexpr double OnLine = 1e-6;
    if (!samepnt2(dim.pt2, line.to, OnLine)) return angle(dim.pt2, line.to);
    if (!samepnt2(dim.pt1, line.from, OnLine)) return angle(dim.pt1, line.from);
    // With both points on the line, the extension lines are taken square to it.
    return angle(line.from, line.to) + HalfPi;
}

}  // namespace

DimensionFrame::DimensionFrame(const DimensionPart& dimension)
    : dim(dimension),
      line(ProjectOnDimensionLine(AtBase(dim.pt1), AtBase(dim.pt2), dim.pt3, DimensionLineAngle(dim))),
      length(distance2(line.from, line.to)),
      lineAngle(angle(line.from, line.to)),
      extensionAngle(ExtensionAngle(dim, line)) {}

double DimensionFrame::TerminatorLength() const {
    switch (dim.dimtic) {
    case Terminator::Arrow: return dim.dmnoline1 && dim.dmnoline2 ? 0 : ArrowLength();
    case Terminator::Dot: return TerminatorRadius();
    default: return 0;
    }
}

bool DimensionFrame::HasTerminators() const {
    // Two arrows of length 3 need more than 6. The second test only matters at length 0, because
    // an arratio of 0 already makes the arrow length 0.
    return 2 * TerminatorLength() < length || (dim.dimtic == Terminator::Arrow && dim.arratio == 0);
}

}  // namespace zk
