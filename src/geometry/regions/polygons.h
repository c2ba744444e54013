// Polygons in plan, as lists of vertices. The last vertex joins the first.
#pragma once

#include <span>

#include "geometry/box.h"
#include "geometry/shapes.h"

namespace zk {

// Macros see the numbers of these two.
enum class Containment { Outside = -1, OnBorder = 0, Inside = 1 };
enum class Orientation { Clockwise = -1, Undetermined = 0, Anticlockwise = 1 };

// The border is 1e-6 wide to each side. `bounds` holds the vertices, and decides for what lies beyond it.
Containment pnt_in_poly(Point p, std::span<const Point> vertices, const Box& bounds);
inline Containment pnt_in_poly(Point p, std::span<const Point> vertices) {
    return pnt_in_poly(p, vertices, Box::Around(vertices));
}

// Whether the segment meets an edge.
bool seg_x_fence(const Segment& segment, std::span<const Point> vertices);

struct Convexity {
    bool convex = true;
    Orientation orientation = Orientation::Undetermined;  // that of most corners; straight ones do not count
};
Convexity poly_convex(std::span<const Point> vertices);

// Both corners have the z of the first vertex.
Box poly_minmax2d(std::span<const Point> vertices);

// Flag i belongs to the edge that leaves vertex i, and moves with that edge. There is one for each vertex, or none.
void poly_reverse(std::span<Point> vertices, std::span<bool> edgeFlags = {});
// Makes the polygon run anticlockwise from the leftmost of its lowest vertices, and gives its poly_minmax2d.
Box poly_canon(std::span<Point> vertices, std::span<bool> edgeFlags);
inline Box poly_fix(std::span<Point> vertices) { return poly_canon(vertices, {}); }

// In space: normal to the polygon by the right-hand rule, and as long as its area.
Point AreaVector(std::span<const Point> vertices);
double Perimeter(std::span<const Point> vertices);

// Edge i leaves vertex i.
constexpr Segment EdgeOf(std::span<const Point> vertices, std::size_t i) {
    return {vertices[i], vertices[(i + 1) % vertices.size()]};
}

}  // namespace zk
