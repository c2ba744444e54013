/*
 * Multiplies, transposes and inverts 4 by 4 matrices that act on row vectors. Products and
 * homogeneous points both go through vec4_xform. Inversion is Gaussian elimination in two halves:
 * Eliminate clears the cells below the diagonal and gives the determinant, then matinverse clears
 * those above it, with the same row operations turning an identity into the inverse.
 */
#include "geometry/matrix.h"

#include <utility>

#include "geometry/space/vectors.h"

namespace zk {
namespace {

constexpr int Order = 4;

void SubtractRow(Matrix& m, int from, int row, double factor) {
    for (int column = 0; column < Order; ++column) m.cell[from][column] -= factor * m.cell[row][column];
}

void SwapRows(Matrix& m, int a, int b) {
    for (int column = 0; column < Order; ++column) std::swap(m.cell[a][column], m.cell[b][column]);
}

// Picks the largest cell on or below the diagonal. That avoids a zero pivot while another row can
// serve, and keeps the elimination factors at 1 or less in size, which limits rounding errors.
int PivotRow(const Matrix& m, int column) {
    int pivot = column;
    for (int row = column + 1; row < Order; ++row) {
        if (std::abs(m.cell[row][column]) > std::abs(m.cell[pivot][column])) pivot = row;
    }
    return pivot;
}

// Makes m upper triangular, does the same to the rows of its companion, and returns m's determinant.
double Eliminate(Matrix& m, Matrix& companion) {
    double determinant = 1;
    for (int i = 0; i < Order; ++i) {
        if (const int pivot = PivotRow(m, i); pivot != i) {
            SwapRows(m, i, pivot);
            SwapRows(companion, i, pivot);
            determinant = -determinant;
        }
        determinant *= m.cell[i][i];
        // Leaves before the division by the pivot below. Both matrices are then only half reduced
        // and of no use to the caller.
        if (determinant == 0) return 0;
        for (int row = i + 1; row < Order; ++row) {
            const double factor = m.cell[row][i] / m.cell[i][i];
            SubtractRow(m, row, i, factor);
            SubtractRow(companion, row, i, factor);
        }
    }
    return determinant;
}

}  // namespace

Vector4 vec4_xform(const Vector4& v, const Matrix& m) {
    const auto column = [&](int c) { return dot4(v, {m.cell[0][c], m.cell[1][c], m.cell[2][c], m.cell[3][c]}); };
    return {column(0), column(1), column(2), column(3)};
}

WeightedPoint xform_hom(WeightedPoint p, const Matrix& m) {
    const auto [x, y, z, weight] = vec4_xform({p.point.x, p.point.y, p.point.z, p.weight}, m);
    return {{x, y, z}, weight};
}

Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix product;
    for (int r = 0; r < Order; ++r) {
        // A row of the product is the row of a sent through b, which is why a * b applies a first.
        const Vector4 row = vec4_xform({a.cell[r][0], a.cell[r][1], a.cell[r][2], a.cell[r][3]}, b);
        for (int c = 0; c < Order; ++c) product.cell[r][c] = row[c];
    }
    return product;
}

Matrix matfill(double value) {
    Matrix m;
    for (int r = 0; r < Order; ++r) {
        for (int c = 0; c < Order; ++c) m.cell[r][c] = value;
    }
    return m;
}

Matrix transpose(const Matrix& m) {
    Matrix transposed;
    for (int r = 0; r < Order; ++r) {
        for (int c = 0; c < Order; ++c) transposed.cell[r][c] = m.cell[c][r];
    }
    return transposed;
}

Matrix mat_cleartran(Matrix m) {
    m.cell[3][0] = m.cell[3][1] = m.cell[3][2] = 0;
    m.cell[3][3] = 1;
    return m;
}

double mat_det4(const Matrix& m) {
    const auto term = [&](int row) {
        // The rows wrap around: term(1) takes rows 2, 3 and 0. Such a rotation of three rows keeps
        // the sign of det3, so the signs simply alternate. For the identity only term(3) is not
        // zero, and the result is -1.
        const auto following = [&](int step) { return MatrixRow(m, (row + step) % Order); };
        return m.cell[row][3] * det3(following(1), following(2), following(3));
    };
    return term(0) - term(1) + term(2) - term(3);
}

std::optional<Inverse> matinverse(const Matrix& m) {
    Matrix upper = m;
    // Must start as the identity, which is Matrix's default, for the row operations to build the
    // inverse in it.
    Matrix inverse;
    const double determinant = Eliminate(upper, inverse);
    if (determinant == 0) return std::nullopt;

    // Runs from the bottom up because a row needs the finished rows below it. Dividing by the
    // pivot comes last, since the factors in upper belong to the undivided row.
    for (int row = Order - 1; row >= 0; --row) {
        for (int below = row + 1; below < Order; ++below) SubtractRow(inverse, row, below, upper.cell[row][below]);
        for (int column = 0; column < Order; ++column) inverse.cell[row][column] /= upper.cell[row][row];
    }
    return Inverse{inverse, determinant};
}

std::optional<Matrix> matinvert(const Matrix& m) {
    if (const auto inverse = matinverse(m)) return inverse->matrix;
    return std::nullopt;
}

}  // namespace zk
