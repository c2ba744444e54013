/*
 * Narrows, rounds and checks single reals; a value that an integer cannot hold gives a limit or 0
 * rather than an error.
 */
#include "geometry/scalar.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "base/text/numbers.h"

namespace zk {
namespace {

// Not-a-number would pass through std::clamp, and casting it to an integer is undefined, so it is
// caught first.
double NearestWithin(double x, double low, double high) {
    return std::isnan(x) ? 0 : std::nearbyint(std::clamp(x, low, high));
}

}  // namespace

std::int16_t real_to_int16(double x) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(NearestWithin(x, Limits::min(), Limits::max()));
}

std::int32_t real_to_int32(double x) {
    constexpr double Limit = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(NearestWithin(x, -Limit, Limit));
}

double round_decimals(int decimals, double x) {
    const std::string text = FixedText(x, decimals);
    double rounded = x;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

bool real_valid(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int exponentBand = (bits >> 56) & 0x7F;  // sixteen binary orders of magnitude each
    if (exponentBand == 0) return (bits & 0xFF) == 0;
    // Band 44 gives |88 - 127| = 39 and passes, while 43 gives 41 and fails; at the top 83 passes
    // and 84 fails.
    return std::abs(2 * exponentBand - 127) <= 40;
}

}  // namespace zk
