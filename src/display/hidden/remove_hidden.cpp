/*
 * Finds the parts of the stored edges and lines that no face covers and returns them as flat lines
 * in the window. Every visible edge is tested against the faces near it in a grid; each such face
 * yields hidden intervals along the edge, and the gaps between them become pieces. The pieces are
 * then grouped by the line they lie on and joined, so that an edge shared by two faces comes out
 * once. The grid and the remover look into the store without copying its faces, so it must outlive
 * them and not change meanwhile.
 */
#include "display/hidden/remove_hidden.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/space/vectors.h"

#include "geometry/plan/clip.h"

namespace zk {
namespace {

// Used in two measures: as a share of an edge while intervals are found, and as a distance in the
// window when Merge joins spans.
constexpr double MinInterval = 1e-12;
constexpr int MaxGridCells = 1024;  // along each side

// Parameters along an edge: 0 at its first end, 1 at its second.
struct Interval {
    double from;
    double to;
};

// The faces that can hide anything, by the cells of a grid over the window that their boxes cover.
class FaceGrid {
public:
    // stamps_ takes its size from faces_, which works because faces_ is declared before it.
    explicit FaceGrid(const HideStore& store) : faces_(store.Faces()), stamps_(faces_.size(), 0) {
        for (std::uint32_t i = 0; i < faces_.size(); ++i) {
            if (faces_[i].facing == 0) continue;
            bounds_.Grow(faces_[i].box);
            occluders_.push_back(i);
        }
        if (occluders_.empty()) return;
        // About one cell for each face that can hide: 10 faces give a side of 4, so 16 cells.
        const int side = std::clamp(int(std::ceil(std::sqrt(double(occluders_.size())))), 1, MaxGridCells);
        columns_ = side;
        rows_ = side;
        const Point size = bounds_.max - bounds_.min;
        // The lower limit keeps CellsOf from dividing by zero when the boxes have no extent in one
        // direction.
        cellWidth_ = std::max(size.x / columns_, 1e-9);
        cellHeight_ = std::max(size.y / rows_, 1e-9);
        cells_.resize(std::size_t(columns_) * rows_);
        for (const std::uint32_t i : occluders_) {
            const auto [c0, r0, c1, r1] = CellsOf(faces_[i].box);
            for (int r = r0; r <= r1; ++r) {
                for (int c = c0; c <= c1; ++c) cells_[std::size_t(r) * columns_ + c].push_back(i);
            }
        }
    }

    // Each face whose cells meet the box, once.
    template <class Visit>
    void ForEachNear(const Box& box, Visit&& visit) {
        // Sharing a cell does not mean that the boxes meet, so the caller has to compare them
        // itself. The visitor returns false to end the search. A visitor must not start another
        // search on the same grid, as both would use the same stamps.
        if (cells_.empty() || !box.OverlapsInPlan(bounds_)) return;
        ++stamp_;
        const auto [c0, r0, c1, r1] = CellsOf(box);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                for (const std::uint32_t i : cells_[std::size_t(r) * columns_ + c]) {
                    if (stamps_[i] == stamp_) continue;
                    stamps_[i] = stamp_;
                    if (!visit(i)) return;
                }
            }
        }
    }

private:
    struct CellRange {
        int c0, r0, c1, r1;
    };

    CellRange CellsOf(const Box& box) const {
        const auto column = [&](double x) { return CellOf((x - bounds_.min.x) / cellWidth_, columns_); };
        const auto row = [&](double y) { return CellOf((y - bounds_.min.y) / cellHeight_, rows_); };
        return {column(box.min.x), row(box.min.y), column(box.max.x), row(box.max.y)};
    }

    // Clamped while still a real: a box can reach further than an int counts cells.
    static int CellOf(double at, int count) {
        // With 4 columns, the far border gives 4.0 and goes to cell 3, while -2 goes to cell 0.
        if (at >= count - 1) return count - 1;
        return at > 0 ? int(at) : 0;
    }

    std::span<const HideFace> faces_;
    std::vector<std::uint32_t> occluders_;
    Box bounds_;
    int columns_ = 0;
    int rows_ = 0;
    double cellWidth_ = 1;
    double cellHeight_ = 1;
    std::vector<std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stamp_ = 0;
};

// Even-odd over the outline and its holes.
bool CrossesOdd(std::span<const OutlineVertex> ring, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point a = ring[i].point;
        const Point b = ring[j].point;
        // An end exactly at height y counts as below it, so a corner shared by two edges is not
        // counted twice on a passing ray. A level edge fails the first test, which also keeps the
        // division from meeting zero.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Where the segment from a to b crosses the edges of the ring, as parameters along it.
void Crossings(std::span<const OutlineVertex> ring, Point a, Point b, std::vector<double>& at) {
    const Point d = b - a;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point p = ring[i].point;
        const Point e = ring[(i + 1) % ring.size()].point - p;
        const double denominator = d.x * e.y - d.y * e.x;
        if (denominator == 0) continue;
        const Point w = p - a;
        // Solves a + t·d = p + u·e in x and y. For a segment from (0, 0) to (4, 0) and an edge
        // from (1, -1) to (1, 1), the denominator is 8, t is 2 / 8 = 0.25 and u is 4 / 8 = 0.5.
        // The ends of the segment are left out because HiddenBy lists 0 and 1 already.
        const double t = (w.x * e.y - w.y * e.x) / denominator;
        const double u = (w.x * d.y - w.y * d.x) / denominator;
        if (t > 0 && t < 1 && u >= 0 && u <= 1) at.push_back(t);
    }
}

class Remover {
public:
    explicit Remover(const HideStore& store) : store_(store), grid_(store) {
        Box all;
        for (const HideFace& face : store.Faces()) all.Grow(face.box);
        for (const HideLine& line : store.Lines()) all.Grow(Box::Around({line.from, line.to}));
        const double range = all.IsEmpty() ? 1 : all.max.z - all.min.z;
        // Grows with the depth of the scene: a range of 100 gives about 1e-5. Without it, rounding
        // could let a face hide an edge that lies on it, such as one shared with its neighbour.
        depthSlack_ = 1e-7 * range + 1e-9;
    }

    // The parts of the segment that no face covers.
    std::vector<Interval> Visible(Point a, Point b, int ownFace) {
        hidden_.clear();
        const Box box = Box::Around({a, b});
        const double deepest = std::min(a.z, b.z);
        bool whole = false;
        grid_.ForEachNear(box, [&](std::uint32_t i) {
            const HideFace& face = store_.Faces()[i];
            // A face whose nearest point is no nearer to the eye than the segment's deepest end
            // cannot hide any of it. An edge skips its own face; -1 matches none.
            if (int(i) == ownFace || face.box.max.z <= deepest + depthSlack_) return true;
            if (!face.box.OverlapsInPlan(box)) return true;
            whole = HiddenBy(face, a, b);
            return !whole;
        });
        if (whole) return {};
        std::sort(hidden_.begin(), hidden_.end(), [](const Interval& p, const Interval& q) { return p.from < q.from; });
        std::vector<Interval> visible;
        // Sweeps over the sorted hidden parts and keeps the gaps. Hidden 0.2 to 0.5 and 0.4 to 0.7
        // leave 0 to 0.2 and 0.7 to 1.
        double from = 0;
        for (const Interval& part : hidden_) {
            if (part.from > from + MinInterval) visible.push_back({from, part.from});
            from = std::max(from, part.to);
        }
        if (from < 1 - MinInterval) visible.push_back({from, 1});
        return visible;
    }

private:
    // Adds the parts that the face covers; true when it covers all.
    bool HiddenBy(const HideFace& face, Point a, Point b) {
        const HidePlane& plane = face.plane;
        // How far the face's plane lies in front of the segment at each end. Both depths are
        // linear along it, so the values between follow from these two. Dividing by the plane's c
        // relies on the grid having left out faces seen edge-on.
        const double fa = plane.DepthAt(a.x, a.y) - a.z;
        const double fb = plane.DepthAt(b.x, b.y) - b.z;
        if (fa <= depthSlack_ && fb <= depthSlack_) return false;
        at_.assign({0.0, 1.0});
        // Where the segment passes through the plane: fa = 1 and fb = -3 give 0.25.
        if (fa * fb < 0) at_.push_back(fa / (fa - fb));
        const auto outline = store_.Outline(face);
        Crossings(outline, a, b, at_);
        for (const HideRing& hole : store_.Holes(face)) Crossings(store_.Ring(hole), a, b, at_);
        std::sort(at_.begin(), at_.end());
        for (std::size_t k = 0; k + 1 < at_.size(); ++k) {
            const double t0 = at_[k];
            const double t1 = at_[k + 1];
            if (t1 - t0 <= MinInterval) continue;
            // Between neighbouring cuts the segment crosses neither a ring nor the plane, so its
            // middle speaks for the whole stretch.
            const double t = (t0 + t1) / 2;
            if (fa + (fb - fa) * t <= depthSlack_) continue;
            const Point m = a + (b - a) * t;
            if (!Covers(face, outline, m.x, m.y)) continue;
            // Full cover is reported here only when it comes as one uncut stretch. If cuts divide
            // it, the stretches go into hidden_ and the sweep in Visible finds no gap.
            if (t0 == 0 && t1 == 1) return true;
            hidden_.push_back({t0, t1});
        }
        return false;
    }

    bool Covers(const HideFace& face, std::span<const OutlineVertex> outline, double x, double y) const {
        bool inside = CrossesOdd(outline, x, y);
        // A point in a hole is inside both rings, and the two cancel out.
        for (const HideRing& hole : store_.Holes(face)) inside ^= CrossesOdd(store_.Ring(hole), x, y);
        return inside;
    }

    const HideStore& store_;
    FaceGrid grid_;
    double depthSlack_ = 0;
    std::vector<Interval> hidden_;
    std::vector<double> at_;
};

// A piece of an edge, keyed by the line that the whole edge lies on, so that the pieces of one line meet exactly. The
// keys do not depend on which way the edge runs: twice its angle, and the foot of the perpendicular from the origin.
struct Piece {
    int source;
    std::array<long long, 4> line;
    Point from;
    Point to;
};

struct Edge {
    Point a;
    Point b;
    int source;
    int face;  // -1 for a line
};

// Puts the pieces of each line together, so that what overlaps is drawn once.
std::vector<VisibleLine> Merge(std::vector<Piece>& pieces, const std::optional<Box>& window) {
    std::sort(pieces.begin(), pieces.end(), [](const Piece& p, const Piece& q) { return p.line < q.line; });
    std::vector<VisibleLine> lines;
    const auto emit = [&](int source, Point origin, Point unit, double from, double to) {
        Segment segment{origin + unit * from, origin + unit * to};
        if (window) {
            const auto inside = clip(segment, *window, ClipIn::Plan);
            if (!inside) return;
            segment = *inside;
        }
        lines.push_back({source, segment.from, segment.to});
    };
    struct Span {
        double from;
        double to;
        int source;
    };
    std::vector<Span> spans;
    for (std::size_t i = 0; i < pieces.size();) {
        std::size_t j = i;
        while (j < pieces.size() && pieces[j].line == pieces[i].line) ++j;
        // The first piece sets the origin and direction for its whole group, so it must have a
        // length in the window. Measuring the others along it puts them on exactly the same line.
        const Point origin = pieces[i].from;
        const Point d = pieces[i].to - origin;
        const Point unit = d / std::hypot(d.x, d.y);
        spans.clear();
        for (std::size_t k = i; k < j; ++k) {
            const double s = vec_dot(unit, pieces[k].from - origin);
            const double t = vec_dot(unit, pieces[k].to - origin);
            // A piece that runs the other way gives s > t, hence the ordering.
            spans.push_back({std::min(s, t), std::max(s, t), pieces[k].source});
        }
        std::sort(spans.begin(), spans.end(), [](const Span& p, const Span& q) { return p.from < q.from; });
        Span run = spans.front();
        for (std::size_t k = 1; k < spans.size(); ++k) {
            // Spans 0 to 4, 3 to 7 and 6 to 10 grow into one run from 0 to 10. The source is not
            // part of the key, so a run keeps that of its first span.
            if (spans[k].from > run.to + MinInterval) {
                emit(run.source, origin, unit, run.from, run.to);
                run = spans[k];
            }
            run.to = std::max(run.to, spans[k].to);
        }
        emit(run.source, origin, unit, run.from, run.to);
        i = j;
    }
    return lines;
}

}  // namespace

std::vector<VisibleLine> RemoveHiddenLines(const HideStore& store, const std::optional<Box>& window) {
    std::vector<Edge> edges;
    const auto faces = store.Faces();
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const auto addRing = [&](std::span<const OutlineVertex> ring) {
            for (std::size_t i = 0; i < ring.size(); ++i) {
                // An invisible edge is not drawn, but its face still hides what lies behind.
                if (ring[i].edgeVisible) {
                    edges.push_back({ring[i].point, ring[(i + 1) % ring.size()].point, faces[f].source, int(f)});
                }
            }
        };
        addRing(store.Outline(faces[f]));
        for (const HideRing& hole : store.Holes(faces[f])) addRing(store.Ring(hole));
    }
    for (const HideLine& line : store.Lines()) edges.push_back({line.from, line.to, line.source, -1});

    Box all;
    for (const Edge& edge : edges) all.Grow(Box::Around({edge.a, edge.b}));
    const double size = all.IsEmpty() ? 1 : std::max({all.max.x - all.min.x, all.max.y - all.min.y, 1e-9});
    const double offsetStep = size * 1e-9;

    Remover remover(store);
    std::vector<Piece> pieces;
    for (const Edge& edge : edges) {
        const Point a = AtZ(edge.a, 0);
        const Point d = AtZ(edge.b, 0) - a;
        const double length = std::hypot(d.x, d.y);
        // An edge seen end-on shrinks to a point in the window and has no direction to divide by.
        if (length <= offsetStep) continue;
        const Point unit = d / length;
        const Point foot = a - unit * vec_dot(unit, a);
        // Directions (0.6, 0.8) and (-0.6, -0.8) both give -0.28 and 0.96 before scaling. Rounding
        // to whole steps lets edges with tiny differences share a key.
        const std::array<long long, 4> line{std::llround((unit.x * unit.x - unit.y * unit.y) * 1e9),
                                            std::llround(2 * unit.x * unit.y * 1e9), std::llround(foot.x / offsetStep),
                                            std::llround(foot.y / offsetStep)};
        // The search needs the ends with their depths. Its parameters also fit the flattened edge,
        // as dropping z does not move a point along it.
        for (const Interval& part : remover.Visible(edge.a, edge.b, edge.face)) {
            pieces.push_back({edge.source, line, a + d * part.from, a + d * part.to});
        }
    }
    return Merge(pieces, window);
}

}  // namespace zk
