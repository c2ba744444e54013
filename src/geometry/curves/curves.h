// Smooth curves as the points of their chords.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/function_ref.h"
#include "base/scoped.h"
#include "geometry/shapes.h"

namespace zk {

// The directions that cut a sweep into chords, both ends included. `divisions` counts the chords of a full turn, and
// the last chord takes what is left.
std::vector<double> ChordDirections(Sweep sweep, int divisions);
// The same for a positive step, and a sweep whose end is not before its start.
std::vector<double> StepDirections(Sweep sweep, double step);
// The directions of StepDirections between the two ends alone.
template <typename Visit>
void ForEachInnerStepDirection(Sweep sweep, double step, Visit&& visit) {
    constexpr double Sliver = 1e-9;  // of a step: too little for a chord of its own
    const auto [start, end] = sweep;
    const double steps = (end - start) / step;
    for (int i = 1; i + Sliver < steps; ++i) visit(start + i * step);
}
// The directions of StepDirections one by one, in order, without a row of them. A template, so that each arc drawn
// takes its chords without a call for each.
template <typename Visit>
void ForEachStepDirection(Sweep sweep, double step, Visit&& visit) {
    visit(sweep.start);
    ForEachInnerStepDirection(sweep, step, visit);
    visit(sweep.end);
}

// The ends of an arc's chords, from the unit vectors of their directions. Those of the last sweep and step are kept for
// the next arc that is cut the same way: most arcs of a plan come in runs of one size, and a hatched circle is traced
// for its hatch as well as drawn. Those of the sweep's two ends are kept for an arc of the same sweep at any step, as
// every circle is. Each end is exactly where pnt_polar would place it.
class ChordEnds {
public:
    // The unit vectors of ForEachStepDirection's directions, good until the next call.
    std::span<const Point> UnitsOf(Sweep sweep, double step);
    // Those of ChordDirections' directions.
    std::span<const Point> UnitsOfChords(Sweep sweep, int divisions);
    std::size_t Kept() const { return units_.size(); }

    static Point End(Point centre, double radius, Point unit) {
        return centre + Point{radius * unit.x, radius * unit.y};
    }

private:
    Sweep sweep_;
    double step_ = 0;
    std::vector<Point> units_;  // empty until the first call, and then never
    Point startUnit_;           // of sweep_
    Point endUnit_;
};

// Chord ends kept on one thread from one arc to the next.
struct KeptChordEnds {
    class ChordEnds ends;
    bool inUse = false;
};

// The kept ends, or ends of its own for an arc that is cut while another is, as a visitor of the chords may do. The
// kept ends of more chords than a large circle on the screen takes are let go when the place is left.
class ChordEndsPlace : Pinned {
public:
    explicit ChordEndsPlace(KeptChordEnds& kept)
        : kept_(kept.inUse ? nullptr : &kept), inUse_(kept.inUse, true), ends_(kept_ ? kept.ends : own_.emplace()) {}
    ~ChordEndsPlace() {
        if (kept_ && kept_->ends.Kept() > MostKept) kept_->ends = {};
    }

    class ChordEnds& Ends() {
        return ends_;
    }

private:
    static constexpr std::size_t MostKept = 1024;

    KeptChordEnds* kept_;
    Override<bool> inUse_;
    std::optional<class ChordEnds> own_;
    class ChordEnds& ends_;
};

// Both run from the first control point to the last in so many chords. Fewer than three points are given back as
// they are. The knots of the B-spline are uniform, and its order is at most the number of points.
std::vector<Point> BezierPoints(std::span<const Point> controls, int chords);
std::vector<Point> BSplinePoints(std::span<const Point> controls, int order, int chords);

// A bicubic Bezier patch has four rows of four control points; u runs from row to row.
using PatchControls = std::span<const Point, 16>;
using PointGrid = std::vector<std::vector<Point>>;
PointGrid PatchNet(PatchControls controls);
PointGrid PatchPoints(PatchControls controls, int uChords, int vChords);

struct EndTangents {
    Point start;
    Point end;
};

struct ContourShape {
    bool closed = false;
    std::optional<EndTangents> tangents = {};  // of an open curve; without them its ends follow its points
    double tension = 1;                        // the factor on those, and on the tangents between spans
    int chordsPerSpan = 10;
};

// A chain of cubic spans through the points. A closed one ends with its first point again.
std::vector<Point> ContourPoints(std::span<const Point> points, const ContourShape& shape);
// The same, with each span cut into as many chords as `chordsOf` says, given the span's point for t from 0 to 1.
using SpanCurve = FunctionRef<Point(double t)>;
std::vector<Point> ContourPoints(std::span<const Point> points, const ContourShape& shape,
                                 FunctionRef<int(SpanCurve)> chordsOf);

}  // namespace zk
