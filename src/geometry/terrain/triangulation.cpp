// Bowyer and Watson's insertion: each point removes the triangles whose circumcircles hold it and fans the hole.
#include "geometry/terrain/triangulation.h"

#include <algorithm>
#include <cmath>

#include "geometry/box.h"
#include "geometry/regions/polygons.h"

namespace zk {
namespace {

constexpr double SamePlace = Fuzz * Fuzz;  // of squared distances in plan
constexpr double SuperMargin = 1000;       // the first triangle lies this many sizes beyond the points

double Orient(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Positive when d lies inside the circle through the anticlockwise a, b, c.
double InCircle(Point a, Point b, Point c, Point d) {
    const double ax = a.x - d.x, ay = a.y - d.y;
    const double bx = b.x - d.x, by = b.y - d.y;
    const double cx = c.x - d.x, cy = c.y - d.y;
    return (ax * ax + ay * ay) * (bx * cy - cx * by) - (bx * bx + by * by) * (ax * cy - cx * ay) +
           (cx * cx + cy * cy) * (ax * by - bx * ay);
}

class Triangulator {
public:
    explicit Triangulator(std::span<const Point> points) : points_(points.begin(), points.end()) {}

    std::vector<TerrainTriangle> Run() {
        const int count = static_cast<int>(points_.size());
        if (count < 3) return {};
        const Box box = Box::Around(points_);
        const Point size = box.Size();
        const double span = std::max({size.x, size.y, 1.0}) * SuperMargin;
        const Point centre = box.Centre();
        points_.push_back({centre.x - span, centre.y - span});
        points_.push_back({centre.x + span, centre.y - span});
        points_.push_back({centre.x, centre.y + span});
        triangles_.push_back({{count, count + 1, count + 2}, {-1, -1, -1}});
        for (const int index : InsertionOrder(count, box)) Insert(index);

        std::vector<TerrainTriangle> result;
        for (const Triangle& t : triangles_) {
            if (!t.alive || t.v[0] >= count || t.v[1] >= count || t.v[2] >= count) continue;
            result.push_back({points_[t.v[0]], points_[t.v[1]], points_[t.v[2]]});
        }
        return result;
    }

private:
    struct Triangle {
        std::array<int, 3> v;
        std::array<int, 3> n;  // across the edge from v[i] to v[i + 1]
        bool alive = true;
    };

    // Row by row of a grid, every other row backwards, so that each point lies near the one before.
    std::vector<int> InsertionOrder(int count, const Box& box) const {
        const int cells = std::max(1, static_cast<int>(std::sqrt(count / 4.0)));
        const Point size = box.Size();
        const auto cellOf = [&](double value, double low, double extent) {
            return extent > 0 ? std::min(cells - 1, static_cast<int>((value - low) / extent * cells)) : 0;
        };
        std::vector<std::pair<std::pair<int, double>, int>> keyed;
        keyed.reserve(count);
        for (int i = 0; i < count; ++i) {
            const int row = cellOf(points_[i].y, box.min.y, size.y);
            const double along = row % 2 ? -points_[i].x : points_[i].x;
            keyed.push_back({{row, along}, i});
        }
        std::sort(keyed.begin(), keyed.end());
        std::vector<int> order;
        order.reserve(count);
        for (const auto& entry : keyed) order.push_back(entry.second);
        return order;
    }

    // A triangle with one corner of the first triangle stands for the half plane beyond its edge on the points' hull,
    // as though that corner lay infinitely far: its finite circle would bulge over points near the hull.
    bool Holds(const Triangle& t, Point p) const {
        const int count = static_cast<int>(points_.size()) - 3;
        int far = -1;
        int farCount = 0;
        for (int i = 0; i < 3; ++i) {
            if (t.v[i] >= count) {
                far = i;
                ++farCount;
            }
        }
        if (farCount != 1) return InCircle(points_[t.v[0]], points_[t.v[1]], points_[t.v[2]], p) > 0;
        const Point a = points_[t.v[(far + 1) % 3]];
        const Point b = points_[t.v[(far + 2) % 3]];
        const double side = Orient(a, b, p);
        if (side != 0) return side > 0;
        return (p.x - a.x) * (p.x - b.x) + (p.y - a.y) * (p.y - b.y) < 0;
    }

    int Locate(Point p) const {
        int current = last_;
        for (std::size_t steps = 0; steps <= triangles_.size(); ++steps) {
            const Triangle& t = triangles_[current];
            int next = -1;
            for (int i = 0; i < 3; ++i) {
                if (Orient(points_[t.v[i]], points_[t.v[(i + 1) % 3]], p) < 0) {
                    next = t.n[i];
                    break;
                }
            }
            if (next < 0) return current;
            current = next;
        }
        // A walk that goes round in circles, where rounding has bent the mesh: look at every triangle.
        for (int i = 0; i < static_cast<int>(triangles_.size()); ++i) {
            const Triangle& t = triangles_[i];
            if (t.alive && Orient(points_[t.v[0]], points_[t.v[1]], p) >= 0 &&
                Orient(points_[t.v[1]], points_[t.v[2]], p) >= 0 && Orient(points_[t.v[2]], points_[t.v[0]], p) >= 0)
                return i;
        }
        return last_;
    }

    void Insert(int index) {
        const Point p = points_[index];
        const int start = Locate(p);
        for (const int v : triangles_[start].v) {
            const Point q = points_[v];
            if ((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) <= SamePlace) return;
        }
        // The hole: the triangles reached from the first whose circumcircles hold the point.
        std::vector<int> hole{start};
        triangles_[start].alive = false;
        for (std::size_t k = 0; k < hole.size(); ++k) {
            for (const int neighbour : triangles_[hole[k]].n) {
                if (neighbour < 0 || !triangles_[neighbour].alive) continue;
                if (!Holds(triangles_[neighbour], p)) continue;
                triangles_[neighbour].alive = false;
                hole.push_back(neighbour);
            }
        }
        struct Rim {
            int from, to, outside;
        };
        std::vector<Rim> rim;
        for (const int h : hole) {
            const Triangle& t = triangles_[h];
            for (int i = 0; i < 3; ++i) {
                const int outside = t.n[i];
                if (outside >= 0 && !triangles_[outside].alive) continue;
                rim.push_back({t.v[i], t.v[(i + 1) % 3], outside});
            }
        }
        const int first = static_cast<int>(triangles_.size());
        for (const Rim& edge : rim) {
            const int made = static_cast<int>(triangles_.size());
            triangles_.push_back({{edge.from, edge.to, index}, {edge.outside, -1, -1}});
            if (edge.outside < 0) continue;
            for (int& back : triangles_[edge.outside].n) {
                if (back >= 0 && !triangles_[back].alive) {
                    const Triangle& old = triangles_[back];
                    // The old triangle shared this edge with it.
                    const bool shares = std::count(old.v.begin(), old.v.end(), edge.from) &&
                                        std::count(old.v.begin(), old.v.end(), edge.to);
                    if (shares) back = made;
                }
            }
        }
        for (int a = first; a < static_cast<int>(triangles_.size()); ++a) {
            for (int b = first; b < static_cast<int>(triangles_.size()); ++b) {
                if (triangles_[a].v[1] == triangles_[b].v[0]) triangles_[a].n[1] = b;
                if (triangles_[a].v[0] == triangles_[b].v[1]) triangles_[a].n[2] = b;
            }
        }
        last_ = first;
    }

    std::vector<Point> points_;
    std::vector<Triangle> triangles_;
    int last_ = 0;
};

}  // namespace

std::vector<TerrainTriangle> TriangulatePoints(std::span<const Point> points) { return Triangulator(points).Run(); }

bool PointInPointList(Point point, std::span<const Point> list) {
    return list.size() >= 3 && pnt_in_poly(point, list) == Containment::Inside;
}

}  // namespace zk
