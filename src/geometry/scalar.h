// Small helpers on single reals.
#pragma once

#include <cstdint>

namespace zk {

constexpr double Square(double x) { return x * x; }

constexpr double mean(double a, double b) { return (a + b) * 0.5; }

// The nearest integer, halves to even. What is out of range gives the limit, and what is not a number gives 0.
std::int16_t real_to_int16(double x);
std::int32_t real_to_int32(double x);  // the lower limit is -2147483647, so the result can be negated

// x rounded to 15 significant digits and then to so many decimals.
double round_decimals(int decimals, double x);

// Whether a real from a file is plausible: zero, or between 2^-319 and 2^321 in magnitude.
bool real_valid(double value);

}  // namespace zk
