// The entries of points, angles, matrices, distances and intersections: each converts its arguments and calls the
// geometry's own routine.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/units/distance_text.h"
#include "geometry/angles.h"
#include "geometry/plan/circles.h"
#include "geometry/plan/clip.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/regions/polygons.h"
#include "geometry/space/coordinates.h"
#include "geometry/space/plane.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/api/api_records.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"

namespace zk::api::thunks {
namespace {

// The pick tolerance of the active view, within which curves touch.
double Touching() {
    return Guard([] { return CurrentView(CurrentDrawing()).pixsize_tol(); });
}

// Writes the crossings into the two results, which start at the origin, and answers their count.
std::int32_t Answer(const Crossings& crossings, ZkPoint* r1, ZkPoint* r2) {
    *r1 = {0, 0, 0};
    *r2 = {0, 0, 0};
    if (crossings.size() > 0) *r1 = ToC(crossings[0]);
    if (crossings.size() > 1) *r2 = ToC(crossings[1]);
    return static_cast<std::int32_t>(crossings.size());
}

Arc ArcOf(ZkPoint centre, double radius, double start, double end) { return {{FromC(centre), radius}, {start, end}}; }
Reach ReachOf(ZkBool onSegment) { return onSegment ? Reach::Segment : Reach::Endless; }

// An axis other than 0 and 1 turns about z, as the program's own rotations do.
Axis AxisNumbered(std::int32_t axis) { return axis == 0 ? Axis::X : axis == 1 ? Axis::Y : Axis::Z; }

void Apply(ZkMatrix* matrix, const Matrix& then) { *matrix = ToC(FromC(*matrix) * then); }

}  // namespace

// Intersections and circles.
std::int32_t intr_lincrc(ZkPoint centre, double radius, ZkPoint p1, ZkPoint p2, ZkPoint* r1, ZkPoint* r2,
                         ZkBool onSegment) {
    const Segment line{FromC(p1), FromC(p2)};
    return Answer(zk::intr_lincrc({FromC(centre), radius}, line, ReachOf(onSegment), Touching()), r1, r2);
}
std::int32_t intr_linarc(ZkPoint centre, double radius, double start, double end, ZkPoint p1, ZkPoint p2, ZkPoint* r1,
                         ZkPoint* r2, ZkBool onSegment) {
    const Segment line{FromC(p1), FromC(p2)};
    return Answer(zk::intr_linarc(ArcOf(centre, radius, start, end), line, ReachOf(onSegment), Touching()), r1, r2);
}
std::int32_t intr_crccrc(ZkPoint c1, ZkPoint c2, double radius1, double radius2, ZkPoint* r1, ZkPoint* r2) {
    return Answer(zk::intr_crccrc({FromC(c1), radius1}, {FromC(c2), radius2}, Touching()), r1, r2);
}
std::int32_t intr_crcarc(ZkPoint circleCentre, ZkPoint arcCentre, double circleRadius, double arcRadius, double start,
                         double end, ZkPoint* r1, ZkPoint* r2) {
    const Circle circle{FromC(circleCentre), circleRadius};
    return Answer(zk::intr_crcarc(circle, ArcOf(arcCentre, arcRadius, start, end), Touching()), r1, r2);
}
std::int32_t intr_arcarc(ZkPoint c1, ZkPoint c2, double radius1, double radius2, double start1, double end1,
                         double start2, double end2, ZkPoint* r1, ZkPoint* r2) {
    const Arc first = ArcOf(c1, radius1, start1, end1);
    const Arc second = ArcOf(c2, radius2, start2, end2);
    return Answer(zk::intr_arcarc(first, second, Touching()), r1, r2);
}
ZkBool circ3pt(ZkPoint p1, ZkPoint p2, ZkPoint p3, ZkPoint* centre, double* radius) {
    const auto circle = zk::circ3pt(FromC(p1), FromC(p2), FromC(p3));
    if (!circle) return 0;
    *centre = ToC(circle->centre);
    *radius = circle->radius;
    return 1;
}
ZkBool interb(ZkPoint a, ZkPoint b, ZkPoint c, ZkPoint d, ZkPoint* result) {
    const auto at = zk::interb(FromC(a), FromC(b), FromC(c), FromC(d));
    if (!at) return 0;
    *result = ToC(*at);
    return 1;
}
std::int32_t between(ZkPoint a, ZkPoint b, ZkPoint p, double tolerance) {
    return static_cast<std::int32_t>(zk::between(FromC(a), FromC(b), FromC(p), tolerance));
}
// 1 inside, 0 on the border, -1 outside; a count that no polygon of the program has is refused.
std::int32_t pnt_in_poly(ZkPoint p, const ZkPoint* vertices, std::int32_t count, ZkPoint min, ZkPoint max) {
    return Guard([&] {
        if (count < 1 || count > ZK_FENCE_POINTS || !vertices) {
            wrterri(msg::LibraryPolygonCount);
            return static_cast<std::int32_t>(Containment::Outside);
        }
        std::vector<Point> polygon(static_cast<std::size_t>(count));
        std::transform(vertices, vertices + count, polygon.begin(), [](ZkPoint v) { return FromC(v); });
        const Box bounds = Box::Around({FromC(min), FromC(max)});
        return static_cast<std::int32_t>(zk::pnt_in_poly(FromC(p), polygon, bounds));
    });
}
// Written back in the order that the program keeps polygons in, with the box in plan.
void poly_fix(ZkPoint* vertices, std::int32_t count, ZkPoint* min, ZkPoint* max) {
    Guard([&] {
        if (count < 1 || count > ZK_FENCE_POINTS || !vertices) {
            wrterri(msg::LibraryPolygonCount);
            return;
        }
        std::vector<Point> polygon(static_cast<std::size_t>(count));
        std::transform(vertices, vertices + count, polygon.begin(), [](ZkPoint v) { return FromC(v); });
        const Box box = zk::poly_fix(polygon);
        std::ranges::transform(polygon, vertices, [](Point v) { return ToC(v); });
        *min = ToC(box.min);
        *max = ToC(box.max);
    });
}
ZkBool clip(ZkPoint* p1, ZkPoint* p2, double xmin, double ymin, double zmin, double xmax, double ymax, double zmax,
            ZkBool useZ) {
    const Box box{{xmin, ymin, zmin}, {xmax, ymax, zmax}};
    const auto inside = zk::clip({FromC(*p1), FromC(*p2)}, box, useZ ? ClipIn::Space : ClipIn::Plan);
    if (!inside) return 0;
    *p1 = ToC(inside->from);
    *p2 = ToC(inside->to);
    return 1;
}

// Angles.
void angnormalize(double* angle) { *angle = zk::angnormalize(*angle); }
void fixangs(double* start, double* end) {
    const Sweep fixed = zk::fixangs({*start, *end});
    *start = fixed.start;
    *end = fixed.end;
}
void chkangs(double* start, double* end) {
    const Sweep fixed = zk::chkangs({*start, *end});
    *start = fixed.start;
    *end = fixed.end;
}
ZkBool betweenang(double angle, double start, double end) { return Bool(zk::betweenang(angle, {start, end})); }
double angle(ZkPoint from, ZkPoint to) { return zk::angle(FromC(from), FromC(to)); }
void sincos(double radius, double angle, double* x, double* y) {
    const Point p = zk::sincos(radius, angle);
    *x = p.x;
    *y = p.y;
}

// Distances and projections; the dis_from family answers squares.
double dis_from_seg(ZkPoint a, ZkPoint b, ZkPoint p) { return zk::dis_from_seg(FromC(a), FromC(b), FromC(p)); }
double dis_from_line(ZkPoint a, ZkPoint b, ZkPoint p) { return zk::dis_from_line(FromC(a), FromC(b), FromC(p)); }
double dis_from_arc(ZkPoint centre, double radius, double start, double end, ZkPoint p) {
    return zk::dis_from_arc(ArcOf(centre, radius, start, end), FromC(p));
}
void project(ZkPoint a, ZkPoint b, ZkPoint* p) { *p = ToC(zk::project(FromC(a), FromC(b), FromC(*p))); }
void proj_pnt(ZkPoint a, ZkPoint b, double distance, ZkPoint* result) {
    *result = ToC(zk::proj_pnt(FromC(a), FromC(b), distance));
}
ZkBool samepnt2(ZkPoint a, ZkPoint b, double tolerance) { return Bool(zk::samepnt2(FromC(a), FromC(b), tolerance)); }
ZkBool samepnt3(ZkPoint a, ZkPoint b, double tolerance) { return Bool(zk::samepnt3(FromC(a), FromC(b), tolerance)); }

// Vectors and coordinates.
void setpoint(ZkPoint* p, double value) { *p = {value, value, value}; }
double dotprod(ZkPoint p0, ZkPoint p1, ZkPoint p2) { return zk::dotprod(FromC(p0), FromC(p1), FromC(p2)); }
double crossz(ZkPoint p1, ZkPoint p2, ZkPoint p3) { return zk::crossz(FromC(p1), FromC(p2), FromC(p3)); }
void crossprod(ZkPoint p1, ZkPoint p2, ZkPoint p3, ZkPoint* result) {
    *result = ToC(zk::crossprod(FromC(p1), FromC(p2), FromC(p3)));
}
// A vector too short to have a direction leaves the result as it was.
void unitvec(double x, double y, double z, ZkPoint* result) {
    if (const auto unit = zk::unitvec({x, y, z})) *result = ToC(*unit);
}
double skalarProdukt(double ax, double ay, double az, double bx, double by, double bz) {
    return vec_dot({ax, ay, az}, {bx, by, bz});
}
void kreuzProdukt(ZkPoint* result, double ax, double ay, double az, double bx, double by, double bz) {
    *result = ToC(vec_cross({ax, ay, az}, {bx, by, bz}));
}
void calcplane(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3,
               ZkPlane* plane) {
    const Plane found = zk::calcplane({x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3});
    *plane = {found.normal.x, found.normal.y, found.normal.z, found.offset};
}
void sphere_cart(double radius, double azimuth, double elevation, double* x, double* y, double* z) {
    const Point p = zk::sphere_cart({radius, azimuth, elevation});
    *x = p.x;
    *y = p.y;
    *z = p.z;
}
void cart_sphere(double x, double y, double z, double* radius, double* azimuth, double* elevation) {
    const Spherical s = zk::cart_sphere({x, y, z});
    *radius = s.radius;
    *azimuth = s.azimuth;
    *elevation = s.elevation;
}
void cylind_cart(double radius, double angle, double zIn, double* x, double* y, double* z) {
    const Point p = zk::cylind_cart({radius, angle, zIn});
    *x = p.x;
    *y = p.y;
    *z = p.z;
}
void cart_cylind(double x, double y, double zIn, double* radius, double* angle, double* z) {
    const Cylindrical c = zk::cart_cylind({x, y, zIn});
    *radius = c.radius;
    *angle = c.azimuth;
    *z = c.z;
}

// Scalars and exchanges.
double mean(double a, double b) { return (a + b) * 0.5; }
double maximum3(double a, double b, double c) { return std::max({a, b, c}); }
void swapaFloat(double* a, double* b) { std::swap(*a, *b); }
void swapasInt(std::int32_t* a, std::int32_t* b) { std::swap(*a, *b); }
void SwapPnt(ZkPoint* a, ZkPoint* b) { std::swap(*a, *b); }

// Matrices: the set routines overwrite the matrix, the cat routines append to it.
void settran(ZkMatrix* matrix, double dx, double dy, double dz) { *matrix = ToC(zk::settran({dx, dy, dz})); }
void setscale(ZkMatrix* matrix, double sx, double sy, double sz) { *matrix = ToC(zk::setscale({sx, sy, sz})); }
void setrotate(ZkMatrix* matrix, double angle, std::int32_t axis) {
    *matrix = ToC(zk::setrotate(angle, AxisNumbered(axis)));
}
void cattran(ZkMatrix* matrix, double dx, double dy, double dz) { Apply(matrix, zk::settran({dx, dy, dz})); }
void catscale(ZkMatrix* matrix, double sx, double sy, double sz) { Apply(matrix, zk::setscale({sx, sy, sz})); }
void catrotate(ZkMatrix* matrix, double angle, std::int32_t axis) {
    Apply(matrix, zk::setrotate(angle, AxisNumbered(axis)));
}
void catobliq(ZkMatrix* matrix, double angle, double factor) { Apply(matrix, setobliq(angle, factor)); }
void catpers(ZkMatrix* matrix, double distance) { Apply(matrix, setpers(distance)); }
void catmat(ZkMatrix* matrix, const ZkMatrix* then) { Apply(matrix, FromC(*then)); }
void matmmat(const ZkMatrix* a, const ZkMatrix* b, ZkMatrix* product) { *product = ToC(FromC(*a) * FromC(*b)); }
void transpose(ZkMatrix* matrix) {
    ZkMatrix turned;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) turned.cell[row][column] = matrix->cell[column][row];
    }
    *matrix = turned;
}

// A distance in the drawing's units, without its sign.
void cvdisst(double distance, ZkShortString* text, std::int32_t maxLength) {
    text[0] = 0;
    Guard([&] { Out(text, maxLength, zk::cvdisst(std::abs(distance), CurrentDrawing().Vars().units.distance)); });
}

}  // namespace zk::api::thunks
