// Keeping lettering readable under a matrix that would mirror it or stand it on its head.
#pragma once

#include "geometry/matrix.h"

namespace zk {

// What to apply, before `xform`, to lettering whose base line runs at `angle`: it flips the lettering about the pivot
// so that it comes out reading from the left. The identity when it does already.
Matrix ReadableFlip(Point pivot, double angle, const Matrix& xform);

// The direction, or its opposite if a text along it would be upside down; in 0..2 pi.
double ReadableAngle(double angle);

}  // namespace zk
