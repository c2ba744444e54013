// The shape of one face as the hidden-line removal needs it: clipped, measured and turned anticlockwise, in the
// coordinates of the view, where z grows towards the eye.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "geometry/box.h"
#include "geometry/regions/outline.h"

namespace zk {

// More corners than this are more than a face of the store can hold; a face that clipping takes beyond it is dropped.
inline constexpr int MaxHideVertices = 36;

// How far a corner may lie outside the clip cube and still count as inside, in drawing units.
inline constexpr double ClipCubeSlack = 0.12;

// a·x + b·y + c·z + d = 0, with c >= 0.
struct HidePlane {
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;

    // Only for a face that is not seen edge-on.
    double DepthAt(double x, double y) const { return -(a * x + b * y + d) / c; }
};

struct FaceShapeResult {
    bool convex = true;
    int orientation = 0;  // 1 anticlockwise, -1 clockwise, 0 no area to speak of
};

// Convex when no two corners turn opposite ways. The orientation is the sign of the area, which a concave face can
// have against the majority of its corners.
FaceShapeResult FaceShape(std::span<const OutlineVertex> ring, double tolerance);

// By Newell's method, turned so that c >= 0.
HidePlane NewellPlane(std::span<const OutlineVertex> ring);

// The corner with the least y, and of those the least x, comes first; each edge keeps its visibility.
void RotateFaceStart(Outline& ring);

// Reverses the order of the corners; each edge keeps its visibility.
void ReverseRing(Outline& ring);

// Cuts a ring to the box in three dimensions, with the slack above. Nothing when no face of three corners is left or
// more than the store holds would be. Each edge keeps its visibility, what is left of a cut one too; each that the box
// adds is visible.
std::optional<Outline> ClipRingToBox(const Outline& ring, const Box& box);

// In the eye's coordinates: keeps what lies beyond the plane z = -distance. The edges that run along the plane are
// visible. Nothing when fewer than three corners are left or more than the store holds would be.
std::optional<Outline> ClipRingToNearPlane(const Outline& ring, double distance);

}  // namespace zk
