// The values that a macro keeps in single precision and four-byte addresses, and their conversion to the program's.
#pragma once

#include <array>
#include <cstdint>

#include "geometry/matrix.h"
#include "geometry/point.h"

namespace zk {

// Three singles, as a point lies in macro memory.
using SinglePoint = std::array<float, 3>;

// How points are widened, chosen once at start-up: with the guard a single that is not a number (or infinite)
// becomes 0; without it the single is widened as it is.
void SelectPointConversion(bool safe);
bool SafePointConversion();

double SingleToReal(float x);  // plain widening
Point SinglePntToPnt(const SinglePoint& point);
SinglePoint PntToSinglePnt(Point point);  // each coordinate narrowed with the fault guard

// The short decimal value that the single stands for: 0.1f gives 0.1, not 0.100000001490116.
double SingleToRealRounded(float x);
// Through degrees in single precision and back with the double pi, so that a right angle is exactly pi / 2.
double SingleAngleToReal(float radians);

using SingleMatrix = std::array<float, 16>;  // row by row
Matrix SingleToMatrix(const SingleMatrix& matrix);
SingleMatrix MatrixToSingle(const Matrix& matrix);

}  // namespace zk
