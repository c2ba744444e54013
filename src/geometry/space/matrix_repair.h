// Repairs for matrices that come from a damaged file or have gathered rounding dust.
#pragma once

#include "geometry/matrix.h"

namespace zk {

// The setting [General] "Matrix Correction", on by default. While it is off, no routine here changes anything.
enum class MatrixCorrection : bool { Off, On };

// m with the identity's cells in place of implausible ones; nothing when there is nothing to repair.
[[nodiscard]] std::optional<Matrix> mat_fixbad(const Matrix& m, MatrixCorrection correction);

// m without its translation, and with unit scale on each axis that had collapsed to 0.
[[nodiscard]] Matrix mat_fixdiag(const Matrix& m, MatrixCorrection correction);

// m with 0 for cells below 1e-24, and with unit scale on each axis that had dwindled to that.
[[nodiscard]] Matrix mat_clean(const Matrix& m, MatrixCorrection correction);

}  // namespace zk
