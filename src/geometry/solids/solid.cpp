/*
 * Keeps triangle solids and supplies the geometry by which they are cut and classified against one
 * another. A TZKObject3D holds one vertex for each position and colour, and its faces point at
 * these shared vertices. For two faces that may cross, TZKLine::Between gives the line common to
 * their planes, a TZKSegment for each face measures off the part within that face, and Overlaps
 * compares the two parts. States spread over vertices through Mark, pass to a face through
 * StateFromVertices, and then steer FlipInsideFaces.
 */
#include "geometry/solids/solid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/solids/tolerances.h"

namespace zk {
namespace {

// A vector of no length comes back as it is, so a degenerate face gets a zero normal instead of a
// division by zero.
Point Unit(Point v) {
    const double length = vec_len(v);
    return length > 0 ? v / length : v;
}

// 1.0 and 1.000005 differ by 5e-6, which is below VertexTolerance, and so compare as equal.
int CompareCoordinate(double a, double b) {
    if (std::abs(a - b) < VertexTolerance) return 0;
    return a < b ? -1 : 1;
}

}  // namespace

void TZKVertex::AddNeighbour(TZKVertex& other) {
    if (std::find(neighbours_.begin(), neighbours_.end(), &other) == neighbours_.end()) neighbours_.push_back(&other);
}

// A solid of many thousand faces has regions too large to walk by recursion.
void TZKVertex::Mark(VertexState to) {
    // This vertex takes the state whatever it had before. The state passed must not be
    // Unclassified, or neighbours would be queued again without end.
    state = to;
    std::vector<TZKVertex*> pending{this};
    while (!pending.empty()) {
        TZKVertex* vertex = pending.back();
        pending.pop_back();
        for (TZKVertex* neighbour : vertex->neighbours_) {
            if (neighbour->state != VertexState::Unclassified) continue;
            // Set before the push, so that a vertex reached by several paths is queued once.
            // Vertices that already have a state, such as Boundary, stop the spread.
            neighbour->state = to;
            pending.push_back(neighbour);
        }
    }
}

// This is the order of vertexOrder_, so the position of a vertex in that set must not change
// relative to the others. Colour counts too: two vertices at one place with different colours stay
// separate.
int TZKVertex::Compare(const TZKVertex& other) const {
    if (const int x = CompareCoordinate(position.x, other.position.x)) return x;
    if (const int y = CompareCoordinate(position.y, other.position.y)) return y;
    if (const int z = CompareCoordinate(position.z, other.position.z)) return z;
    if (colour == other.colour) return 0;
    return colour < other.colour ? -1 : 1;
}

// Normal, bounds and centre are worked out here once and don't follow later moves of the corners,
// which is why ScaleBy has to call Scale as well. The corners must outlive the face.
TZKFace::TZKFace(TZKVertex& c1, TZKVertex& c2, TZKVertex& c3)
    : normal(Unit(vec_cross(c2.position - c1.position, c3.position - c1.position))),
      bounds(Box::Around({c1.position, c2.position, c3.position})),
      centre((c1.position + c2.position + c3.position) / 3),
      c1(&c1),
      c2(&c2),
      c3(&c3) {}

// Compares addresses, not positions, so it can only hold for faces that share their vertex
// objects.
bool TZKFace::SameTriangle(const TZKFace& other) const {
    const auto has = [&](const TZKVertex* v) { return v == other.c1 || v == other.c2 || v == other.c3; };
    return has(c1) && has(c2) && has(c3);
}

double TZKFace::Area() const {
    return vec_len(vec_cross(c2->position - c1->position, c3->position - c1->position)) / 2;
}

// Swapping two corners reverses the turn, so the stored normal must be negated with it to stay in
// step.
void TZKFace::Flip() {
    std::swap(c1, c2);
    normal = -normal;
}

// Unclassified and Boundary corners decide nothing. When all three are of these kinds, the face
// keeps the state it had.
bool TZKFace::StateFromVertices() {
    for (const TZKVertex* corner : {c1, c2, c3}) {
        if (corner->state == VertexState::Inside) {
            state = FaceState::Inside;
            return true;
        }
        if (corner->state == VertexState::Outside) {
            state = FaceState::Outside;
            return true;
        }
    }
    return false;
}

// The test runs in the plane of two axes onto which the face does not fall edge-on.
bool TZKFace::Contains(Point p) const {
    int a = 0;
    int b = 1;
    // Dropping an axis along which the normal has a component keeps the projected triangle from
    // collapsing to a line.
    if (std::abs(normal.x) > SolidTolerance) {
        a = 1;
        b = 2;
    } else if (std::abs(normal.y) > SolidTolerance) {
        a = 0;
        b = 2;
    }
    const auto get = [](Point q, int axis) { return axis == 0 ? q.x : axis == 1 ? q.y : q.z; };
    const double pa = get(p, a);
    const double pb = get(p, b);
    // A line through p along axis b is cut with the edges, and p is inside when it has cuts on
    // both sides. For the triangle (0,0), (4,0), (0,4) and p = (1,1), the cuts are at 0 and 3, so
    // p lies between them; for p = (1,4) both are below.
    bool above = false;
    bool below = false;
    const std::pair<const TZKVertex*, const TZKVertex*> edges[] = {{c1, c2}, {c2, c3}, {c3, c1}};
    for (const auto& [from, to] : edges) {
        const double fa = get(from->position, a);
        const double ta = get(to->position, a);
        // An edge parallel to axis b would divide by zero below. The other two edges still bound
        // the triangle.
        if (std::abs(fa - ta) <= SolidTolerance) continue;
        if (pa < std::min(fa, ta) || pa > std::max(fa, ta)) continue;
        const double fb = get(from->position, b);
        const double y = fb + (pa - fa) * (get(to->position, b) - fb) / (ta - fa);
        if (pb + SolidTolerance < y) {
            above = true;
        } else if (y < pb - SolidTolerance) {
            below = true;
        } else {
            return true;
        }
    }
    return above && below;
}

// The unit normal needs no change under a uniform factor. The factor must be positive, as a
// negative one would exchange the roles of bounds.min and bounds.max.
void TZKFace::Scale(double factor) {
    bounds.min = bounds.min * factor;
    bounds.max = bounds.max * factor;
    centre = centre * factor;
}

TZKLine::TZKLine(Point point, Point direction) : point(point), direction(Unit(direction)) {}

// The point solves both plane equations with the coordinate set to 0 along which the line runs most.
std::optional<TZKLine> TZKLine::Between(const TZKFace& first, const TZKFace& second) {
    const Point g = first.normal;
    const Point h = second.normal;
    const Point d = vec_cross(g, h);
    if (vec_len(d) < SolidTolerance) return std::nullopt;
    // Each plane is written as normal * p + e = 0. The planes z = 2 and x = 3, with normals
    // (0,0,1) and (1,0,0), give e1 = -2, e2 = -3 and d = (0,1,0), hence the point (3,0,2).
    const double e1 = -vec_dot(g, first.c1->position);
    const double e2 = -vec_dot(h, second.c1->position);
    Point p;
    // The first component of d above the tolerance, tried in the order x, y, z, is the divisor.
    if (std::abs(d.x) > SolidTolerance) {
        p = {0, (e2 * g.z - e1 * h.z) / d.x, (e1 * h.y - e2 * g.y) / d.x};
    } else if (std::abs(d.y) > SolidTolerance) {
        p = {(e1 * h.z - e2 * g.z) / d.y, 0, (e2 * g.x - e1 * h.x) / d.y};
    } else {
        p = {(e2 * g.y - e1 * h.y) / d.z, (e1 * h.x - e2 * g.x) / d.z, 0};
    }
    return TZKLine(p, d);
}

// The length is that of the whole offset, not of its projection, so it measures a position along
// the line only for points on the line.
double TZKLine::SignedDistance(Point p) const {
    const double distance = vec_len(p - point);
    return vec_dot(p - point, direction) < 0 ? -distance : distance;
}

// Solved in the first plane of two axes in which the lines are not parallel.
std::optional<Point> TZKLine::Intersect(const TZKLine& other) const {
    const Point d = direction;
    const Point e = other.direction;
    const Point w = other.point - point;
    const double dets[] = {e.x * d.y - d.x * e.y, e.x * d.z - d.x * e.z, e.y * d.z - d.y * e.z};
    const double along[] = {e.x * w.y - w.x * e.y, e.x * w.z - w.x * e.z, e.y * w.z - w.y * e.z};
    for (int plane = 0; plane < 3; ++plane) {
        if (std::abs(dets[plane]) <= SolidTolerance) continue;
        // The third coordinate is not compared. For lines that pass without meeting, this is the
        // point of this line at which the two projections cross.
        return point + d * (along[plane] / dets[plane]);
    }
    return std::nullopt;
}

std::optional<Point> TZKLine::IntersectPlane(Point normal, Point onPlane) const {
    const double d = vec_dot(normal, direction);
    // With a unit normal, e is the height of the line's point above the plane. From height 5 with
    // direction (0,0,-1), d is -1 and the step is 5 along the direction. The result may also lie
    // behind the point.
    const double e = vec_dot(normal, point) - vec_dot(normal, onPlane);
    if (std::abs(d) >= SolidTolerance) return point - direction * (e / d);
    if (std::abs(e) < SolidTolerance) return point;
    return std::nullopt;
}

void TZKLine::Jitter(std::minstd_rand& random) {
    std::uniform_real_distribution<double> nudge(-1, 1);
    // Each component moves by at most VertexTolerance, and the direction is then brought back to
    // unit length, which SignedDistance and IntersectPlane count on.
    direction = Unit(direction + Point{nudge(random), nudge(random), nudge(random)} * VertexTolerance);
}

// Keeps a pointer to the line, which must outlive the segment. Corners on the other plane are
// taken first, then edges whose ends lie on opposite sides, so signs 0, 1, -1 give a vertex end at
// c1 and an edge end on c2-c3.
TZKSegment::TZKSegment(const TZKLine& line, const TZKFace& face, int sign1, int sign2, int sign3) : line(&line) {
    TZKVertex* corners[] = {face.c1, face.c2, face.c3};
    const int signs[] = {sign1, sign2, sign3};
    for (int i = 0; i < 3; ++i) {
        if (signs[i] != 0) continue;
        AddVertexEnd(*corners[i]);
        // The other two corners lie on one side, so the line only touches the face here, and the
        // segment starts and ends at this corner.
        if (signs[(i + 1) % 3] == signs[(i + 2) % 3]) AddVertexEnd(*corners[i]);
    }
    for (int i = 0; i < 3 && ends < 2; ++i) {
        if (signs[i] * signs[(i + 1) % 3] == -1) AddEdgeEnd(*corners[i], *corners[(i + 1) % 3]);
    }
}

void TZKSegment::AddVertexEnd(TZKVertex& vertex) {
    const double distance = line->SignedDistance(vertex.position);
    if (ends == 0) {
        startKind = SegmentEnd::Vertex;
        startVertex = &vertex;
        startDistance = distance;
        startPosition = vertex.position;
        ends = 1;
    } else if (ends == 1) {
        endKind = SegmentEnd::Vertex;
        endVertex = &vertex;
        endDistance = distance;
        endPosition = vertex.position;
        ends = 2;
        if (startVertex == endVertex) {
            // The middle tells what the segment runs through: one corner when both ends are the
            // same, or an edge when they are two different corners.
            middleKind = SegmentEnd::Vertex;
        } else if (startKind == SegmentEnd::Vertex) {
            middleKind = SegmentEnd::Edge;
        }
        Order();
    }
}

void TZKSegment::AddEdgeEnd(TZKVertex& from, TZKVertex& to) {
    const Point crossing = line->Intersect(TZKLine(from.position, to.position - from.position)).value_or(from.position);
    const double distance = line->SignedDistance(crossing);
    if (ends == 0) {
        startVertex = &from;
        startKind = SegmentEnd::Edge;
        startPosition = crossing;
        startDistance = distance;
        middleKind = SegmentEnd::Face;
        ends = 1;
    } else if (ends == 1) {
        endVertex = &from;
        endKind = SegmentEnd::Edge;
        endPosition = crossing;
        endDistance = distance;
        middleKind = SegmentEnd::Face;
        ends = 2;
        Order();
    }
}

// Overlaps needs start before end. The kind, vertex and position of each end must move along with
// its distance.
void TZKSegment::Order() {
    if (startDistance <= endDistance) return;
    std::swap(startDistance, endDistance);
    std::swap(startKind, endKind);
    std::swap(startVertex, endVertex);
    std::swap(startPosition, endPosition);
}

// Both segments must be measured along the same line. Ranges that only touch don't overlap: 0 to 1
// and 1 to 2 fail the test.
bool TZKSegment::Overlaps(const TZKSegment& other) const {
    return !(other.startDistance + SolidTolerance > endDistance || startDistance + SolidTolerance > other.endDistance);
}

void SolidProgress::Report(int pass, double fraction) {
    // Without a reporter nothing is shown or polled, and only Abort can set the break.
    if (!reporter_) return;
    const int percent = static_cast<int>(std::lround(fraction * 100));
    if (percent != lastPercent_) {
        reporter_->ShowProgress(pass, percent);
        lastPercent_ = percent;
    }
    calls_ = (calls_ + 1) % PollEvery;
    if (calls_ == 0 && !aborted_ && reporter_->BreakRequested()) aborted_ = true;
}

void TZKObject3D::AddTriangle(Point p1, Point p2, Point p3, AppearanceIndex colour) {
    TZKVertex& c1 = AddVertex(p1, colour, VertexState::Unclassified);
    TZKVertex& c2 = AddVertex(p2, colour, VertexState::Unclassified);
    TZKVertex& c3 = AddVertex(p3, colour, VertexState::Unclassified);
    AddFace(c1, c2, c3);
}

// The reference stays good as more vertices are added, because a deque doesn't move its elements
// when it grows at the end. Faces and vertexOrder_ rely on that.
TZKVertex& TZKObject3D::AddVertex(Point position, AppearanceIndex colour, VertexState state) {
    TZKVertex probe(position, colour, state);
    if (const auto found = vertexOrder_.find(&probe); found != vertexOrder_.end()) {
        (*found)->state = state;
        return **found;
    }
    TZKVertex& added = vertices_.emplace_back(probe);
    vertexOrder_.insert(&added);
    return added;
}

void TZKObject3D::AddFace(TZKVertex& c1, TZKVertex& c2, TZKVertex& c3) {
    auto face = std::make_unique<TZKFace>(c1, c2, c3);
    // The corners remain in the solid even when the face is dropped, so Bounds still counts them.
    if (face->Area() <= SolidTolerance) return;
    faces_.push_back(std::move(face));
}

TZKFace* TZKObject3D::GetFace(int index) const {
    if (index < 0 || index >= FaceCount()) return nullptr;
    return faces_[index].get();
}

// Later faces move down by one index, so a loop over indices must allow for it. Pointers to the
// other faces stay valid.
void TZKObject3D::RemoveFace(int index) { faces_.erase(faces_.begin() + index); }

// Needs the faces classified first. The state stays Inside afterwards, so a second call would turn
// the same faces back.
void TZKObject3D::FlipInsideFaces() {
    for (const auto& face : faces_) {
        if (face->state == FaceState::Inside) face->Flip();
    }
}

// The corners are made anew by position and colour, so this solid never points into the one the
// face came from. Their order is kept, and with it the direction of the normal.
void TZKObject3D::CopyFaceIn(const TZKFace& face) {
    TZKVertex& c1 = AddVertex(face.c1->position, face.c1->colour, VertexState::Unclassified);
    TZKVertex& c2 = AddVertex(face.c2->position, face.c2->colour, VertexState::Unclassified);
    TZKVertex& c3 = AddVertex(face.c3->position, face.c3->colour, VertexState::Unclassified);
    AddFace(c1, c2, c3);
}

// The order of the vertices stays, as every coordinate shrinks or grows alike.
void TZKObject3D::ScaleBy(double factor) {
    for (TZKVertex& vertex : vertices_) vertex.position = vertex.position * factor;
    for (const auto& face : faces_) face->Scale(factor);
}

Box TZKObject3D::Bounds() const {
    if (vertices_.empty()) return Box::Around({Point{}});
    Box box;
    for (const TZKVertex& vertex : vertices_) box.Grow(vertex.position);
    return box;
}

void TZKObject3D::NoteTrouble(const SolidTrouble& more) {
    trouble_.unsettledRays += more.unsettledRays;
    trouble_.runaway = trouble_.runaway || more.runaway;
}

}  // namespace zk
