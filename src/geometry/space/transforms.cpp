/*
 * Builds 4x4 matrices for row vectors: a translation sits in the last row, and in a product the
 * left factor acts first. Compound transformations therefore read in the order in which they act:
 * move the centre to the origin, scale or turn, move back.
 */
#include "geometry/space/transforms.h"

#include "geometry/angles.h"
#include "geometry/space/coordinates.h"

namespace zk {

Matrix settran(Point by) { return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {by.x, by.y, by.z, 1}}}; }

Matrix setscale(Point factors) {
    return {{{factors.x, 0, 0, 0}, {0, factors.y, 0, 0}, {0, 0, factors.z, 0}, {0, 0, 0, 1}}};
}

Matrix setscale_about(Point centre, Point factors) { return settran(-centre) * setscale(factors) * settran(centre); }

Matrix setrotate(double angle, Axis axis) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    switch (axis) {
    case Axis::X: return {{{1, 0, 0, 0}, {0, c, s, 0}, {0, -s, c, 0}, {0, 0, 0, 1}}};
    case Axis::Y: return {{{c, 0, -s, 0}, {0, 1, 0, 0}, {s, 0, c, 0}, {0, 0, 0, 1}}};
    case Axis::Z: return {{{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    }
    return setscale({0, 0, 0});
}

Matrix setrot_about(Point centre, Axis axis, double angle) {
    return settran(-centre) * setrotate(angle, axis) * settran(centre);
}

// The first turn brings the direction into the xz plane, the second tips it up about y. (1, 0, 0)
// needs none of the first and -90 degrees of the second.
Matrix setrot_dirz(Point direction) {
    const auto [inPlan, azimuth, z] = cart_cylind(direction);
    return setrotate(-azimuth, Axis::Z) * setrotate(arctan2(inPlan, z) - HalfPi, Axis::Y);
}

Matrix setobliq(double angle, double factor) {
    const Point shift = sincos(factor, angle);
    return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {shift.x, shift.y, 1, 0}, {0, 0, 0, 1}}};
}

Matrix setpers(double distance) {
    Matrix m;
    // This cell feeds z into the homogeneous coordinate: distance 10 gives -0.1, so z = 5
    // contributes -0.5. Zero is caught before the division.
    m.cell[2][3] = distance == 0 ? 1 : -1 / distance;
    return m;
}

Matrix catrotate_neg3(const Matrix& m, Point angles) {
    return m * setrotate(-angles.x, Axis::X) * setrotate(-angles.y, Axis::Y) * setrotate(-angles.z, Axis::Z);
}

// The segment is turned onto the x axis about its middle, where negating x swaps its ends: with
// ends at x = 0 and 4, 0 becomes -2, then 2, then 4.
Matrix mat_mirrorbisect(Point p1, Point p2, double side, const Matrix& then) {
    if (side > 0) return then;
    const double direction = angle(p1, p2);
    const Point middle = AtZ(pnt_mean(p1, p2), 0);
    return settran(-middle) * setrotate(-direction, Axis::Z) * setscale({-1, 1, 1}) * setrotate(direction, Axis::Z) *
           settran(middle) * then;
}

}  // namespace zk
