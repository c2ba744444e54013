#include "macro/records/macro_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "macro/memory/macro_memory.h"

namespace zk {
namespace {

bool& SafeConversion() {
    static bool safe = true;
    return safe;
}

double WidenGuarded(float x) { return std::isfinite(x) ? double{x} : 0.0; }

}  // namespace

void SelectPointConversion(bool safe) { SafeConversion() = safe; }
bool SafePointConversion() { return SafeConversion(); }

double SingleToReal(float x) { return x; }

Point SinglePntToPnt(const SinglePoint& point) {
    if (SafeConversion()) {
        return {WidenGuarded(point[0]), WidenGuarded(point[1]), WidenGuarded(point[2])};
    }
    return {point[0], point[1], point[2]};
}

SinglePoint PntToSinglePnt(Point point) {
    return {NarrowOrZero(point.x), NarrowOrZero(point.y), NarrowOrZero(point.z)};
}

double SingleToRealRounded(float x) {
    // Seven significant digits, at most six decimals: the precision that a single carries.
    char text[64];
    const double wide = x;
    const int integerDigits = wide == 0 ? 1 : std::max(1, static_cast<int>(std::floor(std::log10(std::abs(wide)))) + 1);
    const int decimals = std::clamp(7 - integerDigits, 0, 6);
    const int length = std::snprintf(text, sizeof text, "%.*f", decimals, wide);
    double parsed = 0;
    if (length > 0 && length < static_cast<int>(sizeof text)) {
        const auto [end, error] = std::from_chars(text, text + length, parsed);
        if (error == std::errc{} && end == text + length) {
            return parsed;
        }
    }
    return std::round(wide * 10000) / 10000;
}

double SingleAngleToReal(float radians) {
    constexpr float singlePi = std::numbers::pi_v<float>;
    const float degrees = radians * 180.0f / singlePi;
    return SingleToRealRounded(degrees) * std::numbers::pi / 180;
}

Matrix SingleToMatrix(const SingleMatrix& matrix) {
    Matrix result;
    for (int i = 0; i < 16; ++i) {
        result.cell[i / 4][i % 4] = matrix[i];
    }
    return result;
}

SingleMatrix MatrixToSingle(const Matrix& matrix) {
    SingleMatrix result{};
    for (int i = 0; i < 16; ++i) {
        result[i] = NarrowOrZero(matrix.cell[i / 4][i % 4]);
    }
    return result;
}

}  // namespace zk
