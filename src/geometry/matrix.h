// Transformations of space.
#pragma once

#include <array>
#include <optional>

#include "geometry/point.h"

namespace zk {

#pragma pack(push, 1)  // matrices lie inside file records
// Points are row vectors, so the translation is the last row, and a * b applies a first. The default is the identity.
struct Matrix {
    double cell[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  // [row][column]

    constexpr bool operator==(const Matrix&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(Matrix) == 128 && alignof(Matrix) == 1);

using TMatrixRec = Matrix;

constexpr Point xform_pnt(Point p, const Matrix& m) {
    const auto column = [&](int c) {
        return p.x * m.cell[0][c] + p.y * m.cell[1][c] + p.z * m.cell[2][c] + m.cell[3][c];
    };
    return {column(0), column(1), column(2)};
}

// These two transform only x and y, and pass z through. xform_2d also keeps z from affecting x and y.
constexpr Point xform_xy(Point p, const Matrix& m) { return AtZ(xform_pnt(p, m), p.z); }
constexpr Point xform_2d(Point p, const Matrix& m) { return AtZ(xform_pnt(AtZ(p, 0), m), p.z); }

// The first three cells of a row: the image of the x, y or z unit vector, or for row 3 of the origin.
constexpr Point MatrixRow(const Matrix& m, int row) { return {m.cell[row][0], m.cell[row][1], m.cell[row][2]}; }
constexpr Point mat_origin(const Matrix& m) { return MatrixRow(m, 3); }
constexpr Point mat_zaxis(const Matrix& m) { return MatrixRow(m, 2); }

// Transforms a direction, which no translation moves.
constexpr Point TransformVector(Point v, const Matrix& m) {
    return v.x * MatrixRow(m, 0) + v.y * MatrixRow(m, 1) + v.z * MatrixRow(m, 2);
}

// Homogeneous coordinates: x, y, z and the weight.
using Vector4 = std::array<double, 4>;

constexpr double dot4(const Vector4& a, const Vector4& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

Vector4 vec4_xform(const Vector4& v, const Matrix& m);

// The result is not divided by its weight.
WeightedPoint xform_hom(WeightedPoint p, const Matrix& m);

Matrix operator*(const Matrix& a, const Matrix& b);
inline Matrix& operator*=(Matrix& a, const Matrix& b) { return a = a * b; }

Matrix matfill(double value);
[[nodiscard]] Matrix transpose(const Matrix& m);

// m without its translation.
[[nodiscard]] Matrix mat_cleartran(Matrix m);

// Minus the determinant: for an affine matrix, positive exactly when it mirrors.
double mat_det4(const Matrix& m);

struct Inverse {
    Matrix matrix;
    double determinant = 0;  // of the matrix that was inverted
};

// Nothing when the determinant is exactly 0.
std::optional<Inverse> matinverse(const Matrix& m);
std::optional<Matrix> matinvert(const Matrix& m);

}  // namespace zk
