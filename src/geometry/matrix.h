// Transformations of space.
#pragma once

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

}  // namespace zk
