// Fences around walls: the outline of a plane or round wall, offset outward by a clearance, as a closed polygon of
// at most 36 points that can serve as the fence of a search.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "geometry/point.h"
#include "geometry/shapes.h"

namespace zk {

// How far a wall's fence keeps from its outline, in drawing units.
inline constexpr double WallClearance = 12.598425;
// The most points that a fence holds.
inline constexpr std::size_t FencePoints = 36;

struct FenceOutline {
    std::vector<Point> points;
    // Whether the two edges at the last corner crossed, rather than being parallel; callers seldom need it.
    bool lastCornerCrossed = false;
};

// The closed polygon, turned anticlockwise from its lowest left corner, with each edge moved by the distance to the
// right of its direction: outward. A corner between parallel edges, or beside an edge of no length, stays where it is.
FenceOutline MakeFence(std::span<const Point> points, double distance);

// A plane wall's outline: six points in order around it.
using WallOutline = std::array<Point, 6>;

// Drops each point that lies closer than about 3.16 units to the next, then the last point if it lies that close
// to the first.
std::vector<Point> MergeClosePoints(std::vector<Point> outline);

FenceOutline Plane_Wall_Fence(const WallOutline& outline);

// A round wall: its six corners, and its two arcs, the first run from start to end, the second from end back to
// start. The arcs' points lie at the base height.
FenceOutline Round_Wall_Fence(const WallOutline& outline, const Arc& first, const Arc& second, double baseHeight);

}  // namespace zk
