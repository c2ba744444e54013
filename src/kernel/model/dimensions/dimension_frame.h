// The measures from which each piece of a dimension's layout starts.
#pragma once

#include "geometry/shapes.h"
#include "kernel/records/annotation_parts.h"

namespace zk {

struct DimensionFrame {
    explicit DimensionFrame(const DimensionPart& dimension);

    // Whether the text is at the end of a leader.
    bool HasLeader() const { return dim.dmleader && dim.LeaderPoints().size() >= 2; }
    Point AtBase(Point p) const { return AtZ(p, dim.disbase); }
    Point Middle() const { return pnt_mean(line.from, line.to); }

    // Limits are two lines of text.
    double TextHeight() const { return dim.dimlim ? 2 * dim.dmtxtsz : dim.dmtxtsz; }

    // Half the width of an arrowhead, and the radius of a dot.
    double TerminatorRadius() const { return dim.dmarrsz * dim.dmtxtsz / 2; }
    double ArrowLength() const { return dim.arratio * TerminatorRadius(); }
    // How much of the dimension line one terminator takes.
    double TerminatorLength() const;
    bool HasTerminators() const;
    bool HasFilled(Terminator kind) const { return dim.filledarrow && dim.dimtic == kind && HasTerminators(); }

    const DimensionPart& dim;
    Segment line;  // from the foot of the first point to that of the second
    double length = 0;
    double lineAngle = 0;
    double extensionAngle = 0;  // from the measured points to the line
};

}  // namespace zk
