// The outline of a flat face in space.
#pragma once

#include <span>
#include <vector>

#include "geometry/point.h"

namespace zk {

struct OutlineVertex {
    Point point;
    bool edgeVisible = true;  // of the edge that starts here

    constexpr bool operator==(const OutlineVertex&) const = default;
};

// The last vertex joins the first.
using Outline = std::vector<OutlineVertex>;

// The unit normal at the first proper corner; seen from its tip, that corner turns clockwise.
// An outline without a proper corner gives a vector of next to no length.
Point PolygonNormal(std::span<const OutlineVertex> outline);

// Moves the vertices that lie more than 0.01 off the plane of the first proper corner onto it.
void MakeCoplanar(std::span<OutlineVertex> outline);

// Turns the face over. The first vertex stays first, and each edge keeps its visibility.
void ReversePolygonVertices(std::span<OutlineVertex> outline);

// Without the vertices that lie within 0.01 of the next one.
[[nodiscard]] Outline CompactPolygonVertices(std::span<const OutlineVertex> outline);

// Whether the lines of two edges meet in plan beyond the ends of either. A parallelogram can be used whole.
bool QuadNeedsTessellation(std::span<const OutlineVertex, 4> quad);

}  // namespace zk
