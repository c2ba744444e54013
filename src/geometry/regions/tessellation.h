// Collects the contours of a flat region in space and divides the region into triangles.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "geometry/box.h"
#include "geometry/regions/outline.h"

namespace zk {

// An edge is visible when it lies on a contour of the region, and hidden when it runs through the inside.
using Triangle = std::array<OutlineVertex, 3>;

class TPolyInfoData {
public:
    // A point within 0.001 of the one offered before it in the same contour is skipped.
    void AddVertex(Point point, bool edgeVisible = true);

    // Closes the contour. One of fewer than three vertices vanishes.
    void EndContour();

    std::span<const Outline> Contours() const { return contours_; }
    std::span<Outline> Contours() { return contours_; }

    // These two include the contour that is still open.
    std::size_t VertexCount() const;
    Box Extents() const;

    // Whether any vertex was ever added with a visible edge.
    bool HasVisibleEdge() const { return hasVisibleEdge_; }

    // Puts every closed contour at this elevation.
    void SetAllZ(double z);

    // Covers what an odd number of closed contours surround, so a contour inside another is a void. Contours may cross.
    // A region that cannot be divided gives no triangles.
    std::vector<Triangle> Tessellate() const;

private:
    std::vector<Outline> contours_;
    Outline open_;
    std::optional<Point> lastOffered_;
    bool hasVisibleEdge_ = false;
};

}  // namespace zk
