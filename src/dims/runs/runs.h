// What the linear dimension command keeps of the run that it is building, and the states that serve it: the step to
// the next dimension of a run, the entity that gives the two points, automatic dimensioning along a fence, and
// exploding dimensions.
#pragma once

#include <cstddef>
#include <vector>

#include "dims/linear/linear_geometry.h"
#include "geometry/point.h"

namespace zk {

enum class RunStyle { None = -1, Baseline, Chain };

// The dimension that a run continues from, and where the run began.
struct DimensionRunRec {
    RunStyle style = RunStyle::None;
    bool automatic = false;
    double lineAngle = 0;  // of the last dimension's line
    double outwards = 0;   // from its measured points towards its line
    Point first;           // of the run
    Point second;          // the point from which the next dimension of a chain measures
    Point footA;           // the ends of the last dimension line
    Point footB;
    Point linePoint;  // through which the next dimension line goes
    int count = 0;    // dimensions in the run
};

// The record of StateId::ChainDim, which prepares the next dimension of a run from the last.
struct ChainDimArgs {
    DimensionRunRec* run = nullptr;
    Point first;  // the answer
    Point second;
    bool newLine = false;  // the run's dimension line has moved, so the extension lines start at the old one
    bool stack = false;    // move the line by the increment, for a baseline run
};

// The same step, for those that need no state.
void ChainDimStep(ChainDimArgs& args);

// The record of StateId::PickEntityForDim.
struct PickForDimArgs {
    Point first;  // the answer
    Point second;
    bool found = false;
};

// The two points that a dimension of a line, circle, arc or wall measures, in the drawing's direction of measurement.
// The circle's are those of its diameter through the point clicked, in the aligned direction.
struct EntityDimPoints {
    Point first;
    Point second;
};

// Up to this many points are found along one fence.
inline constexpr std::size_t MostAutoDimPoints = 250;

// The record of StateId::AutoDim.
struct AutoDimArgs {
    DimensionRunRec* run = nullptr;
    std::vector<AutoDimPoint> points;  // the answer, sorted along the fence
    std::size_t first = 0;             // the first that lies far enough from points[0]
    bool found = false;
};

// The points where a fence meets lines, walls, doors, windows and markers on the current layer, or on all layers that
// are on, sorted along it. One point alone gives the ends of the fence.
std::vector<AutoDimPoint> AutoDimCollect(Point start, Point end);

void RegisterDimRuns();

}  // namespace zk
