// What a 3D enlargement makes of the kinds that a matrix cannot keep whole: circles that it stretches become
// ellipses, texts take its sizes, dimensions its points.
#pragma once

#include "geometry/matrix.h"
#include "kernel/records/entity.h"

namespace zk {

// The ellipse that a matrix makes of o + cos t a + sin t b in plan, a and b being any two conjugate radii.
struct EllipseAxes {
    double angle = 0;  // of the first axis
    double first = 0;  // its radius
    double second = 0;
};

// The first axis is the one nearest to the parameter `near`: 0 keeps an ellipse's own axes, pi/2 gives a circle
// stretched along x its radius along y first.
EllipseAxes ConjugateAxes(Point a, Point b, double near);

void Enlarge2dEntity(TEntityRec& ent, const Matrix& matrix);

}  // namespace zk
