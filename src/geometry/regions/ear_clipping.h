// Cutting a polygon in space into triangles by clipping its ears, and measuring it in its own plane.
#pragma once

#include <span>
#include <vector>

#include "geometry/point.h"

namespace zk {

// A triangle, or a remainder that could not be cut up; points in polygon order.
using PolygonPiece = std::vector<Point>;

// Tests use x and y only, so the points should lie in a plane parallel to xy. Corners are cut off while they hold no
// other point, in passes that tolerate ever more nearly straight corners, until three points remain. What cannot be
// cut is given whole, less the points that lie within 0.1 of the segment between their neighbours.
std::vector<PolygonPiece> TriangulatePolygonList(std::vector<Point> points);

// The rotation that lays the plane with this normal parallel to xy; the normal becomes the z axis.
struct PlaneFrame {
    Point x, y, z;
    Point ToPlane(Point p) const { return {vec_dot(p, x), vec_dot(p, y), vec_dot(p, z)}; }
};
PlaneFrame PlaneToXY(Point normal);

struct SurfaceArea {
    double area = 0;       // of the triangles found
    bool complete = true;  // false when a remainder was left that is no triangle
};

// The true area of a polygon, laid into the frame and cut up as above.
SurfaceArea TriangulatedArea(std::span<const Point> vertices, const PlaneFrame& frame);

}  // namespace zk
