/*
 * Converts points between Cartesian, cylindrical and spherical coordinates, the spherical routines
 * going by way of the cylindrical ones.
 */
#include "geometry/space/coordinates.h"

#include "geometry/angles.h"

namespace zk {

Point sphere_cart(Spherical s) {
    return cylind_cart({s.radius * std::cos(s.elevation), s.azimuth, s.radius * std::sin(s.elevation)});
}

Spherical cart_sphere(Point p) {
    const Cylindrical plan = cart_cylind(p);
    // (0,0,-3) becomes radius -3 at elevation pi/2, which sphere_cart turns back into z = -3.
    if (plan.radius == 0) return {p.z, 0, HalfPi};
    return {vec_len(p), plan.azimuth, std::atan2(p.z, plan.radius)};
}

Point cylind_cart(Cylindrical c) { return AtZ(sincos(c.radius, c.azimuth), c.z); }

Cylindrical cart_cylind(Point p) { return {vec_len(AtZ(p, 0)), vec_angle(p), p.z}; }

}  // namespace zk
