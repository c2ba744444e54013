// The T and X joins of walls drawn as linked lines and arcs, where each wall is a numbered group whose side codes tell
// on which side of it each line runs. One line of each wall is clicked; the pieces that are cut off take link fields
// of their own.
#include <cmath>
#include <vector>

#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "edit2d/cleanup/fence_joins.h"
#include "edit2d/cleanup/linked_joins.h"
#include "edit2d/cleanup/messages.h"
#include "engine/command_flags.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/space/vectors.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/search.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

using enum EntityKind;

// Serves both as the tolerance handed to intr_lines_tol and as a squared length: LineDistance
// treats a line shorter than 1e-12 as having no direction.
constexpr double ParallelTolerance = 1e-24;
// Compared with a dot product, not a distance. With the crossing at (0,0) and the click at (10,0),
// a line that starts at (-1,0) gives -10 and goes, while one that starts at the crossing gives 0
// and stays.
constexpr double BeyondCrossing = -0.001;  // how far past the crossing a remnant of the stem must start
// Set against squared distances, so it reaches about 0.32 drawing units.
constexpr double NearOldEnd = 0.1;         // squared

bool IsArc(const TEntityRec& ent) { return ent.kind == Arc; }
Point StartOf(const TEntityRec& ent) {
    return IsArc(ent) ? pnt_polar(ent.arc.centre, ent.arc.startAngle, ent.arc.radius) : ent.line.from;
}
Point EndOf(const TEntityRec& ent) {
    return IsArc(ent) ? pnt_polar(ent.arc.centre, ent.arc.endAngle, ent.arc.radius) : ent.line.to;
}

void Show(const TEntityRec& ent) { ent_draw_dl(ent, DrawMode::Draw); }

// The search is run to its end and its results are copied before a caller starts, so callers can
// update or delete entities as they loop. The records are snapshots: ApplyHit and
// SplitLinkedEntity read an entity again by its address before they change it.
std::vector<TEntityRec> WallGroup(const TEntityRec& ent) {
    TModeRec mode = mode_init(*ent.drawing);
    ModeSetGroup(mode, ent);
    return Entities(mode).ToVector();
}

// Where the end of an entity is to move: onto the other wall when it crosses it, else as far as that.
struct Hit {
    // Hits are built with positional braces, so the order of these fields can't change without
    // changing those calls.
    bool found = false;
    TEntityRec entity;
    bool inside = false;  // the crossing lies on the entity itself, which is then cut there
    // On a cut this names the end that is given up: the part between it and the crossing goes.
    bool startMoves = false;
    double distance = 0;  // squared, from the end that moves
    Point point;
    double angle = 0;  // on an arc's circle
};

// The hit of the first wall's entity, and that of the second's.
struct HitPair {
    Hit first, second;
    bool Found() const { return first.found && second.found; }
    bool Cuts() const { return first.inside && second.inside; }
};

// A cut always wins; between extensions, the shorter.
void Offer(Hit& stored, const Hit& candidate) {
    // After an extension of squared length 9, one of 4 replaces it and a second one of 4 does not,
    // while a cut replaces either. Among several cuts the last one offered stays, so there the
    // order of the pairs counts.
    if (!stored.found || candidate.inside || (!stored.inside && candidate.distance < stored.distance)) {
        stored = candidate;
        stored.found = true;
    }
}

// The squared distance of p from the endless line, or from its start when it has no length.
double LineDistance(Point from, Point to, Point p, Point& foot) {
    if (dist2sq(from, to) < ParallelTolerance) {
        foot = from;
        return dist2sq(from, p);
    }
    foot = project(from, to, p);
    return dist2sq(foot, p);
}

// The point at a distance from `from` towards `toward`; how far `toward` lies from it.
double PointTowardAtDistance(Point from, Point toward, Point& point, double distance) {
    // With a circle's centre and radius this gives the point of the circle nearest to the target
    // and how far the target lies from it: centre (0,0), radius 5 and target (6,8) give (3,4) and
    // 5. A target at the centre has no direction, so the centre itself comes back, with the whole
    // radius.
    const double length = distance2(from, toward);
    point = length > 0 ? from + (toward - from) * (distance / length) : from;
    return std::abs(length - distance);
}

// Into the turn that begins at the arc's start; false for an arc that does not run up from its start.
bool AngleIntoArc(double& a, double end, double start) {
    // The result runs from the start up to, but not including, a full turn beyond it. It lies on
    // the arc only when it is not above the end angle, a test left to the callers. With start 1
    // and end 2, an angle of 0.5 becomes 6.78, which is off the arc.
    if (!(start < end)) return false;
    while (a > start) a -= TwoPi;
    while (a < start) a += TwoPi;
    return true;
}

struct CircleHits {
    Point first, second;
    double firstAngle, secondAngle;  // the first is the smaller, from 0 up to 2 pi
};

// The line counts as endless here; whether a crossing lies on the drawn line or arc is settled
// later. Half the chord comes from Pythagoras: radius 5 and a centre 3 away from the line put the
// two points 4 to either side of the foot.
std::optional<CircleHits> LineCircleHits(const ArcPart& circle, const LinePart& line) {
    const Point foot = project(line.from, line.to, circle.centre);
    const double d = distance2(foot, circle.centre);
    // A line that only touches the circle counts as a miss.
    if (!(d < circle.radius)) return std::nullopt;
    const double h = std::sqrt(circle.radius * circle.radius - d * d);
    const Point along = sincos(h, angle(line.from, line.to));
    CircleHits hits{foot + along, foot - along, 0, 0};
    hits.firstAngle = angnormalize(angle(circle.centre, hits.first));
    hits.secondAngle = angnormalize(angle(circle.centre, hits.second));
    if (hits.secondAngle < hits.firstAngle) {
        std::swap(hits.first, hits.second);
        std::swap(hits.firstAngle, hits.secondAngle);
    }
    return hits;
}

// The angles of the crossings on each circle.
std::optional<std::array<double, 4>> CircleCircleHits(const ArcPart& one, const ArcPart& two) {
    const double c = distance2(one.centre, two.centre), a = one.radius, b = two.radius;
    // Circles that lie apart or touch from outside give no crossing, and a common centre would
    // divide by zero below.
    if (!(a + b > c) || c <= 0) return std::nullopt;
    // The law of cosines gives the angle at each centre between the line of centres and a
    // crossing. Radii 3 and 4 with centres 5 apart give acos(0.6), about 0.93, on the first and
    // acos(0.8), about 0.64, on the second.
    const double onOne = std::acos(std::clamp((c * c + a * a - b * b) / (2 * a * c), -1.0, 1.0));
    const double onTwo = std::acos(std::clamp((c * c + b * b - a * a) / (2 * b * c), -1.0, 1.0));
    const double toTwo = angle(one.centre, two.centre), toOne = angle(two.centre, one.centre);
    // The first and last angles belong to one point and the middle two to the other. HitArcArc
    // pairs them by distance and does not rely on this order.
    return std::array{toTwo + onOne, toTwo - onOne, toOne + onTwo, toOne - onTwo};
}

// Numbered from 1 in the order of the points in NearestOfFour, which casts its index plus one to
// this type, so both orders must change together.
enum class Nearest { Start = 1, End, Low, High };

Nearest NearestOfFour(const TEntityRec& arc, Point low, Point high, Point pick) {
    const std::array<Point, 4> points{StartOf(arc), EndOf(arc), low, high};
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (dist2sq(points[i], pick) < dist2sq(points[best], pick)) best = i;
    return static_cast<Nearest>(best + 1);
}

// The arc's hit among the two crossings of its circle, by what lies nearest the click.
void HitOnArc(const TEntityRec& arc, Point lowPoint, double lo, Point highPoint, double hi, Point pick, Hit& hit) {
    // Expects both angles already brought into the arc by AngleIntoArc, the lower one first. If
    // both crossings are on the arc and the click is nearest to one of its ends, nothing is
    // offered.
    const ArcPart& c = arc.arc;
    const Nearest nearest = NearestOfFour(arc, lowPoint, highPoint, pick);
    switch (nearest) {
    case Nearest::Start:
        // Going backwards from the start, the higher crossing is met first, so its angle is rolled
        // back below the start for the arc to grow that way. With start 1, end 2 and hi 5, the
        // start goes to about -1.28.
        if (hi > c.endAngle) {
            while (hi > c.startAngle) hi -= TwoPi;
            Offer(hit, {true, arc, false, true, dist2sq(StartOf(arc), highPoint), highPoint, hi});
        }
        return;
    case Nearest::End:
        if (hi > c.endAngle) {
            // Going onward from the end, the lower crossing is met first if it is off the arc too.
            // With the end at 2, crossings at 3 and 5 give 3, while crossings at 1.5 and 5 give 5.
            const bool low = !(lo < c.endAngle);
            Offer(hit, {true, arc, false, false, dist2sq(EndOf(arc), low ? lowPoint : highPoint),
                        low ? lowPoint : highPoint, low ? lo : hi});
        }
        return;
    case Nearest::Low:
    case Nearest::High: {
        const bool isLow = nearest == Nearest::Low;
        double pickAngle = angle(c.centre, pick);
        if (!AngleIntoArc(pickAngle, c.endAngle, c.startAngle)) return;
        const double at = isLow ? lo : hi;
        // The clicked part stays: a click at angle 1.8 with the crossing at 1.5 moves the start up
        // to 1.5.
        Offer(hit, {true, arc, true, pickAngle > at, 0, isLow ? lowPoint : highPoint, at});
        return;
    }
    }
}

// A line's hit at a point: a cut when the point lies on it, else the nearer end goes there.
void HitOnLine(const TEntityRec& line, Point x, Point pick, Hit& hit) {
    const LinePart& l = line.line;
    if (!IsOnSegment(between(l.from, l.to, x, Fuzz))) {
        Offer(hit, {true, line, false, true, dist2sq(l.from, x), x, 0});
        Offer(hit, {true, line, false, false, dist2sq(l.to, x), x, 0});
        return;
    }
    // Only the direction along the line counts, so the click need not lie on it. On a line from 0
    // to 10 cut at 6, a click at 2 gives (-4)(-6) = 24, so the end moves and 0 to 6 remains.
    const bool towardStart = vec_dot(pick - x, l.from - x) > 0;
    Offer(hit, {true, line, true, !towardStart, 0, x, 0});
}

void HitLineLine(const TEntityRec& a, const TEntityRec& b, Point pA, HitPair& hits, Point pB) {
    const auto x = intr_lines_tol(a.line.from, a.line.to, b.line.from, b.line.to, ParallelTolerance);
    if (!x) return;
    HitOnLine(a, *x, pA, hits.first);
    HitOnLine(b, *x, pB, hits.second);
}

// The click on the arc chooses between the two crossings. The line then goes to the arc's point
// instead of choosing for itself, so the arc's hit must be settled first.
void HitLineArc(const TEntityRec& line, const TEntityRec& arc, Point pLine, Hit& arcHit, Hit& lineHit, Point pArc) {
    const auto crossings = LineCircleHits(arc.arc, line.line);
    if (!crossings) return;
    double lo = crossings->firstAngle, hi = crossings->secondAngle;
    if (!AngleIntoArc(lo, arc.arc.endAngle, arc.arc.startAngle) ||
        !AngleIntoArc(hi, arc.arc.endAngle, arc.arc.startAngle))
        return;
    Point low = crossings->first, high = crossings->second;
    // Turning the angles into the arc can reverse their order: for a start of 3, the angles 1 and
    // 4 become 7.28 and 4. The points must change places with them.
    if (hi < lo) {
        std::swap(lo, hi);
        std::swap(low, high);
    }
    HitOnArc(arc, low, lo, high, hi, pArc, arcHit);
    if (arcHit.found) HitOnLine(line, arcHit.point, pLine, lineHit);
}

void HitArcArc(const TEntityRec& a, const TEntityRec& b, Point pA, Hit& bHit, Hit& aHit, Point pB) {
    const auto angles = CircleCircleHits(a.arc, b.arc);
    if (!angles) return;
    double a1 = (*angles)[0], a2 = (*angles)[1];
    if (!AngleIntoArc(a1, a.arc.endAngle, a.arc.startAngle) || !AngleIntoArc(a2, a.arc.endAngle, a.arc.startAngle))
        return;
    if (a2 < a1) std::swap(a1, a2);
    HitOnArc(a, pnt_polar(a.arc.centre, a1, a.arc.radius), a1, pnt_polar(a.arc.centre, a2, a.arc.radius), a2, pA, aHit);
    if (!aHit.found) return;
    double b1 = (*angles)[2], b2 = (*angles)[3];
    if (!AngleIntoArc(b1, b.arc.endAngle, b.arc.startAngle) || !AngleIntoArc(b2, b.arc.endAngle, b.arc.startAngle))
        return;
    const Point q1 = pnt_polar(b.arc.centre, b1, b.arc.radius), q2 = pnt_polar(b.arc.centre, b2, b.arc.radius);
    // The second arc follows the first: it takes whichever of its own crossings lies nearest to
    // the point chosen on the first.
    const bool firstNearer = dist2sq(q1, aHit.point) <= dist2sq(q2, aHit.point);
    const Point q = firstNearer ? q1 : q2;
    double at = firstNearer ? b1 : b2;
    const bool onB = at <= b.arc.endAngle;
    // The end nearer to the click is the one that is kept when this arc is cut, and the one that
    // is lengthened when the crossing lies off it.
    if (dist2sq(pB, StartOf(b)) < dist2sq(pB, EndOf(b))) {
        if (onB) return Offer(bHit, {true, b, true, false, 0, q, at});
        while (at > b.arc.startAngle) at -= TwoPi;
        return Offer(bHit, {true, b, false, true, dist2sq(StartOf(b), q), q, at});
    }
    if (onB) return Offer(bHit, {true, b, true, true, 0, q, at});
    Offer(bHit, {true, b, false, false, dist2sq(EndOf(b), q), q, at});
}

// The first entity's hit goes into hits.first whichever helper does the work. HitLineArc wants the
// line first and the arc's hit before the line's, hence the crossed arguments.
void HitPairForEntities(const TEntityRec& first, const TEntityRec& second, Point p1, HitPair& hits, Point p2) {
    if (!IsArc(first) && !IsArc(second)) return HitLineLine(first, second, p1, hits, p2);
    if (!IsArc(first)) return HitLineArc(first, second, p1, hits.second, hits.first, p2);
    if (!IsArc(second)) return HitLineArc(second, first, p2, hits.first, hits.second, p1);
    HitArcArc(first, second, p1, hits.second, hits.first, p2);
}

// Moves the end of the hit to its point; with `saved`, what that end was is kept there.
void ApplyHit(const Hit& hit, Point* saved) {
    TEntityRec ent = GetEntityOrFail(hit.entity.addr);
    // Erased before the change, because the image on the screen is that of the old shape.
    EraseFromScreen(ent, Redraw::Yes);
    if (IsArc(ent)) {
        if (saved) *saved = hit.startMoves ? StartOf(ent) : EndOf(ent);
        (hit.startMoves ? ent.arc.startAngle : ent.arc.endAngle) = hit.angle;
    } else {
        Point& end = hit.startMoves ? ent.line.from : ent.line.to;
        if (saved) *saved = end;
        end = AtZ(hit.point, end.z);
    }
    ent_update(ent);
    Show(ent);
}

// Changes only the record in memory, so the caller must follow it with ent_update.
void GiveLinks(TEntityRec& piece, int wall, int side, int count) {
    piece.group.kind = GroupWords::LinkedWall;
    piece.group.number = wall;
    piece.group.side = side;
    piece.group.linkCount = count;
}

// The entity is opened between the points of two hits on it; the piece beyond takes the link fields given.
void SplitLinkedEntity(const Hit& h, const Hit& k, int wall, int side, int count, bool relink) {
    // Only the entity of h is opened, and k lends just its point and angle, so both must be hits
    // on the same entity. Their order is free: on a line from 0 to 10, hits at 6 and 4 leave 0 to
    // 4 and give the copy 6 to 10.
    TEntityRec ent = GetEntityOrFail(h.entity.addr);
    EraseFromScreen(ent, Redraw::Yes);
    auto copy = ent_copy(ent);
    if (!copy) return Show(ent);
    if (IsArc(ent)) {
        const bool hNearer = std::abs(h.angle - ent.arc.startAngle) < std::abs(k.angle - ent.arc.startAngle);
        ent.arc.endAngle = hNearer ? h.angle : k.angle;
        copy->arc.startAngle = hNearer ? k.angle : h.angle;
    } else {
        const bool kFarther = dist2sq(k.point, ent.line.from) > dist2sq(h.point, ent.line.from);
        ent.line.to = AtZ(kFarther ? h.point : k.point, ent.line.to.z);
        copy->line.from = AtZ(kFarther ? k.point : h.point, copy->line.from.z);
    }
    ent_update(ent);
    GiveLinks(*copy, wall, side, count);
    ent_update(*copy);
    if (relink) ent_relink(ent, *copy);
    Show(GetEntityOrFail(ent.addr));
    Show(GetEntityOrFail(copy->addr));
}

// The lines of the stem's wall that were left beyond the crossing, and those unlinked ones at its old end, go.
void DeleteStemRemnants(const TEntityRec& stem, Point crossing, Point pick, Point oldEnd) {
    // The group is searched afresh and each line is judged by where it starts now, so the stem's
    // own lines must have been moved by ApplyHit before this runs.
    for (TEntityRec& r : WallGroup(stem)) {
        if (r.kind != Line) continue;
        const bool beyond = vec_dot(r.line.from - crossing, pick - crossing) < BeyondCrossing;
        const bool atOldEnd =
            r.group.side == 0 && (dist2sq(r.line.from, oldEnd) < NearOldEnd || dist2sq(r.line.to, oldEnd) < NearOldEnd);
        if (!beyond && !atOldEnd) continue;
        EraseFromScreen(r, Redraw::Yes);
        ent_del(r);
    }
}

// +1 or -1: the side of the wall on which the point lies, when it lies outside it.
std::optional<int> PickSideOfWall(const TEntityRec& wall, Point p) {
    std::optional<double> a, b;
    Point footA, footB;
    for (const TEntityRec& ent : WallGroup(wall)) {
        // Only the first line found of each sign is measured; unlinked lines, with side 0, don't
        // count.
        if (ent.group.side == 0 || (ent.group.side < 0 ? a : b)) continue;
        Point foot;
        const double d = IsArc(ent) ? PointTowardAtDistance(ent.arc.centre, p, foot, ent.arc.radius)
                                    : LineDistance(ent.line.from, ent.line.to, p, foot);
        (ent.group.side < 0 ? a : b) = d;
        (ent.group.side < 0 ? footA : footB) = foot;
    }
    // Take the negative face at height 0 and the positive one at 10. A point at 14 gives distances
    // 14 and 4, hence 1; one at -3 gives 3 and 13, hence -1; one at 4 lies between the two feet,
    // inside the wall, and gives nothing.
    if (!a || !b || IsOnSegment(between(footA, footB, p, Fuzz))) return std::nullopt;
    return *a >= *b ? 1 : -1;
}

// Zero gives 1, so lines with side 0 must be passed over before this is asked.
int Sign(int value) { return value < 0 ? -1 : 1; }

// Trims or lengthens the stem's lines to the near face of the other wall, then opens that face
// between them. The checks that report a failure come before the first change, as their message
// promises.
void LinkedTJoin(const TEntityRec& stem, const TEntityRec& crossing, Point p1, Point p2) {
    const auto side = PickSideOfWall(crossing, p1);
    if (!side) return wrterri(msg::LinkedTFailed);
    HitPair negative, positive;
    for (const TEntityRec& r : WallGroup(crossing)) {
        // Lines on the far side from the click are passed over, so the stem stops at the face it
        // meets first.
        if (r.group.side == 0 || Sign(r.group.side) != *side) continue;
        for (const TEntityRec& s : WallGroup(stem)) {
            if (s.group.side == 0) continue;
            HitPairForEntities(s, r, p1, s.group.side < 0 ? negative : positive, p2);
        }
    }
    // The stem's lines may be cut or lengthened, but the face must be cut at both points, and on
    // lines with the same side code, because one entity is opened between them.
    if (!negative.Found() || !positive.Found() || !negative.second.inside || !positive.second.inside ||
        negative.second.entity.group.side != positive.second.entity.group.side)
        return wrterri(msg::LinkedTFailed);

    // Where the negative line of the stem ended before it moved. DeleteStemRemnants needs it to
    // find the unlinked lines left there.
    Point oldEnd;
    ApplyHit(negative.first, &oldEnd);
    ApplyHit(positive.first, nullptr);

    TEntityRec face = GetEntityOrFail(negative.second.entity.addr);
    auto copy = ent_copy(face);
    if (!copy) return;
    face = GetEntityOrFail(face.addr);
    EraseFromScreen(face, Redraw::Yes);
    const Hit& n = negative.second;
    const Hit& p = positive.second;
    if (IsArc(face)) {
        const bool nNearer = std::abs(n.angle - face.arc.startAngle) < std::abs(p.angle - face.arc.startAngle);
        face.arc.endAngle = nNearer ? n.angle : p.angle;
        copy->arc.startAngle = nNearer ? p.angle : n.angle;
    } else {
        // On a line the original keeps the part beyond the opening and the copy takes the part
        // before it, the other way round from an arc. A face from 0 to 10 opened at 4 and 6
        // becomes 6 to 10, and the copy 0 to 4. The copy's start is taken before the face's own
        // start moves.
        const bool nFarther = dist2sq(n.point, face.line.from) > dist2sq(p.point, face.line.from);
        const Point farther = nFarther ? n.point : p.point, nearer = nFarther ? p.point : n.point;
        copy->line.from = face.line.from;
        face.line.from = AtZ(farther, face.line.from.z);
        copy->line.to = AtZ(nearer, copy->line.to.z);
    }
    ent_update(face);
    Show(face);
    // The number returned becomes the copy's link count and, with the sign of the side, its side
    // code: side -1 and 3 links give code -3.
    const int links = UpdateEntityGroupNumber(face);
    GiveLinks(*copy, face.group.number, *side * links, links);
    ent_update(*copy);
    ent_relink(face, *copy);
    Show(GetEntityOrFail(copy->addr));

    if (!IsArc(positive.second.entity)) DeleteStemRemnants(positive.first.entity, positive.first.point, p1, oldEnd);
}

void LinkedXJoin(const TEntityRec& first, const TEntityRec& second, Point p1, Point p2) {
    // Each is named for the side of the first wall's line, then that of the second's. Two sides on
    // each wall make four crossings, collected separately.
    HitPair bothPositive, bothNegative, negativePositive, positiveNegative;
    for (const TEntityRec& a : WallGroup(first)) {
        if (a.group.side == 0) continue;
        for (const TEntityRec& b : WallGroup(second)) {
            if (b.group.side == 0) continue;
            HitPair& pair = a.group.side > 0 ? (b.group.side > 0 ? bothPositive : positiveNegative)
                                             : (b.group.side > 0 ? negativePositive : bothNegative);
            HitPairForEntities(a, b, p1, pair, p2);
        }
    }
    const auto whole = [](const HitPair& pair) { return pair.Found() && pair.Cuts(); };
    const auto sideOf = [](const Hit& hit) { return hit.entity.group.side; };
    // Each crossing must cut both lines, so a wall that would have to be lengthened is refused.
    // The side codes then check that the two cuts on one side of a wall fall on the same line, as
    // SplitLinkedEntity needs.
    if (!whole(bothPositive) || !whole(bothNegative) || !whole(negativePositive) || !whole(positiveNegative) ||
        sideOf(bothPositive.first) != sideOf(positiveNegative.first) ||
        sideOf(bothNegative.first) != sideOf(negativePositive.first) ||
        sideOf(bothPositive.second) != sideOf(negativePositive.second) ||
        sideOf(bothNegative.second) != sideOf(positiveNegative.second))
        return wrterri(msg::LinkedXFailed);

    constexpr int FarPositiveSide = 2, FarNegativeSide = -1, FarLinks = 2;
    // The first wall is parted in two: its far pieces take a new group number, asked for once so
    // that both share it. The second wall keeps its number across the opening, and its pieces are
    // relinked.
    const int far = NextLayerGroupNumber(CurrentDrawing(), bothPositive.first.entity.layer);
    SplitLinkedEntity(bothPositive.first, positiveNegative.first, far, FarPositiveSide, FarLinks, false);
    SplitLinkedEntity(bothNegative.first, negativePositive.first, far, FarNegativeSide, FarLinks, false);
    const int wall = second.group.number;
    const int m = UpdateEntityGroupNumber(GetEntityOrFail(bothNegative.second.entity.addr));
    SplitLinkedEntity(bothNegative.second, positiveNegative.second, wall, -m, m, true);
    const int n = UpdateEntityGroupNumber(GetEntityOrFail(bothPositive.second.entity.addr));
    SplitLinkedEntity(bothPositive.second, negativePositive.second, wall, n, n, true);
    StopGroupAllLayers();
}

std::optional<TEntityRec> PickLinkedEntity(Point at) {
    const auto ent = ent_near_pnt(at, mode_init1());
    // Anything but a line or arc of a linked wall counts as no pick, and the command then stays at
    // the same step.
    if (!ent || (ent->kind != Line && ent->kind != Arc) || !IsLinkedWallLine(*ent)) return std::nullopt;
    return ent;
}

// Holds all that sets the two joins apart, so that one command class serves both.
struct LinkedLook {
    Msg first, second;
    void (*join)(const TEntityRec&, const TEntityRec&, Point, Point);
};

// Both joins ask for a line of each wall; the title stays that of the T, as the menu of linked lines shows it.
class LinkedJoinState final : public Command {
public:
    explicit LinkedJoinState(LinkedLook look) : look_(look) {}

private:
    enum class Step { First, Second };

    Next Prompt() override {
        Menu menu(lbl::TIntersection);
        menu.Toggle(Key::F6, lbl::LayerSearch, CurrentVars().selection.allLayers, msg::LayerSearchOn,
                    msg::LayerSearchOff);
        if (step_ == Step::First) {
            return AskPoint(menu.Exit(), look_.first, [this](Point p) {
                const auto ent = PickLinkedEntity(p);
                if (!ent) return;
                first_ = *ent;
                firstPick_ = p;
                step_ = Step::Second;
            });
        }
        return AskPoint(menu.Back(step_, Step::First), look_.second, [this](Point p) {
            const auto ent = PickLinkedEntity(p);
            if (!ent) return;
            // Set before the join is tried, so the next prompt starts a new pair whether it
            // succeeds or not.
            step_ = Step::First;
            // The first line was read at an earlier click and may have changed since, so it is
            // read again by its address. If it is gone, the pair is dropped without a message.
            const auto first = ent_get(first_.addr);
            if (!first) return;
            const BusyCursor busy;
            look_.join(*first, *ent, firstPick_, p);
        });
    }

    LinkedLook look_;
    Step step_ = Step::First;
    TEntityRec first_;
    Point firstPick_;
    const Override<bool> picking_{Flags().pickInputActive, true};
};

}  // namespace

std::unique_ptr<State> LinkedTState() {
    return std::make_unique<LinkedJoinState>(LinkedLook{msg::LinkedTFirst, msg::LinkedTSecond, LinkedTJoin});
}

std::unique_ptr<State> LinkedXState() {
    return std::make_unique<LinkedJoinState>(LinkedLook{msg::LinkedXFirst, msg::LinkedXSecond, LinkedXJoin});
}

}  // namespace zk
