// The characteristic points of any entity, for snapping, window tests and extents.
#pragma once

#include <vector>

#include "kernel/model/walks/contents.h"

namespace zk {

// What a point is to its entity. Only a snap walk yields other points than vertices.
enum class PartCode {
    OffsetFromMiddle = -2,  // at the snap distance from the middle of an edge
    OffsetFromEnd = -1,
    Vertex = 1,  // also a centre or a control point
    Midpoint = 2,
    Division = 11,  // and above: see SnapDivisionCode
};

inline constexpr int MostSnapDivisions = 10'000;

// Of the i-th division point of an edge. It tells how many divisions away the nearer end is.
constexpr PartCode SnapDivisionCode(int i, int divisions) {
    return PartCode{static_cast<int>(PartCode::Division) + std::min(i, divisions - i)};
}

struct WalkedPoint {
    Point point;
    const Matrix& matrix;  // still to be applied; it ends with the one that the walk was given
    PartCode code;

    Point Placed() const { return xform_pnt(point, matrix); }
};

// During a visit the pipe is set for that point, so pipe_xformpnt(pipe, at.point, at.matrix) shows it in the view.
using PointVisitor = FunctionRef<Visit(const WalkedPoint& at)>;

// A point may come more than once.
void EntSegmentWalk(DrawPipe& pipe, const TEntityRec& ent, const Matrix& matrix, PointVisitor visit);

// Grows the box by each point that EntSegmentWalk hands its visitor, placed.
void GrowByWalkedPoints(Box& box, DrawPipe& pipe, const TEntityRec& ent, const Matrix& matrix);

// The same points, in the coordinates of whatever holds the entity.
std::vector<Point> WalkedPoints(DrawPipe pipe, const TEntityRec& ent);

}  // namespace zk
