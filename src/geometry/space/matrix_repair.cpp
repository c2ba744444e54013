/*
 * Replaces damaged or vanishing matrix cells, working on a copy and judging each cell by the
 * matrix as it was passed in, so that one repair doesn't influence the next.
 */
#include "geometry/space/matrix_repair.h"

#include "geometry/plan/distance.h"
#include "geometry/scalar.h"

namespace zk {
namespace {

constexpr double Dust = Square(Fuzz);

bool IsTiny(double value, double limit) { return value != 0 && std::abs(value) < limit; }

// The value for a diagonal cell that has vanished. A quarter turn leaves such cells too, and there 0 is right.
double VanishedDiagonal(const Matrix& m, int i) {
    const auto hasEmptyRow = [i](const Matrix& of) { return samepnt3(MatrixRow(of, i), {}, Dust); };
    // The first row of a quarter turn about z is (0,1,0): its diagonal cell is 0 but the row isn't
    // empty, so 0 stays. An empty row or column means a collapsed axis, which gets 1, as does the
    // corner cell.
    return i == 3 || hasEmptyRow(m) || hasEmptyRow(transpose(m)) ? 1 : 0;
}

}  // namespace

std::optional<Matrix> mat_fixbad(const Matrix& m, MatrixCorrection correction) {
    if (correction == MatrixCorrection::Off) return std::nullopt;
    constexpr double SmallestPlausible = 1e-100;
    // Starts as the identity, so a cell that is skipped below keeps the identity's value. An exact
    // 0 is not tiny and is copied.
    Matrix repaired;
    bool wasSound = true;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const double value = m.cell[r][c];
            if (real_valid(value) && !IsTiny(value, SmallestPlausible)) {
                repaired.cell[r][c] = value;
            } else {
                wasSound = false;
            }
        }
    }
    if (wasSound) return std::nullopt;
    return repaired;
}

Matrix mat_fixdiag(const Matrix& m, MatrixCorrection correction) {
    if (correction == MatrixCorrection::Off) return m;
    Matrix repaired = m;
    for (int i = 0; i < 4; ++i) {
        if (m.cell[i][i] == 0) repaired.cell[i][i] = VanishedDiagonal(m, i);
    }
    repaired.cell[3][0] = repaired.cell[3][1] = repaired.cell[3][2] = 0;
    return repaired;
}

Matrix mat_clean(const Matrix& m, MatrixCorrection correction) {
    if (correction == MatrixCorrection::Off) return m;
    Matrix cleaned = m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (IsTiny(m.cell[r][c], Dust)) cleaned.cell[r][c] = r == c ? VanishedDiagonal(m, r) : 0;
        }
    }
    return cleaned;
}

}  // namespace zk
