// The parts of the entity record for shapes in space. The default values are those of a new entity.
// Round shapes lie about the z axis of their own coordinates, and the entity's matrix places them;
// their divisions count the facets of a full turn, and are stored as one byte.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "kernel/records/plan_parts.h"

namespace zk {

inline constexpr int MaxPolygonVertices = 36;
inline constexpr int MaxContourPoints = 36;
inline constexpr int DefaultDivisions = 36;

enum class ContourEnds : std::int32_t {
    Natural = 0,  // open; the end tangents follow from the curve
    Closed = 1,
    Tangent = 2,  // open; the end tangents follow from the two tangent points
};

// Only a closed profile joins its last vertex to its first.
enum class RevProfile : std::int32_t { Open = 0, Closed = 1, Capped = 2 };

#pragma pack(push, 1)

struct Arc3dPart {
    std::int32_t divisions = DefaultDivisions;
    double radius = 1;
    double startAngle = 0;
    double endAngle = TwoPi;
    bool closed = false;  // a chord joins the ends
};

struct CylinderPart {
    std::int32_t divisions = DefaultDivisions;
    double radius = 1;
    double height = 0;
    double startAngle = 0;
    double endAngle = TwoPi;
    bool closed = false;  // capped
};

struct ConePart {
    std::int32_t divisions = DefaultDivisions;
    double radius = 1;
    Point apex;
    double startAngle = 0;
    double endAngle = TwoPi;
    bool closed = false;  // capped
};

struct TruncatedConePart {
    std::int32_t divisions = DefaultDivisions;
    Point topCentre;
    double bottomRadius = 1;
    double topRadius = 1;
    double startAngle = 0;
    double endAngle = TwoPi;
    bool closed = false;  // capped
};

// The plain angles sweep about the axis; the tube angles about the tube, from its outer equator upwards.
struct TorusPart {
    std::int32_t divisions = DefaultDivisions;
    std::int32_t tubeDivisions = DefaultDivisions;
    double radius = 1;  // of the tube's centre line
    double tubeRadius = 1;
    double startAngle = 0;
    double tubeStartAngle = 0;
    double endAngle = TwoPi;
    double tubeEndAngle = TwoPi;
    bool closed = false;
};

// The default is a whole sphere, from the south pole to the north.
struct DomePart {
    std::int32_t divisions = DefaultDivisions;
    std::int32_t elevationDivisions = DefaultDivisions;
    double radius = 1;
    double startAngle = 0;
    double startElevation = 3 * Pi / 2;
    double endAngle = TwoPi;
    double endElevation = 5 * Pi / 2;
    bool closed = false;
};

// The x of a profile vertex is its distance from the axis, its y the height along it.
struct RevSurfacePart {
    double startAngle = 0;
    double endAngle = TwoPi;
    std::int32_t divisions = DefaultDivisions;
    std::int32_t arcDivisions = DefaultDivisions;  // for the arcs of the profile
    ChainEnds vertices;
    RevProfile profile = RevProfile::Open;
};

struct PolygonPart {
    std::int32_t count = 0;
    Point reference;  // of a slab: where the first vertex lies on the opposite face
    bool slab = false;
    bool horizontal = true;  // cleared by the rectangle and vertical tools; nothing depends on it
    std::array<Point, MaxPolygonVertices> vertices{};
    std::array<bool, MaxPolygonVertices> edgeVisible = [] {  // edge i leaves vertex i
        std::array<bool, MaxPolygonVertices> all{};
        all.fill(true);
        return all;
    }();
    ChainEnds voids;

    std::span<Point> Vertices() { return PointsInUse(vertices, count); }
    std::span<const Point> Vertices() const { return PointsInUse(vertices, count); }
};

// A smooth curve through its points.
struct ContourPart {
    std::array<Point, MaxContourPoints> points{};
    Point startTangent;
    Point endTangent;
    std::int32_t count = 0;
    ContourEnds ends = ContourEnds::Natural;
    std::int32_t divisions = 10;  // of each span
    double stiffness = 1;

    std::span<Point> Points() { return PointsInUse(points, count); }
    std::span<const Point> Points() const { return PointsInUse(points, count); }
};

// A bicubic Bezier patch.
struct MeshSurfacePart {
    std::array<Point, 16> points{};  // four rows of four; u runs from row to row
    std::int32_t uDivisions = 4;
    std::int32_t vDivisions = 4;
};

// A parallelepiped: one corner, then the far ends of the three edges that leave it.
struct BlockPart {
    std::array<Point, 4> corners{};
};

#pragma pack(pop)

}  // namespace zk
