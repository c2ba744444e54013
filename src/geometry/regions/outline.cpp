/*
 * Finds the plane of a face from one corner, flattens the face onto it, turns it over, thins out
 * its vertices and tests quads. Indices wrap round the loop, so the last vertex has the first as
 * its neighbour. PolygonNormal and MakeCoplanar take their plane from the same search, so they
 * agree on which corner decides.
 */
#include "geometry/regions/outline.h"

#include <optional>

#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/space/plane.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

constexpr double SmallestCorner = 1e-5;  // the length of the cross product of its two edges
constexpr double Slack = 0.01;

Point VertexAt(std::span<const OutlineVertex> outline, std::size_t i) { return outline[i % outline.size()].point; }

// Needs i of at least 1, as i - 1 is unsigned. For (0,0), (1,0), (1,1) at corner 1 it crosses
// (-1,0) with (0,1), which points along -z.
Point CornerProduct(std::span<const OutlineVertex> outline, std::size_t i) {
    const Point corner = VertexAt(outline, i);
    return vec_cross(VertexAt(outline, i - 1) - corner, VertexAt(outline, i + 1) - corner);
}

std::optional<Plane> PlaneOfFirstCorner(std::span<const OutlineVertex> outline) {
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Point product = CornerProduct(outline, i);
        if (vec_len(product) > SmallestCorner) {
            const Point normal = vec_normalize(product);
            return Plane{normal, -vec_dot(normal, outline[i].point)};
        }
    }
    return std::nullopt;
}

}  // namespace

Point PolygonNormal(std::span<const OutlineVertex> outline) {
    if (outline.size() < 3) return {};
    const auto plane = PlaneOfFirstCorner(outline);
    return plane ? plane->normal : CornerProduct(outline, outline.size() - 1);
}

void MakeCoplanar(std::span<OutlineVertex> outline) {
    const auto plane = PlaneOfFirstCorner(outline);
    if (!plane) return;
    for (OutlineVertex& vertex : outline) {
        const double height = plane->ValueAt(vertex.point);
        if (std::abs(height) > Slack) vertex.point -= plane->normal * height;
    }
}

// Four vertices give points 0, 3, 2, 1 with flags 3, 2, 1, 0: the old edge from 3 to 0 now leaves
// 0.
void ReversePolygonVertices(std::span<OutlineVertex> outline) {
    // Each edge now starts at the vertex where it ended, so the flags move one place against the points.
    const Outline before(outline.begin(), outline.end());
    const std::size_t count = before.size();
    for (std::size_t i = 0; i < count; ++i)
        outline[i] = {VertexAt(before, count - i), before[count - 1 - i].edgeVisible};
}

Outline CompactPolygonVertices(std::span<const OutlineVertex> outline) {
    Outline compact;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The test is against the next vertex as given, not the last one kept, so a run of close
        // vertices leaves only its last, and a single vertex leaves nothing.
        if (distance3(outline[i].point, VertexAt(outline, i + 1)) > Slack) compact.push_back(outline[i]);
    }
    return compact;
}

bool QuadNeedsTessellation(std::span<const OutlineVertex, 4> quad) {
    const auto start = [&](std::size_t edge) { return VertexAt(quad, edge); };
    const auto end = [&](std::size_t edge) { return VertexAt(quad, edge + 1); };
    const auto reaches = [&](std::size_t edge, Point p) {
        return IsOnSegment(between(start(edge), end(edge), p, 1e-6));
    };
    for (std::size_t i = 0; i < quad.size(); ++i) {
        for (std::size_t j = i + 1; j < quad.size(); ++j) {
            const auto meeting = intr_lines(start(i), end(i), start(j), end(j));
            // Neighbouring edges meet at their shared corner and pass. The legs of (0,0), (4,0),
            // (3,1), (1,1) would meet at (2,2), beyond both, so that trapezoid answers true.
            if (meeting && !(reaches(i, *meeting) && reaches(j, *meeting))) return true;
        }
    }
    return false;
}

}  // namespace zk
