#include "display/output/line_patterns.h"

#include <numeric>

#include "geometry/scalar.h"

namespace zk {
namespace {

LineCap CapOf(const TWinLineDesc& type) {
    switch (type.Cap()) {
    case WinLineCap::Square: return LineCap::Square;
    case WinLineCap::Flat: return LineCap::Flat;
    default: return LineCap::Round;
    }
}

}  // namespace

LinePattern ScaledPattern(const TWinLineDesc& type, int period) {
    LinePattern scaled{CapOf(type), {}};
    const double sum = std::accumulate(type.pattern.begin(), type.pattern.end(), 0.0);
    if (sum <= 0) return scaled;

    double carry = 0;  // what rounding leaves over goes to the next, so that the period comes out whole
    for (const int part : type.pattern) {
        const double length = carry + part * (period / sum);
        scaled.dashes.push_back(std::max(real_to_int32(length), 0));
        carry = length - scaled.dashes.back();
    }
    return scaled;
}

}  // namespace zk
