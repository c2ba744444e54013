// Taking what the drawers give, in the coordinates that the view's entity matrix makes, into the coordinates of the
// view: x and y as the window shows them, and z growing towards the eye. In a perspective z is the reciprocal of the
// distance, so that what is flat in the model stays flat, and what lies before the near plane is cut off; in the
// other projections the clip cube cuts.
#pragma once

#include <optional>
#include <vector>

#include "geometry/box.h"
#include "geometry/regions/outline.h"
#include "geometry/shapes.h"

namespace zk {

class Drawing;
struct GeneratedPolygon;
struct View;

// A generated face that holds voids of its own, placed by its matrix: its outline becomes the first contour, and the
// others join `holes`. A face without voids keeps its ring.
void PlaceOwnVoids(const GeneratedPolygon& generated, Outline& ring, std::vector<Outline>& holes);

struct PlacedFace {
    Outline ring;
    std::vector<Outline> holes;
};

// Joins the polygons that the generators hand on into faces with their voids, placed by their matrices: the voids of
// a face come before it, or with it. Edges that are drawn alone make no face, and every edge of a face is visible.
class FaceGathering {
public:
    // The face that this polygon ends; none while it is a void or an edge.
    std::optional<PlacedFace> Take(const GeneratedPolygon& generated);

private:
    std::vector<Outline> voids_;
};

class ViewProjection {
public:
    // The cube, when there is one, is in the coordinates of the entity matrix.
    ViewProjection(const View& view, const std::optional<Box>& cube) : view_(view), cube_(cube) {}

    // The cube of the drawing's current view; with `zFromDrawing` it reaches from below the drawing to above it.
    static std::optional<Box> CubeOf(Drawing& drawing, const View& view, bool zFromDrawing);

    std::optional<Outline> Face(Outline ring) const;
    std::optional<Segment> Line(Segment segment) const;
    Point Project(Point p) const;

    // What is cut at the near plane or the cube, without the projection.
    std::optional<Outline> Cut(Outline ring) const;

private:
    const View& view_;
    std::optional<Box> cube_;
};

}  // namespace zk
