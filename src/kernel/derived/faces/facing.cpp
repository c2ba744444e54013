#include "kernel/derived/faces/facing.h"

#include <cmath>

#include "geometry/space/vectors.h"

namespace zk {
namespace {

constexpr double LeastWeight = 0.2;

// Of products of coordinates in the view, which are not normalised.
constexpr double EdgeOnLimit = 0.2;
constexpr double BarelyLimit = 0.4;

Point InView(Point p, const Matrix& matrix) {
    const auto [point, weight] = xform_hom({p}, matrix);
    return std::abs(weight) > LeastWeight ? point / weight : point;
}

// Positive when the normal points away from the eye.
double AwayFromEye(ProjectionKind projection, Point normal, Point onFace) {
    if (projection == ProjectionKind::Perspective) return vec_dot(normal, onFace);
    return projection == ProjectionKind::Isometric ? 0 : -normal.z;
}

}  // namespace

Winding face_code(ProjectionKind projection, Point p, Point q, Point r, const Matrix& matrix) {
    const Point first = InView(p, matrix);
    const double away = AwayFromEye(projection, crossprod(first, InView(q, matrix), InView(r, matrix)), first);
    if (std::abs(away) > BarelyLimit) return away > 0 ? Winding::Clockwise : Winding::Anticlockwise;
    if (std::abs(away) > EdgeOnLimit) return away > 0 ? Winding::BarelyClockwise : Winding::BarelyAnticlockwise;
    return Winding::EdgeOn;
}

}  // namespace zk
