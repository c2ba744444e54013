/*
 * Normalizes vectors and checks coordinates.
 */
#include "geometry/space/vectors.h"

#include <algorithm>

#include "geometry/scalar.h"

namespace zk {

std::optional<Point> unitvec(Point v) {
    const double largest = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    // Shorter vectors are not scaled, so the test against Fuzz below sees their own length.
    if (largest > 1) v = v / largest;  // keeps the squares in range
    const double length = vec_len(v);
    if (length > Fuzz) return v / length;
    return std::nullopt;
}

bool pnt_valid(Point p) { return real_valid(p.x) && real_valid(p.y) && real_valid(p.z); }

}  // namespace zk
