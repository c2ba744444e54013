// A region of the plan, bounded by any number of contours: clip boundaries, fills and glyphs.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "geometry/box.h"
#include "geometry/shapes.h"

namespace zk {

// Contours close by themselves, their vertices have z = 0, and a point is inside when an odd number of them surround
// it.
class Tgpc_polygon {
public:
    using Contour = std::vector<Point>;

    enum class ClosingVertex { Keep, Drop };

    Tgpc_polygon() = default;
    explicit Tgpc_polygon(std::size_t emptyContours) : contours_(emptyContours) {}

    std::span<const Contour> Contours() const { return contours_; }
    std::size_t VertexCount(std::size_t contour) const { return contours_.at(contour).size(); }
    std::size_t TotalVertexCount() const;
    Point GetVertex(std::size_t contour, std::size_t index) const { return contours_.at(contour).at(index); }
    Box GetExtents() const;

    void Clear() { contours_.clear(); }
    void SetCount(std::size_t contours) { contours_.resize(contours); }
    void SetVertexCount(std::size_t contour, std::size_t count) { contours_.at(contour).resize(count); }
    void SetVertexXY(std::size_t contour, std::size_t index, Point p) { contours_.at(contour).at(index) = AtZ(p, 0); }

    // Vertices go to the last contour; the first one starts a contour when there is none.
    void NewContour() { contours_.emplace_back(); }
    void AddXY(double x, double y);
    void AddPoint(Point p) { AddXY(p.x, p.y); }
    void AddPointIfNew(double x, double y);  // unless it repeats the last vertex
    void DropLastVertex();

    // Finishes the last contour, and removes it when fewer than the minimum of vertices remain.
    void EndContour(ClosingVertex closing, std::size_t minimum);

    // A whole contour at once. One of fewer than three vertices is ignored.
    void AddContour(std::span<const Point> vertices);

    // These keep only what also lies in the other region. A coordinate that is not finite leaves nothing.
    void Intersect(const Tgpc_polygon& other);
    void ClipToPoly(std::span<const Point> vertices);
    void ClipToBox(const Box& box);  // in plan; a polygon wholly inside keeps its vertices as they are

    // Whether the point is inside. Top and right edges are; bottom and left edges are not.
    bool CrossCount(double x, double y) const;

    // The pieces of the segment that lie inside, in order from its start, at z = 0.
    std::vector<Segment> ClipLine(Point start, Point end) const;

    // Whether the newest edge of the first contour, taken as an open path, crosses an earlier one or folds back.
    bool LastEdgeCrosses() const;
    // The same for the edge that closes it, from the last vertex back to the first.
    bool ClosingEdgeCrosses() const;

    // Whether this is one rectangle with its sides parallel to the axes.
    bool IsRectangle() const;

private:
    std::vector<Contour> contours_;
};

}  // namespace zk
