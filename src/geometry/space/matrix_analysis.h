// What a matrix does: whether it tilts or mirrors, how much it scales, how far it turns.
#pragma once

#include <cstring>

#include "geometry/matrix.h"

namespace zk {

inline bool mat_isident(const Matrix& m) { return m == Matrix{}; }

// Whether m holds the identity's very bits. Most records and objects do, and that is told in a few wide compares where
// mat_isident takes one for each cell; a matrix that only equals it, with a -0 cell, is not.
inline bool IsIdentityBits(const Matrix& m) {
    static constexpr Matrix identity;
    return std::memcmp(&m, &identity, sizeof(Matrix)) == 0;
}

// Whether m does nothing but translate.
bool mat_istrans(const Matrix& m);

// Whether the x or the y axis leaves the horizontal.
bool mat_tilted(const Matrix& m);

// Whether m reverses the sense of rotation in plan.
bool mat_mirrors(const Matrix& m);

// The lengths of the transformed unit vectors.
inline double mat_xscale(const Matrix& m) { return vec_len(MatrixRow(m, 0)); }
inline double mat_yscale(const Matrix& m) { return vec_len(MatrixRow(m, 1)); }
inline double mat_zscale(const Matrix& m) { return vec_len(MatrixRow(m, 2)); }
inline double mat_avgscale(const Matrix& m) { return (mat_xscale(m) + mat_yscale(m)) / 2; }

// The same three lengths, each negative where the transformed axis points against the plain one.
Point mat_scales(const Matrix& m);

// Whether exactly one of the x and y axes is reversed, and the z axis is not.
bool mat_flipsxy(const Matrix& m);

enum class Measured { InPlan, InSpace };

// One factor for the whole matrix: how much it stretches the diagonal (1, 1, 1).
double mat_scalefactor(const Matrix& m, Measured measured);

// The direction of the transformed x axis in plan.
double mat_rotangle(const Matrix& m);

// The rotations about x, y and z. Those about x and y are magnitudes, 0..pi.
Point mat_angles(const Matrix& m);

}  // namespace zk
