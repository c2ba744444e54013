// The matrices of the elementary transformations. Each cat routine gives m followed by that transformation.
#pragma once

#include "geometry/matrix.h"

namespace zk {

// A positive angle turns anticlockwise, seen from the positive end of the axis. Macros see the numbers.
enum class Axis { X = 0, Y = 1, Z = 2 };

Matrix settran(Point by);
Matrix setscale(Point factors);
Matrix setscale_about(Point centre, Point factors);

// A number that is no axis gives a matrix that maps everything to the origin.
Matrix setrotate(double angle, Axis axis);
Matrix setrot_about(Point centre, Axis axis, double angle);

// Turns the direction onto the positive z axis.
Matrix setrot_dirz(Point direction);

// Each unit of z shifts a point in plan by the factor, in the direction of the angle.
Matrix setobliq(double angle, double factor);

// Seen from an eye at this distance along the z axis. The result needs xform_hom.
Matrix setpers(double distance);

[[nodiscard]] inline Matrix cattran(const Matrix& m, Point by) { return m * settran(by); }
[[nodiscard]] inline Matrix catscale(const Matrix& m, Point factors) { return m * setscale(factors); }
[[nodiscard]] inline Matrix catrotate(const Matrix& m, double angle, Axis axis) { return m * setrotate(angle, axis); }
[[nodiscard]] inline Matrix catpers(const Matrix& m, double distance) { return m * setpers(distance); }

[[nodiscard]] inline Matrix catobliq(const Matrix& m, double angle, double factor) {
    return m * setobliq(angle, factor);
}
[[nodiscard]] inline Matrix catscale_about(const Matrix& m, Point centre, Point factors) {
    return m * setscale_about(centre, factors);
}
[[nodiscard]] inline Matrix catrot_about(const Matrix& m, Point centre, Axis axis, double angle) {
    return m * setrot_about(centre, axis, angle);
}

// Turns back by the three angles: about x, then y, then z.
[[nodiscard]] Matrix catrotate_neg3(const Matrix& m, Point angles);

// Swaps p1 and p2 by mirroring across their perpendicular bisector in plan, and then applies a matrix.
// While the side is positive nothing is mirrored.
Matrix mat_mirrorbisect(Point p1, Point p2, double side, const Matrix& then);

}  // namespace zk
