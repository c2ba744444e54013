/*
 * Finds the outline around a point by walking along edges and turning right wherever possible.
 * FindStart casts four rays and starts on the nearest edge, heading so that the point lies on the
 * right. Walk then asks NextJunction for one junction after another until the first comes up again
 * in the same direction. Dead ends are walked out and back, so TraceBoundary rejects results with
 * hardly any area, takes out the remaining spikes and settles which way round the outline runs.
 */
#include "engine/polyline/tracer.h"

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/scalar.h"
#include "geometry/space/vectors.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

// Stops a walk that falls into a loop which does not contain its first junction.
constexpr int MaxSteps = 5000;
// The reach depends on the zoom: at 0.5 units per pixel the rays are 1000 units long.
constexpr double RayPixels = 2000;
constexpr double SliverSquarePixels = 10;
constexpr double FarFromOrigin = 1e6;
// When gaps are bridged, lines shorter than about 3.16 units do not serve as a start.
constexpr double ShortestLooseStartSquared = 10;
constexpr double SameLineTurn = 0.1;  // of two lines that part by less, the longer is followed
constexpr double NoTurn = 1e-8;
constexpr double BulgeTolerance = 1e-5;

// An edge, and the way along it.
struct Course {
    // Points into the caller's list, and courses compare by this address, so two equal edges on
    // top of each other stay distinct.
    const TraceEdge* edge;
    bool forward;

    double Sign() const { return forward ? 1 : -1; }
    Point End() const { return forward ? edge->Ends().to : edge->Ends().from; }
    // Negative once p is past the end, and more than the length if p lies before the start.
    double LengthLeft(Point p) const { return forward ? edge->Length() - edge->PlaceOf(p) : edge->PlaceOf(p); }
    double Direction(Point p, double step) const { return edge->Direction(edge->PlaceOf(p), Sign() * step); }
    Course Back() const { return {edge, !forward}; }

    double BulgeBetween(Point from, Point to) const {
        const auto& arc = edge->AsArc();
        // The bulge is the tangent of a quarter of the angle covered, and its sign follows the way
        // walked. A quarter circle gives about 0.414 forward and -0.414 back.
        return arc ? std::tan((edge->PlaceOf(to) - edge->PlaceOf(from)) / arc->circle.radius / 4) : 0;
    }

    bool operator==(const Course&) const = default;
};

// Where the walk stands, and how it goes on.
struct Junction {
    Point point;
    Course course;
    double turn = TwoPi;  // anticlockwise from the way back, so the rightmost has the smallest
};

struct RayHit {
    const TraceEdge* edge = nullptr;
    Point point;
    double distance;
    // Stays 0 for arcs, so a line that ties with an arc wins.
    double lengthAhead = 0;
};

class Tracer {
public:
    Tracer(std::span<const TraceEdge> edges, const TraceTolerance& tolerance)
        : edges_(edges), tolerance_(tolerance), near_(tolerance.distance) {}

    Result<Junction, TraceFailure> FindStart(Point inside, std::span<const TraceEdge> startOnly) const {
        const Point origin = Nudged(AtZ(inside, 0));
        // Starting with the full reach means that only hits within it can replace the empty one.
        RayHit best{.distance = RayPixels * tolerance_.pixelSize};
        for (const auto& edges : {edges_, startOnly}) {
            for (const TraceEdge& edge : edges) CastRays(origin, edge, best);
        }
        if (!best.edge) return TraceFailure::NothingFound;

        const double place = best.edge->PlaceOf(proj_pnt(best.point, origin, near_));
        const double slack = best.edge->AsArc() ? 0 : near_;
        // Loose crossings can lie beyond the ends of an edge, where a walk cannot begin.
        if (place < -slack || place > best.edge->Length() + slack) return TraceFailure::StartOffEdge;
        return Junction{best.edge->At(place), WithOnItsRight(*best.edge, origin, best.point)};
    }

    // Once round, clockwise.
    Result<VertexList, TraceFailure> Walk(const Junction& start) const {
        // The start lies somewhere along an edge and is no corner, so the outline begins at the
        // junction after it.
        const Junction first = NextJunction(start, 0);
        VertexList vertices;
        Junction here = first;
        for (int step = 1; step < MaxSteps; ++step) {
            const Junction next = NextJunction(here, near_);
            // Added before the test for closing, so that the last side, back to the first vertex,
            // is included. A square gives its four corners and stops on meeting the first again.
            vertices.push_back({here.point, here.course.BulgeBetween(here.point, next.point)});
            if (BreakRequested() != Break::None) return TraceFailure::Interrupted;
            // The point alone is not enough: a walk may pass it on the way into a dead end and
            // again on the way out, along different courses.
            if (next.course == first.course && samepnt2(next.point, first.point, near_)) return vertices;
            here = next;
        }
        return TraceFailure::NotClosed;
    }

private:
    // So that the rays do not run along lines that the point was snapped to.
    Point Nudged(Point p) const {
        // The shift is twice this in both x and y. A gap of 50 gives 5, so the point moves by 10
        // each way.
        double by = tolerance_.bridgesGaps ? near_ / 10 : near_;
        // Far out the shift grows with the coordinates: x = 2,000,000 and y = 0 give 2, so 4 each
        // way.
        if (p.x > FarFromOrigin || p.y > FarFromOrigin) by = std::abs(p.x + p.y) / FarFromOrigin;
        return p + Point{by, by} * 2;
    }

    // The ray from p meets the edge at `hit`.
    static Course WithOnItsRight(const TraceEdge& edge, Point p, Point hit) {
        const Point ahead = pnt_polar(hit, edge.Direction(edge.PlaceOf(hit), 0), 1);
        return {&edge, crossz(hit, ahead, p) <= 0};
    }

    void CastRays(Point origin, const TraceEdge& edge, RayHit& best) const {
        const bool isLine = !edge.AsArc();
        if (isLine && Square(edge.Length()) < (tolerance_.bridgesGaps ? ShortestLooseStartSquared : Square(near_)))
            return;

        for (const Point direction : {UnitX, -UnitX, UnitY, -UnitY}) {
            const TraceEdge ray(Segment{origin, origin + direction * (RayPixels * tolerance_.pixelSize)});
            for (const Point p : EdgeCrossings(ray, edge, tolerance_)) {
                const RayHit hit{&edge, p, distance2(origin, p),
                                 isLine ? WithOnItsRight(edge, origin, p).LengthLeft(p) : 0};
                // The hit is at or past the end in the direction of the walk, so there is nothing
                // left to follow.
                if (isLine && hit.lengthAhead <= 0) continue;
                // Where lines overlap, the hits are equally far. The line that goes on longest is
                // the better start.
                const bool tie = isLine && std::abs(hit.distance - best.distance) < near_;
                if (tie ? hit.lengthAhead > best.lengthAhead : hit.distance < best.distance) best = hit;
            }
        }
    }

    // Edges that go on from the end without crossing, such as the other half of a circle, meet it there.
    std::vector<Point> Meetings(const Course& course, const TraceEdge& other) const {
        const Crossings crossings = EdgeCrossings(*course.edge, other, tolerance_);
        std::vector<Point> points(crossings.begin(), crossings.end());
        const auto atEnd = [&](Point p) { return samepnt2(p, course.End(), near_); };
        // The end is added only if no crossing is already near it, so that a corner is not offered
        // twice.
        if (other.Covers(course.End(), near_) && std::ranges::none_of(points, atEnd)) points.push_back(course.End());
        return points;
    }

    double TurnInto(const Course& from, const Course& onto, Point at) const {
        // Heading east, a right turn gives a quarter turn, straight on a half and a left turn
        // three quarters.
        const double turn = WrapAngle(onto.Direction(at, near_) - from.Back().Direction(at, near_));
        // Going straight back would give 0 and win over every real turn, so it counts as a full
        // turn and comes last.
        return turn < NoTurn ? TwoPi : turn;
    }

    // Short of its end, an edge is left only for one that turns off to the right.
    bool MayTake(const Course& course, const Junction& way) const {
        if (way.course.LengthLeft(way.point) <= near_) return false;
        // Turning into the course itself gives the angle for going straight on; a smaller one lies
        // to the right of it. At the end of the edge, left turns are allowed too.
        return course.LengthLeft(way.point) <= near_ || way.turn < TurnInto(course, course, way.point) - NoTurn;
    }

    bool IsBetter(const Course& course, const Junction& way, const Junction& best) const {
        // Positive if this way leaves the edge before the best one does. The first chance to leave
        // wins, and the turn decides only between places that are nearly the same.
        const double earlierBy = course.LengthLeft(way.point) - course.LengthLeft(best.point);
        if (std::abs(earlierBy) > near_) return earlierBy > 0;
        const bool lines = !way.course.edge->AsArc() && !best.course.edge->AsArc();
        if (!lines || std::abs(way.turn - best.turn) >= SameLineTurn) return way.turn < best.turn;
        // For lines that lie almost on top of each other the difference in turn is mostly noise.
        // Following the longer avoids stopping at the end of the shorter.
        return way.course.LengthLeft(way.point) > best.course.LengthLeft(best.point);
    }

    Junction NextJunction(const Junction& here, double leastAdvance) const {
        const Course& course = here.course;
        std::optional<Junction> best;
        for (const TraceEdge& other : edges_) {
            if (&other == course.edge) continue;
            for (const Point p : Meetings(course, other)) {
                const double left = course.LengthLeft(p);
                // Skips points beyond the end and those that do not lead far enough past the
                // present junction. Without the second test the walk could take the same junction
                // again and stand still.
                if (left < -near_ || course.LengthLeft(here.point) - left < leastAdvance) continue;
                for (const Course onto : {Course{&other, false}, Course{&other, true}}) {
                    const Junction way{p, onto, TurnInto(course, onto, p)};
                    if (MayTake(course, way) && (!best || IsBetter(course, way, *best))) best = way;
                }
            }
        }
        // At a free end the walk turns round on the same edge. That keeps it going past loose
        // lines and leaves the spikes that RemoveSpikes takes out.
        return best.value_or(Junction{course.End(), course.Back()});
    }

    // A view of the caller's list, which must outlive the tracer and the junctions that point into
    // it.
    std::span<const TraceEdge> edges_;
    TraceTolerance tolerance_;
    double near_;
};

bool BulgesCancel(double a, double b) {
    // Two straight sides cancel as 0 and 0, and an arc cancels its own way back, such as 0.5 and
    // -0.5.
    return std::abs(a + b) < BulgeTolerance * std::max(1.0, std::abs(a) + std::abs(b));
}

// Takes out where the walk went to a free end and came back.
void RemoveSpikes(VertexList& vertices, double near) {
    for (std::size_t tip = 0; vertices.size() > 2 && tip < vertices.size();) {
        const std::size_t count = vertices.size(), after = (tip + 1) % count;
        PolylineVertex& before = vertices[(tip + count - 1) % count];
        if (!samepnt2(before.point, vertices[after].point, near) || !BulgesCancel(before.bulge, vertices[tip].bulge)) {
            ++tip;
            continue;
        }
        // The vertex before the tip takes over the side that leaves the one after it, since both
        // stand at the same point. A, B, tip, B, C becomes A, B, C. This has to happen before the
        // erasing, which can invalidate the reference.
        before.bulge = vertices[after].bulge;
        // The higher index goes first, so that the lower one still fits.
        vertices.erase(vertices.begin() + std::max(tip, after));
        vertices.erase(vertices.begin() + std::min(tip, after));
        // Taking out one spike can bring the two sides of another together, so the search begins
        // again.
        tip = 0;
    }
}

}  // namespace

Result<VertexList, TraceFailure> TraceBoundary(Point inside, std::span<const TraceEdge> edges,
                                               const TraceTolerance& tolerance, std::span<const TraceEdge> startOnly) {
    const Tracer tracer(edges, tolerance);
    const auto start = tracer.FindStart(inside, startOnly);
    if (!start) return start.error();
    auto walked = tracer.Walk(*start);
    if (!walked) return walked.error();

    // Tested first because lines that enclose nothing also bring the walk back to its start, out
    // along one side and back along the other.
    if (std::abs(EnclosedArea(*walked)) <= SliverSquarePixels * Square(tolerance.pixelSize))
        return TraceFailure::NotClosed;
    RemoveSpikes(*walked, tolerance.distance);
    // Removal takes two vertices at a time, so three can shrink to one.
    if (walked->size() < 2) return TraceFailure::NoVertices;
    // Turns an outline with negative area round, so that callers get the same sense whichever way
    // the walk went.
    return EnclosedArea(*walked) < 0 ? ReversedOutline(*walked) : *walked;
}

}  // namespace zk
