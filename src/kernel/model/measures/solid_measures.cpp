/*
 * Finds volume and surface by closed formulas. MeasureSolid picks one by kind, first scaling the
 * lengths of cylinders, cones, domes and tori by the entity's matrix; circles, blocks and slabs
 * are measured from their stored values as they stand.
 */
#include "kernel/model/measures/solid_measures.h"

#include <array>
#include <cmath>

#include "geometry/plan/distance.h"
#include "geometry/regions/polygons.h"
#include "geometry/scalar.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/polylines/voids.h"

namespace zk {
namespace {

// A cylinder and a cone are truncated cones too.
SolidMeasures measure_tcone(double r1, double r2, double height) {
    // The height comes in signed, and a negative one would turn the volume negative.
    const double h = std::abs(height);
    // The surface counts both end discs and the slanted side: radii 3 and 0 with height 4 have a
    // slant of 5, giving volume 12 pi and surface 24 pi.
    return {Pi * h * (r1 * r1 + r1 * r2 + r2 * r2) / 3, Pi * (r1 * r1 + r2 * r2 + (r1 + r2) * std::hypot(r1 - r2, h))};
}

SolidMeasures measure_sphere(double r) { return {4 * Pi * r * r * r / 3, 4 * Pi * r * r}; }

SolidMeasures measure_torus(double radius, double tube) {
    return {2 * Square(Pi) * radius * tube * tube, 4 * Square(Pi) * radius * tube};
}

SolidMeasures MeasurePrism(double area, double perimeter, double height) {
    return {area * height, 2 * area + perimeter * height};
}

SolidMeasures measure_box(const BlockPart& block) {
    const auto [a, b, c, d] = block.corners;
    // The fourth corner, b + c - a, goes between b and c so that the ring runs round the base
    // without crossing itself.
    const std::array base{a, b, b + c - a, c};
    return MeasurePrism(vec_len(AreaVector(base)), Perimeter(base), distance3(a, d));
}

SolidMeasures measure_slab(const TEntityRec& slab) {
    double area = vec_len(AreaVector(slab.polygon.Vertices()));
    double perimeter = Perimeter(slab.polygon.Vertices());
    for (const TEntityRec& hole : Voids(slab)) {
        // A hole takes area off both faces but adds its own sides: a 2 by 2 hole in a 10 by 10
        // slab leaves area 96 and perimeter 48.
        area -= vec_len(AreaVector(hole.polygon.Vertices()));
        perimeter += Perimeter(hole.polygon.Vertices());
    }
    return MeasurePrism(area, perimeter, distance3(slab.polygon.vertices[0], slab.polygon.reference));
}

}  // namespace

std::optional<SolidMeasures> MeasureSolid(const TEntityRec& ent) {
    const double across = mat_scalefactor(ent.matrix, Measured::InSpace);
    const double up = mat_zscale(ent.matrix);
    using enum EntityKind;
    switch (ent.kind) {
    case Circle: return measure_tcone(ent.arc.radius, ent.arc.radius, ent.arc.heightZ - ent.arc.baseZ);
    case Cylinder: {
        const double radius = across * ent.cylinder.radius;
        return measure_tcone(radius, radius, up * ent.cylinder.height);
    }
    case Cone: return measure_tcone(across * ent.cone.radius, 0, up * ent.cone.apex.z);
    case TruncatedCone: {
        const TruncatedConePart& cone = ent.truncatedCone;
        return measure_tcone(across * cone.bottomRadius, across * cone.topRadius, up * cone.topCentre.z);
    }
    case Dome: return measure_sphere(across * ent.dome.radius);
    case Torus: return measure_torus(across * ent.torus.radius, across * ent.torus.tubeRadius);
    case Block: return measure_box(ent.block);
    case Slab: return measure_slab(ent);
    default: return std::nullopt;
    }
}

}  // namespace zk
