// The whole-number arithmetic that the shown and the typed form of a distance share.
#pragma once

#include <cmath>
#include <cstdint>
#include <numeric>

#include "base/units/formats.h"

namespace zk {

// Beyond this, a length is no longer written in a form made of whole numbers.
constexpr bool FitsWholeForms(double magnitude) { return magnitude < INT32_MAX; }

// Halves go to the even neighbour.
inline std::int64_t NearestWhole(double value) { return std::llrint(value); }

// A length in whole inches and the fraction that is left, in its lowest terms.
struct InchesAndFraction {
    explicit InchesAndFraction(std::int64_t units) : whole(units / UnitsPerInch) {
        const auto rest = static_cast<int>(units % UnitsPerInch);
        const int common = std::gcd(rest, UnitsPerInch);
        numerator = rest / common;
        denominator = UnitsPerInch / common;
    }

    std::int64_t Hundredths() const { return NearestWhole(100.0 * numerator / denominator); }

    std::int64_t whole;
    int numerator, denominator;
};

}  // namespace zk
