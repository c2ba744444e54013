// A move, a rotation in plan or an enlargement: a matrix that is known to keep shapes upright.
#pragma once

#include <cmath>

#include "geometry/angles.h"
#include "geometry/matrix.h"
#include "geometry/scalar.h"

namespace zk {

struct Motion {
    Matrix matrix;
    double turn = 0;
    Point factors{1, 1, 1};

    bool Turns() const { return turn != 0; }
    bool Scales() const { return factors != Point{1, 1, 1}; }
    double MeanFactor() const { return mean(std::abs(factors.x), std::abs(factors.y)); }

    Point InSpace(Point p) const { return xform_pnt(p, matrix); }
    Point InPlan(Point p) const { return xform_2d(p, matrix); }
    double Turned(double angle) const { return Turns() ? WrapAngle(angle + turn) : angle; }
};

}  // namespace zk
