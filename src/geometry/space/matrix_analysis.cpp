/*
 * Reads scale, turn, tilt and mirroring off a matrix, whose first three rows are the images of the
 * x, y and z unit vectors.
 */
#include "geometry/space/matrix_analysis.h"

#include <numbers>

#include "geometry/angles.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"

namespace zk {

bool mat_istrans(const Matrix& m) {
    constexpr Matrix Identity;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Written as a negated comparison so that a NaN cell fails the test too.
            if (!(std::abs(m.cell[r][c] - Identity.cell[r][c]) <= Fuzz)) return false;
        }
    }
    return true;
}

bool mat_tilted(const Matrix& m) { return std::abs(m.cell[0][2]) > Fuzz || std::abs(m.cell[1][2]) > Fuzz; }

bool mat_mirrors(const Matrix& m) { return vec_cross(MatrixRow(m, 0), MatrixRow(m, 1)).z < 0; }

Point mat_scales(const Matrix& m) {
    const auto scale = [&](int axis) {
        const double length = vec_len(MatrixRow(m, axis));
        return m.cell[axis][axis] < 0 ? -length : length;
    };
    return {scale(0), scale(1), scale(2)};
}

bool mat_flipsxy(const Matrix& m) {
    const Point scales = mat_scales(m);
    // A half turn about z makes both diagonal cells negative, so it doesn't count as a flip.
    return (scales.x < 0) != (scales.y < 0) && scales.z >= 0;
}

double mat_scalefactor(const Matrix& m, Measured measured) {
    const Point diagonal = TransformVector({1, 1, 1}, m);
    // A uniform scale of 2 gives (2,2,2), whose length divided by the root of 3 is 2 again.
    if (measured == Measured::InSpace) return vec_len(diagonal) / std::numbers::sqrt3;
    return vec_len(AtZ(diagonal, 0)) / std::numbers::sqrt2;
}

double mat_rotangle(const Matrix& m) { return vec_angle(MatrixRow(m, 0)); }

Point mat_angles(const Matrix& m) {
    const double turn = mat_rotangle(m);
    const Matrix unturned = catrotate(m, -turn, Axis::Z);
    // The turn about z is taken out first, so that it doesn't count as tilt. An axis that
    // collapsed to nothing gives the angle 0.
    const auto tiltOf = [&](Point axis) {
        return arccos(vec_dot(axis, unitvec(TransformVector(axis, unturned)).value_or(axis)));
    };
    return {tiltOf(UnitY), tiltOf(UnitX), turn};
}

}  // namespace zk
