/*
 * Cuts a face's ring of corners to a box or to the near plane, measures its shape and plane, and
 * puts its corners in a set order. A ring is closed without repeating a corner: the last one joins
 * the first, and a corner's edgeVisible belongs to the edge that leaves it. Whatever adds, drops
 * or reorders corners has to carry that flag along. Nothing is kept between calls, and both
 * clippers share one routine that cuts at a single plane.
 */
#include "display/hidden/hide_faces.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zk {
namespace {

// A squared distance: corners up to 1e-12 apart count as one.
constexpr double SamePointSq = 1e-24;

double CrossZ(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x); }

double SignedArea(std::span<const OutlineVertex> ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point a = ring[i].point;
        const Point b = ring[(i + 1) % ring.size()].point;
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

void AddDistinct(Outline& out, OutlineVertex vertex) {
    if (!out.empty()) {
        const Point d = out.back().point - vertex.point;
        if (d.x * d.x + d.y * d.y + d.z * d.z <= SamePointSq) return;
    }
    out.push_back(vertex);
}

// Sutherland-Hodgman against one plane. `outside` gives how far a point lies beyond it; what lies up to `slack`
// beyond is kept. An edge that runs along the plane gets `alongVisible`.
Outline ClipAtPlane(const Outline& ring, const std::function<double(Point)>& outside, double slack, bool alongVisible) {
    Outline out;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const OutlineVertex& from = ring[i];
        const OutlineVertex& to = ring[(i + 1) % ring.size()];
        const double a = outside(from.point);
        const double b = outside(to.point);
        const bool fromIn = a <= slack;
        const bool toIn = b <= slack;
        if (fromIn) AddDistinct(out, from);
        if (fromIn == toIn || std::abs(a - b) <= slack) continue;
        // The cut lies at zero, not at the slack: a = -3 and b = 1 give t = 0.75. A corner kept
        // only thanks to the slack has a > 0, which puts t outside 0 to 1, so no crossing is added
        // beside it.
        const double t = a / (a - b);
        if (t <= 0 || t >= 1) continue;
        const Point crossing = from.point + (to.point - from.point) * t;
        // Leaving, the next edge runs along the plane; entering, the rest of the old edge follows.
        AddDistinct(out, {crossing, fromIn ? alongVisible : from.edgeVisible});
    }
    // The ring closes on itself, so a last corner equal to the first would leave an edge of no
    // length.
    if (out.size() > 1) {
        const Point d = out.front().point - out.back().point;
        if (d.x * d.x + d.y * d.y + d.z * d.z <= SamePointSq) out.pop_back();
    }
    return out;
}

bool Fits(const Outline& ring) { return ring.size() >= 3 && ring.size() <= std::size_t{MaxHideVertices}; }

}  // namespace

FaceShapeResult FaceShape(std::span<const OutlineVertex> ring, double tolerance) {
    const std::size_t n = ring.size();
    if (n < 3) return {true, 0};
    bool positive = false;
    bool negative = false;
    for (std::size_t i = 0; i < n; ++i) {
        const double turn = CrossZ(ring[(i + n - 1) % n].point, ring[i].point, ring[(i + 1) % n].point);
        // Nearly straight corners count for neither side, so an extra corner on a straight edge
        // does not make the face concave.
        if (std::abs(turn) < tolerance) continue;
        (turn > 0 ? positive : negative) = true;
    }
    const double area = SignedArea(ring);
    const int orientation = std::abs(area) < tolerance ? 0 : (area > 0 ? 1 : -1);
    return {!(positive && negative), orientation};
}

HidePlane NewellPlane(std::span<const OutlineVertex> ring) {
    HidePlane plane;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point p = ring[i].point;
        const Point q = ring[(i + 1) % ring.size()].point;
        plane.a += (p.z + q.z) * (p.y - q.y);
        plane.b += (p.x + q.x) * (p.z - q.z);
        plane.c += (p.y + q.y) * (p.x - q.x);
    }
    plane.a /= 2;
    plane.b /= 2;
    plane.c /= 2;
    // Negating all three leaves the plane where it was. The normal is not scaled to length one: c
    // is the face's area as the window shows it, and DepthAt divides by c, so the scale cancels.
    if (plane.c < 0) {
        plane.a = -plane.a;
        plane.b = -plane.b;
        plane.c = -plane.c;
    }
    const Point first = ring.empty() ? Point{} : ring[0].point;
    plane.d = -(plane.a * first.x + plane.b * first.y + plane.c * first.z);
    return plane;
}

void RotateFaceStart(Outline& ring) {
    const auto lowest = std::min_element(ring.begin(), ring.end(), [](const auto& a, const auto& b) {
        return a.point.y < b.point.y || (a.point.y == b.point.y && a.point.x < b.point.x);
    });
    std::rotate(ring.begin(), lowest, ring.end());
}

void ReverseRing(Outline& ring) {
    const std::size_t n = ring.size();
    if (n < 2) return;
    Outline reversed(n);
    // The edge from i to i + 1 becomes the edge from the new place of i + 1 to that of i.
    for (std::size_t i = 0; i < n; ++i) {
        reversed[i].point = ring[n - 1 - i].point;
        // With n = 3, new corner 0 is old corner 2 and its edge now leads to old corner 1, so it
        // takes the flag at (6 - 2 - 0) % 3 = 1.
        reversed[i].edgeVisible = ring[(2 * n - 2 - i) % n].edgeVisible;
    }
    ring = std::move(reversed);
}

std::optional<Outline> ClipRingToBox(const Outline& ring, const Box& box) {
    Outline out = ring;
    using Limit = std::function<double(Point)>;
    const Limit planes[] = {
        [&](Point p) { return box.min.x - p.x; }, [&](Point p) { return p.x - box.max.x; },
        [&](Point p) { return box.min.y - p.y; }, [&](Point p) { return p.y - box.max.y; },
        [&](Point p) { return box.min.z - p.z; }, [&](Point p) { return p.z - box.max.z; },
    };
    // Each plane cuts what the one before it left. The upper limit on corners is tested after the
    // last plane, since a later cut can take corners away again.
    for (const Limit& outside : planes) {
        out = ClipAtPlane(out, outside, ClipCubeSlack, true);
        if (out.size() < 3) return std::nullopt;
    }
    if (!Fits(out)) return std::nullopt;
    return out;
}

std::optional<Outline> ClipRingToNearPlane(const Outline& ring, double distance) {
    Outline out = ClipAtPlane(
        ring, [distance](Point p) { return p.z + distance; }, 0, true);
    if (!Fits(out)) return std::nullopt;
    return out;
}

}  // namespace zk
