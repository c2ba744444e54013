// Spherical and cylindrical coordinates.
#pragma once

#include "geometry/point.h"

namespace zk {

struct Spherical {
    double radius = 0;
    double azimuth = 0;
    double elevation = 0;  // from the xy plane; negative below it
};

struct Cylindrical {
    double radius = 0;
    double azimuth = 0;
    double z = 0;
};

Point sphere_cart(Spherical s);

// On the z axis the elevation is pi/2 and the radius has the sign of z.
Spherical cart_sphere(Point p);

Point cylind_cart(Cylindrical c);
Cylindrical cart_cylind(Point p);

}  // namespace zk
