/*
 * Builds contours vertex by vertex and answers questions about the region they bound. Point tests
 * count edge crossings by parity, and line clipping relies on them: it cuts the line at the edges
 * and keeps the pieces whose middle is inside. Clipping to a polygon or box goes through
 * Intersect, except where a box test already settles the result. The crossing checks look only at
 * the first contour and serve a path that is still being drawn up.
 */
#include "geometry/regions/gpc_polygon.h"

#include <algorithm>

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/scalar.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

constexpr double Near = 1e-6;  // in drawing units or radians

// The index wraps, so the closing edge is visited too. A contour of one vertex yields an edge
// without length.
template <class Visitor>
void ForEachEdge(std::span<const Tgpc_polygon::Contour> contours, Visitor visit) {
    for (const auto& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) visit(Segment{contour[i], contour[(i + 1) % contour.size()]});
    }
}

// Whether a ray from (x, y) towards +x meets the edge. An edge owns its upper end but not its lower one.
bool RayMeets(const Segment& edge, double x, double y) {
    const auto [a, b] = edge;
    // Once the ends are on different sides of y their heights differ, so the division below is
    // never by zero. For a square from 0 to 1, the point (1, 0.5) meets only the right edge and is
    // inside, while (0, 0.5) meets both upright edges and is outside.
    if ((a.y < y) == (b.y < y) || x > std::max(a.x, b.x)) return false;
    return x <= a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}

// Adds the points where the line meets an edge: their crossing, or the ends of their overlap.
void AddSegEdgeCross(const Segment& line, const Segment& edge, std::vector<Point>& cuts) {
    const Point alongLine = line.to - line.from;
    const Point alongEdge = edge.to - edge.from;
    const double cross = vec_cross(alongLine, alongEdge).z;
    // Compares the tangent of the angle between the two with Near, whatever their lengths. The
    // comparison must stay strict: a line or edge without length gives 0 on both sides and has to
    // reach the overlap case, not the division by cross.
    if (std::abs(cross) > std::abs(vec_dot(alongLine, alongEdge)) * Near) {
        const double onLine = vec_cross(edge.from - line.from, alongEdge).z / cross;
        const double onEdge = vec_cross(edge.from - line.from, alongLine).z / cross;
        if (std::min(onLine, onEdge) >= -Fuzz && std::max(onLine, onEdge) <= 1 + Fuzz) {
            cuts.push_back(Lerp(edge.from, edge.to, onEdge));
        }
        return;
    }
    // The line's own ends bound its pieces anyway, so only the ends of the edge can add a cut.
    if (dis_from_seg(line.from, line.to, edge.from) < Square(Near)) cuts.push_back(edge.from);
    if (dis_from_seg(line.from, line.to, edge.to) < Square(10 * Near)) cuts.push_back(edge.to);
}

// How far the path through three points turns at the second, in 0..pi.
double TurnAt(Point before, Point corner, Point after) {
    // The remainder brings the difference into -pi..pi: headings of 350 and 10 degrees differ by
    // -340, which becomes a turn of 20.
    return std::abs(std::remainder(angle(corner, after) - angle(before, corner), TwoPi));
}

}  // namespace

std::size_t Tgpc_polygon::TotalVertexCount() const {
    std::size_t total = 0;
    for (const Contour& contour : contours_) total += contour.size();
    return total;
}

Box Tgpc_polygon::GetExtents() const {
    Box extents;
    for (const Contour& contour : contours_) extents.Grow(Box::Around(contour));
    return extents;
}

void Tgpc_polygon::AddXY(double x, double y) {
    if (contours_.empty()) NewContour();
    contours_.back().push_back({x, y});
}

void Tgpc_polygon::AddPointIfNew(double x, double y) {
    if (contours_.empty() || contours_.back().empty() || contours_.back().back() != Point{x, y}) AddXY(x, y);
}

void Tgpc_polygon::DropLastVertex() {
    if (!contours_.empty() && !contours_.back().empty()) contours_.back().pop_back();
}

// Drop removes every trailing repeat of the first vertex, and the minimum is applied to what is
// left. A square given with its closing corner goes from five vertices to four.
void Tgpc_polygon::EndContour(ClosingVertex closing, std::size_t minimum) {
    if (contours_.empty()) return;
    Contour& contour = contours_.back();
    if (closing == ClosingVertex::Drop) {
        while (contour.size() > 1 && contour.back() == contour.front()) contour.pop_back();
    }
    if (contour.size() < minimum) contours_.pop_back();
}

void Tgpc_polygon::AddContour(std::span<const Point> vertices) {
    NewContour();
    for (const Point p : vertices) AddPoint(p);
    EndContour(ClosingVertex::Keep, 3);
}

// A boundary of fewer than three vertices adds no contour, so the intersection leaves nothing.
void Tgpc_polygon::ClipToPoly(std::span<const Point> vertices) {
    Tgpc_polygon boundary;
    boundary.AddContour(vertices);
    Intersect(boundary);
}

// Only a box that cuts through the extents needs the full intersection; the other two cases are
// settled from the extents alone.
void Tgpc_polygon::ClipToBox(const Box& box) {
    const Box extents = GetExtents();
    if (!box.OverlapsInPlan(extents)) {
        Clear();
    } else if (!box.ContainsInPlan(extents)) {
        const Point corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
        ClipToPoly(corners);
    }
}

bool Tgpc_polygon::CrossCount(double x, double y) const {
    bool inside = false;
    ForEachEdge(contours_, [&](const Segment& edge) { inside ^= RayMeets(edge, x, y); });
    return inside;
}

std::vector<Segment> Tgpc_polygon::ClipLine(Point start, Point end) const {
    const Segment line{AtZ(start, 0), AtZ(end, 0)};
    std::vector<Point> cuts;
    ForEachEdge(contours_, [&](const Segment& edge) { AddSegEdgeCross(line, edge, cuts); });
    // Sorting by the dot product orders the cuts from start to end, so line.to can be appended
    // last. For a square from 0 to 10 and a line from x = -5 to 15, the cuts are 0, 10 and 15, and
    // only 0..10 has its middle inside.
    std::ranges::sort(cuts, {}, [&](Point cut) { return dotprod(line.from, line.to, cut); });
    cuts.push_back(line.to);

    std::vector<Segment> pieces;
    Point from = line.from;
    for (const Point to : cuts) {
        // A cut too close to the last one is skipped without moving from, so the tiny stretch
        // joins the next piece. Crossings at a shared vertex, found once per edge, collapse here.
        if (samepnt2(from, to, Near)) continue;
        if (const Point middle = pnt_mean(from, to); CrossCount(middle.x, middle.y)) pieces.push_back({from, to});
        from = to;
    }
    return pieces;
}

bool Tgpc_polygon::LastEdgeCrosses() const {
    if (contours_.empty() || contours_.front().size() < 3) return false;
    const Contour& path = contours_.front();
    // The newest edge runs from corner to the last vertex. The edge before it shares corner and
    // would always meet it, so the loop stops short of it and the turn test looks for a fold back
    // instead. With five vertices, edge 3-4 is tested against 0-1 and 1-2.
    const std::size_t corner = path.size() - 2;
    for (std::size_t i = 1; i < corner; ++i) {
        if (interb(path[corner], path.back(), path[i - 1], path[i])) return true;
    }
    return Pi - TurnAt(path[corner - 1], path[corner], path.back()) < Near;
}

bool Tgpc_polygon::ClosingEdgeCrosses() const {
    if (contours_.empty() || contours_.front().size() < 3) return false;
    const Contour& path = contours_.front();
    const std::size_t last = path.size() - 1;
    // Both edges that touch the closing edge are left out of the loop, and the two turn tests
    // cover them. With five vertices only 1-2 and 2-3 are tested.
    for (std::size_t i = 2; i < last; ++i) {
        if (interb(path.back(), path.front(), path[i - 1], path[i])) return true;
    }
    return Pi - TurnAt(path[last - 1], path[last], path.front()) < Near ||
           Pi - TurnAt(path[last], path.front(), path[1]) < Near;
}

bool Tgpc_polygon::IsRectangle() const {
    if (contours_.size() != 1 || contours_.front().size() != 4) return false;
    const Contour& v = contours_.front();
    const Point side = v[1] - v[0];
    // Exactly one component of the first side must vanish: both would mean no length, neither a
    // slanted side. Four right-angled turns then fix the other sides. A contour that repeats its
    // first vertex at the end has five vertices and has already failed.
    if ((std::abs(side.x) < Near) == (std::abs(side.y) < Near)) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::abs(TurnAt(v[i], v[(i + 1) % 4], v[(i + 2) % 4]) - HalfPi) > Near) return false;
    }
    return true;
}

}  // namespace zk
