/*
 * Computes constrained offsets and keeps no state: one function adjusts a side to hold a ratio,
 * the other projects onto the nearest allowed direction.
 */
#include "engine/cursor/snapping.h"

#include "engine/cursor/heading.h"
#include "geometry/angles.h"

namespace zk {
namespace {

double NearestMultiple(double value, double step) { return step * std::nearbyint(value / step); }

double WithSignOf(double value, double model) { return model >= 0 ? std::abs(value) : -std::abs(value); }

}  // namespace

Point LockRatio(Point offset, double ratio) {
    const auto [dx, dy, dz] = offset;
    if (std::abs(ratio) < Fuzz) return offset;
    // With ratio 2, (10, 3) compares 5 with 3, so the width, too long for the height, becomes 6.
    if (std::abs(dx - dx / ratio) > std::abs(dy - dy * ratio)) return {WithSignOf(dy * ratio, dx), dy, dz};
    return {dx, WithSignOf(dx / ratio, dy), dz};
}

Point SnapToAngle(Point offset, const AngleSnap& snap) {
    if (snap.divisions == 4 && std::abs(snap.start) < Fuzz) {
        return std::abs(offset.x) >= std::abs(offset.y) ? Point{offset.x, 0} : Point{0, offset.y};
    }
    const double turn = NearestMultiple(vec_angle(offset) - snap.start, TwoPi / snap.divisions);
    const Point direction = Heading(snap.start + turn);
    // With eight divisions (10, 9) snaps to 45 degrees and measures 13.4 along it, which a spacing
    // of 5 rounds to 15.
    const double along = vec_dot(direction, offset);
    return direction * (snap.spacing >= Fuzz ? NearestMultiple(along, snap.spacing) : along);
}

}  // namespace zk
