/*
 * Computes corners, trim points and fillet arcs in plan from crossings of endless lines and whole
 * circles, and uses the pick points to choose among the solutions. LineLineFilletGeometry needs
 * the kept ends and directions that LineCorner found, and LineCurveFilletTrim needs the fillet
 * that LineCurveFilletGeometry built from the same input, so each pair runs in that order.
 * ArcArcFillet tries four pairs of offsets through FilletArcForOffsets and keeps at most one.
 * Angles are radians, and one that lies before an arc's start is raised by a turn before it is
 * compared. The functions share no state.
 */
#include "geometry/plan/corners.h"

#include <cmath>
#include <utility>

#include "geometry/angles.h"
#include "geometry/plan/circles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/scalar.h"
#include "geometry/space/vectors.h"

namespace zk {
namespace {

// In radians. With a start of 1.0, FromStart leaves 0.9995 alone, so a point on the start is not
// thrown a full turn ahead by rounding, while 0.998 becomes 7.281.
constexpr double AngleSlack = 0.001;  // between an angle and an arc's start

// The code below corrects a difference of two directions by at most one turn, so it counts on the
// result lying within a single turn.
double Direction(Point from, Point to) { return WrapAngle(angle(from, to)); }

// Raised by a turn when it lies before the start, so that it compares with the angles of an arc that begins there.
double FromStart(double a, double start) { return a < start - AngleSlack ? a + TwoPi : a; }

// The result is at z 0 whatever the height of the circle, so callers that need a height must put
// it back.
Point OnCircle(const Circle& circle, double direction) {
    return AtZ(pnt_polar(circle.centre, direction, circle.radius), 0);
}

double Dot2(Point u, Point v) { return u.x * v.x + u.y * v.y; }

// z is dropped before the length is taken; otherwise a sloping line would give a plan step shorter
// than 1.
Point Unit2(Point v) { return vec_normalize(AtZ(v, 0)); }

// Strict, so on a tie `Nearer(p, b, a) ? b : a` keeps a, the first crossing.
bool Nearer(Point p, Point a, Point b) { return dist2sq(p, a) < dist2sq(p, b); }

// The half angle at the centre of circle 1 of the chord that circle 2 cuts from it.
double HalfChordAngle(double d, double r1, double r2) { return arccos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)); }

}  // namespace

// The ends are tested first and win over the foot. After that the signs of two dot products along
// a-b decide, one taken from each end: they differ just when the foot lies between the ends. For a
// = (0,0), b = (10,0), the point (4,3) gives t1 = -60 and a positive t0, so Between; (12,0) gives
// t1 = 20, so Beyond.
OnSegment ClassifyOnSegment(Point a, Point b, Point p, double tolerance) {
    if (samepnt2(p, a, tolerance)) return OnSegment::AtStart;
    if (samepnt2(p, b, tolerance)) return OnSegment::AtEnd;
    const double t0 = dotprod(a, b, p);
    const double t1 = Dot2(p - b, b - a);
    if (t0 * t1 < 0) return OnSegment::Between;
    return t0 >= 0 ? OnSegment::Beyond : OnSegment::Before;
}

Segment ArcEnds(const Arc& arc) { return {OnCircle(arc.circle, arc.sweep.start), OnCircle(arc.circle, arc.sweep.end)}; }

// The point returned is the one from `a`, with its z, even if the matching end of `b` is a little
// way off.
std::optional<Point> CommonEndPoint(const Segment& a, const Segment& b, double tolerance) {
    for (const Point end : {a.from, a.to}) {
        for (const Point other : {b.from, b.to}) {
            if (samepnt2(end, other, tolerance)) return end;
        }
    }
    return std::nullopt;
}

// The line goes first, so the result is the line's own end and keeps its z; the arc's ends are at
// z 0.
std::optional<Point> CommonEndPoint(const Segment& a, const Arc& b, double tolerance) {
    return CommonEndPoint(a, ArcEnds(b), tolerance);
}

std::optional<Point> CommonEndPoint(const Arc& a, const Arc& b, double tolerance) {
    return CommonEndPoint(ArcEnds(a), ArcEnds(b), tolerance);
}

// For a line from (0,0) to (100,0) and a joint at (100,0) this gives (95,0). On a line so short
// that both ends match the joint, the first end wins.
std::optional<Point> PointNearJoint(const Segment& line, Point joint, double tolerance) {
    const Point step = (line.to - line.from) / 20;
    if (samepnt2(line.from, joint, tolerance)) return line.from + step;
    if (samepnt2(line.to, joint, tolerance)) return line.to - step;
    return std::nullopt;
}

std::optional<Point> PointNearJoint(const Arc& arc, Point joint, double tolerance) {
    // The step needs an end angle above the start, or it would point out of the arc. A sweep from
    // 0 to 2 gives a step of 0.1, so the results lie at 0.1 or 1.9.
    const Sweep sweep = fixangs(arc.sweep);
    const double step = (sweep.end - sweep.start) / 20;
    const Segment ends = ArcEnds(arc);
    if (samepnt2(ends.from, joint, tolerance)) return OnCircle(arc.circle, sweep.start + step);
    if (samepnt2(ends.to, joint, tolerance)) return OnCircle(arc.circle, sweep.end - step);
    return std::nullopt;
}

// Length is tested before direction, so a short line reports TooShort even if it is also parallel
// to the other one.
Result<LineCornerResult, CornerFault> LineCorner(const Segment& line1, const Segment& line2, Point pick1, Point pick2,
                                                 double parallelTolerance, double shortest) {
    const std::array<Segment, 2> lines{line1, line2};
    const std::array<Point, 2> picks{pick1, pick2};
    for (const Segment& line : lines) {
        if (distance2(line.from, line.to) <= shortest) return CornerFault::TooShort;
    }
    const auto corner = intr_lines_tol(line1.from, line1.to, line2.from, line2.to, parallelTolerance);
    if (!corner) return CornerFault::Parallel;

    LineCornerResult result{.corner = *corner};
    for (std::size_t i = 0; i < 2; ++i) {
        // f is the angle between the line's direction and the way from the corner to the pick.
        // Between 90 and 270 degrees the pick lies back toward the first point. For a line from
        // (0,0) to (10,0) with its corner at (10,0) and the pick at (3,0), f is -Pi, raised to Pi,
        // so the first point is kept with direction 0.
        double f = Direction(lines[i].from, lines[i].to) - Direction(*corner, picks[i]);
        if (f < 0) f += TwoPi;
        const bool towardStart = f > HalfPi && f < 3 * HalfPi;
        result.keepsStart[i] = towardStart;
        result.kept[i] = towardStart ? lines[i].from : lines[i].to;
        result.direction[i] = Direction(result.kept[i], towardStart ? lines[i].to : lines[i].from);
    }
    return result;
}

Segment TrimLineToPoint(const Segment& line, Point pick, Point x, double tolerance) {
    if (dist2sq(x, line.from) < tolerance * tolerance || dist2sq(x, line.to) < tolerance * tolerance) return line;
    // The second point moves when it lies between x and the pick, or when x lies between the pick
    // and it. On a line from 0 to 10 with the pick at 3, both x = 12 and x = 7 move the second
    // point, to lengthen or to cut. With the pick at 7 and x = 2 neither holds, so the first point
    // moves.
    const OnSegment c1 = ClassifyOnSegment(x, pick, line.to, tolerance);
    const OnSegment c2 = ClassifyOnSegment(pick, line.to, x, tolerance);
    Segment trimmed = line;
    Point& moved = c1 == OnSegment::Between || c2 == OnSegment::Between ? trimmed.to : trimmed.from;
    // The moved end keeps its own z; the z of x is not used.
    moved = AtZ(x, moved.z);
    return trimmed;
}

TrimmedArc TrimArcToPoint(const Arc& arc, Point x, Point pick) {
    const Point centre = arc.circle.centre;
    const double start = arc.sweep.start;
    // The end and both directions are put on the same scale as the start, so that plain
    // comparisons tell which comes first along the arc.
    const double end = FromStart(arc.sweep.end, start);
    const double ax = FromStart(Direction(centre, x), start);
    const double ap = FromStart(Direction(centre, pick), start);

    TrimmedArc trimmed{{start, end}};
    // Here x lies in the gap, so the arc grows, at the end nearer to the pick. For an arc from 0
    // to 2 with x at 3, a pick at 1.5 gives 0 to 3. A pick at 0.5 sets the start to 3, and the
    // last step then raises the end to 8.283.
    if (ax > end) {
        (std::abs(ap - start) >= std::abs(ap - end) ? trimmed.sweep.end : trimmed.sweep.start) = ax;
    } else if (ap >= ax) {
        trimmed.sweep.start = ax;
        // If x falls exactly on the opposite end, start and end become equal. The sweep alone then
        // looks empty, so callers must look at `full` first.
        trimmed.full = ax == end;
    } else {
        trimmed.sweep.end = ax;
        trimmed.full = ax == start;
    }
    if (trimmed.sweep.start > trimmed.sweep.end) trimmed.sweep.end += TwoPi;
    return trimmed;
}

std::optional<Point> LineCircleTrimPoint(const Arc& arc, const Segment& line, Point refArc, TrimBy mode, Point refOther,
                                         double pixelSize) {
    const Crossings points = intr_lincrc(arc.circle, line, Reach::Endless, pixelSize);
    if (points.empty()) return std::nullopt;
    if (points.size() == 1) return points[0];

    const Point a = points[0], b = points[1];
    if (mode == TrimBy::OtherPick) return Nearer(refOther, b, a) ? b : a;

    const double start = arc.sweep.start, end = arc.sweep.end;
    // Unlike FromStart, this also raises a crossing that lies on the arc's start, so it counts as
    // beyond the arc and not as on it. The end is compared as given, which needs a sweep whose end
    // is above its start.
    const auto raised = [start](double angle) { return angle <= start + AngleSlack ? angle + TwoPi : angle; };
    const double angleA = raised(Direction(arc.circle.centre, a));
    const double angleB = raised(Direction(arc.circle.centre, b));
    if (angleA < end || angleB < end) return Nearer(refArc, b, a) ? b : a;

    // Both lie beyond the arc: lengthen the end nearer to the reference up to the crossing that comes first.
    const double refAngle = FromStart(Direction(arc.circle.centre, refArc), start);
    const bool nearerEnd = std::abs(refAngle - start) >= std::abs(refAngle - end);
    // Going on past the end meets the smaller angle first; going back past the start meets the
    // larger one first. For an arc from 0 to 1 with crossings at 2 and 5, the end grows to 2, or
    // the start goes back to 5.
    if (nearerEnd) return angleB < angleA ? b : a;
    return angleB > angleA ? b : a;
}

// The two angles follow the order of the crossings and are not sorted; CircleToArcAt accepts them
// either way round.
std::optional<CircleCut> LineCircleCut(const Circle& circle, const Segment& line, Point reference, double pixelSize) {
    const Crossings points = intr_lincrc(circle, line, Reach::Endless, pixelSize);
    if (points.empty()) return std::nullopt;
    if (points.size() == 1) return CircleCut{points[0]};
    const Point a = points[0], b = points[1];
    return CircleCut{Nearer(reference, b, a) ? b : a,
                     std::array{Direction(circle.centre, a), Direction(circle.centre, b)}};
}

// Arc 2 counts as its whole circle: its sweep is never read, so the point may lie outside arc 2.
std::optional<ArcArcTrim> ArcArcTrimPoint(const Arc& arc1, const Arc& arc2, Point pick1, double pixelSize) {
    if (intr_crccrc(arc1.circle, arc2.circle, pixelSize).empty()) return std::nullopt;
    const Point c1 = arc1.circle.centre, c2 = arc2.circle.centre;
    const double d = distance2(c1, c2);
    // By the law of cosines the crossings lie at this angle on both sides of the line of centres.
    // Radii 3 and 4 with centres 5 apart give a cosine of (25 + 9 - 16) / 30 = 0.6, so about
    // 0.927. The empty check above must come first, as circles that do not meet have no such
    // angle.
    const double half = HalfChordAngle(d, arc1.circle.radius, arc2.circle.radius);
    const double toOther = Direction(c1, c2);

    const double start = arc1.sweep.start;
    const double end = FromStart(arc1.sweep.end, start);
    const double pick = FromStart(Direction(c1, pick1), start);
    double low = FromStart(WrapAngle(toOther + half), start);
    double high = FromStart(WrapAngle(toOther - half), start);
    // The cases below rely on low <= high. If just one crossing is past the end, it is therefore
    // high.
    if (low > high) std::swap(low, high);

    ArcArcTrim trim;
    double t = low;
    const auto far = [pick](double a) { return std::abs(pick - a); };
    // Both crossings lie in the gap. A pick nearer the start extends the arc backward, which meets
    // high first; otherwise it extends forward to low.
    if (low > end && high > end) {
        t = far(start) <= far(end) ? high : low;
    } else if (low > end || high > end) {
        if (pick > low) {
            t = far(low) > far(end) ? high : low;
        } else {
            t = far(start) <= far(low) ? high : low;
        }
    } else if (pick >= low && pick >= high) {
        // The pick is past both crossings. If it is nearer to the arc's end than to high, the part
        // meant runs over the end and through the gap to low, so the circle must be closed first.
        // On an arc from 0 to 3 with crossings at 1 and 2, a pick at 2.8 gives low and a circle,
        // while 2.2 gives high and no circle.
        const bool toHigh = far(high) <= far(end);
        t = toHigh ? high : low;
        trim.firstBecomesCircle = !toHigh;
    } else if (pick >= low) {
        t = far(low) > far(high) ? high : low;
    } else {
        // The mirror case: a pick before both crossings and nearer to the start reaches back
        // through the gap to high.
        const bool toHigh = far(start) <= far(low);
        t = toHigh ? high : low;
        trim.firstBecomesCircle = toHigh;
    }
    if (t > TwoPi) t -= TwoPi;
    trim.x = OnCircle(arc1.circle, t);
    return trim;
}

std::optional<CircleCircleCut> CircleCircleTrimAngles(const Circle& circle1, const Circle& circle2, Point pick1,
                                                      double pixelSize) {
    if (intr_crccrc(circle1, circle2, pixelSize).empty()) return std::nullopt;
    const double d = distance2(circle1.centre, circle2.centre);
    const double half1 = HalfChordAngle(d, circle1.radius, circle2.radius);
    const double half2 = HalfChordAngle(d, circle2.radius, circle1.radius);
    const double toSecond = Direction(circle1.centre, circle2.centre);
    const double toFirst = Direction(circle2.centre, circle1.centre);

    CircleCircleCut cut;
    // The same index does not mean the same crossing on both circles, since the two directions
    // between the centres are opposite. With radius 3 at (0,0) and radius 4 at (5,0), the crossing
    // (1.8, 2.4) is angles1[0] but angles2[1].
    cut.angles1 = {WrapAngle(toSecond + half1), WrapAngle(toSecond - half1)};
    cut.angles2 = {WrapAngle(toFirst + half2), WrapAngle(toFirst - half2)};
    const Point plus = OnCircle(circle1, cut.angles1[0]), minus = OnCircle(circle1, cut.angles1[1]);
    cut.x = Nearer(pick1, minus, plus) ? minus : plus;
    return cut;
}

// The order of the two angles does not matter, and the returned end is not below its start. Angles
// 1 and 3 with the pick at 2 give 1 to 3; with the pick at 4 they give 3 to 7.283. Two equal
// angles give an empty sweep.
Sweep CircleToArcAt(Point centre, Point pick, double angle1, double angle2) {
    double a = angle1 > TwoPi ? angle1 - TwoPi : angle1;
    double b = angle2 > TwoPi ? angle2 - TwoPi : angle2;
    const double g = Direction(centre, pick);
    const bool outside = g < b || g > a;
    if (outside && (b <= a || (a <= g && g <= b))) {
        std::swap(a, b);
        if (a < b) a += TwoPi;
    } else if (b > a) {
        a += TwoPi;
    }
    return {b, a};
}

std::optional<LineLineFilletArc> LineLineFilletGeometry(const Segment& line1, const Segment& line2,
                                                        const LineCornerResult& corner, double radius) {
    LineLineFilletArc fillet;
    if (radius == 0) {
        fillet.tangent = {corner.corner, corner.corner};
        fillet.offset1 = corner.kept[0];
        return fillet;
    }
    // A line is shifted at right angles to its direction, to the right for (sin, -cos) and to the
    // left for the opposite.
    const auto offsetPoint = [radius](Point kept, double direction, bool right) {
        const Point side =
            right ? Point{std::sin(direction), -std::cos(direction)} : Point{-std::sin(direction), std::cos(direction)};
        return kept + side * radius;
    };
    const auto [k1, k2] = corner.kept;
    const auto [q1, q2] = corner.direction;
    // Each line moves to the side where the other line's kept end lies; an angle above Pi means
    // the right. For a corner at (0,0), kept ends (10,0) and (0,10) and radius 2, the offset
    // points are (10,2) and (2,10), so the shifted lines cross at the centre (2,2).
    const Point offset1 = offsetPoint(k1, q1, WrapAngle(angle(k1, k2) - q1) > Pi);
    const Point offset2 = offsetPoint(k2, q2, WrapAngle(angle(k2, k1) - q2) > Pi);
    const auto centre = intr_angang(offset1, offset2, q1, q2);
    if (!centre) return std::nullopt;

    fillet.offset1 = offset1;
    fillet.tangent = {project(line1.from, line1.to, *centre), project(line2.from, line2.to, *centre)};
    Sweep sweep{Direction(*centre, fillet.tangent[0]), Direction(*centre, fillet.tangent[1])};
    // Of the two arcs between the tangent points, the fillet is the one that bulges toward the
    // corner.
    if (!betweenang(Direction(*centre, corner.corner), sweep)) std::swap(sweep.start, sweep.end);
    fillet.arc = Arc{{AtZ(*centre, 0), std::abs(radius)}, fixangs(sweep)};
    return fillet;
}

std::optional<LineArcFilletArc> LineArcFilletGeometry(const Segment& line, const Circle& curve, Point linePick,
                                                      Point curvePick, double radius) {
    const Point a = line.from, b = line.to, c = curve.centre;
    const double r = curve.radius, R = radius;
    const Point foot = project(a, b, c);
    const double o = distance2(foot, c);
    // The centre lies R from the line and r + R from the curve's centre. If o - R is larger than r
    // + R, the gap is wider than the fillet and no centre exists. With r = 3, o = 6 and R = 2, d
    // is sqrt(25 - 16) = 3.
    if (Square(r + R) < Square(o - R)) return std::nullopt;
    double d = std::sqrt(Square(r + R) - Square(o - R));
    const Point u = Unit2(a - b), n = Unit2(c - foot);

    const double along = Direction(a, b);
    const auto leftOfLine = [&](Point p) { return WrapAngle(Direction(a, p) - along) < Pi; };
    // True when the line cuts the circle and the curve was picked on the side away from its
    // centre. The fillet then lies on that side too, so its distance from the curve's centre
    // across the line is o + R.
    const bool away = !(o >= r || leftOfLine(curvePick) == leftOfLine(c));
    double side = R;
    if (away) {
        d = std::sqrt(std::abs(Square(r + R) - Square(o + R)));
        side = -R;
    }
    const Point towardStart = foot + u * d + n * side, towardEnd = foot - u * d + n * side;
    // The pick's side of the foot chooses between the two mirrored centres: more than 90 degrees
    // off the line's direction means toward the first point.
    const double g = WrapAngle(along - Direction(foot, linePick));
    const Point centre = AtZ(g > HalfPi && g < 3 * HalfPi ? towardStart : towardEnd, 0);

    LineArcFilletArc fillet;
    fillet.onLine = project(a, b, centre);
    fillet.onCurve = centre + Unit2(c - centre) * std::abs(R);
    Sweep sweep{Direction(centre, fillet.onLine), Direction(centre, fillet.onCurve)};
    // The foot lies on the side of the short arc between the tangent points when the fillet is on
    // the centre's side. On the far side the short arc is the one without the foot, so the choice
    // is turned round once more.
    if (!betweenang(Direction(centre, foot), sweep)) std::swap(sweep.start, sweep.end);
    if (away) std::swap(sweep.start, sweep.end);
    fillet.arc = {{centre, std::abs(R)}, fixangs(sweep)};
    return fillet;
}

// A positive offset puts the fillet outside that circle, a negative one inside it: radius 10 with
// offset -2 puts the centre 8 from the circle's centre. The fillet's radius comes from b alone, so
// a and b must have the same size for it to touch both.
std::optional<ArcArcFilletArc> FilletArcForOffsets(const Circle& circle1, const Circle& circle2, Point reference,
                                                   double a, double b, double pixelSize) {
    const Circle grown1{circle1.centre, circle1.radius + b}, grown2{circle2.centre, circle2.radius + a};
    // An inner offset as large as the radius leaves no room for a centre.
    if (grown1.radius <= 0 || grown2.radius <= 0) return std::nullopt;
    const Crossings centres = intr_crccrc(grown1, grown2, pixelSize);
    if (centres.empty()) return std::nullopt;
    const Point centre = centres.size() == 2 && Nearer(reference, centres[1], centres[0]) ? centres[1] : centres[0];

    const Circle fillet{centre, std::abs(b)};
    // The fillet should just touch each circle, so the first crossing found is taken as the
    // tangent point.
    const Crossings onFirst = intr_crccrc(fillet, circle1, pixelSize);
    const Crossings onSecond = intr_crccrc(fillet, circle2, pixelSize);
    if (onFirst.empty() || onSecond.empty()) return std::nullopt;

    const Sweep forward = fixangs({Direction(centre, onFirst[0]), Direction(centre, onSecond[0])});
    const Sweep backward = fixangs({forward.end, forward.start});
    const bool shorter = forward.end - forward.start <= backward.end - backward.start;
    return ArcArcFilletArc{{fillet, shorter ? forward : backward}, onFirst[0], onSecond[0]};
}

Result<ArcArcFilletResult, ArcFilletFault> ArcArcFillet(const Arc& arc1, const Arc& arc2, Point p1, Point p2,
                                                        double radius, double pixelSize) {
    const Circle& circle1 = arc1.circle;
    const Circle& circle2 = arc2.circle;
    const double R = radius;
    Point q = pnt_mean(p1, p2);

    const Crossings crossings = intr_crccrc(circle1, circle2, pixelSize);
    if (!crossings.empty()) {
        const Point nearest =
            crossings.size() == 2 && Nearer(q, crossings[1], crossings[0]) ? crossings[1] : crossings[0];
        // A reference far from the crossing is moved halfway toward it, which favours fillets in
        // that corner.
        if (distance2(q, nearest) > R) q = pnt_mean(q, nearest);
    }
    if (crossings.size() == 2) {
        const double d = distance2(circle1.centre, circle2.centre);
        const bool in1 = distance2(q, circle1.centre) < circle1.radius;
        const bool in2 = distance2(q, circle2.centre) < circle2.radius;
        std::optional<double> width;
        // The widest gap of the region holding q, measured along the line of centres: the overlap
        // if q is in both circles, otherwise a crescent. Radii of 5 with centres 6 apart give 4
        // for the overlap and 6 for a crescent, so a radius of 2 is refused in the overlap.
        // Outside both circles there is no limit.
        if (in1 && in2) width = circle1.radius + circle2.radius - d;
        if (in1 && !in2) width = d + circle1.radius - circle2.radius;
        if (!in1 && in2) width = d + circle2.radius - circle1.radius;
        if (width && 2 * R >= *width) return ArcFilletFault::TooWide;
    }

    std::optional<ArcArcFilletArc> chosen;
    double best = 3.4e38;
    bool first = true;
    for (const auto& [a, b] : std::array<std::pair<double, double>, 4>{{{R, R}, {-R, -R}, {R, -R}, {-R, R}}}) {
        const auto candidate = FilletArcForOffsets(circle1, circle2, q, a, b, pixelSize);
        if (!candidate) continue;
        const double distance = std::sqrt(dis_from_arc(candidate->arc, q));
        if (distance >= best) continue;
        // It must face the stretch between the two picks.
        const Point middle = pnt_mean(candidate->onFirst, candidate->onSecond);
        // The line from the fillet's centre through the middle of its chord must cross p1-p2
        // between the picks or at one of them. If it runs parallel, the candidate does not face
        // them.
        const auto across = intr_lines(candidate->arc.circle.centre, middle, p1, p2);
        const bool faces = across && ClassifyOnSegment(p1, p2, project(p1, p2, *across), Fuzz) != OnSegment::Before &&
                           ClassifyOnSegment(p1, p2, project(p1, p2, *across), Fuzz) != OnSegment::Beyond;
        if (faces) chosen = candidate;
        // The first candidate sets the distance to beat even if it does not face the picks; later
        // ones lower it only if they do.
        if (faces || first) best = distance;
        first = false;
    }
    if (!chosen) return ArcFilletFault::None;

    ArcArcFilletResult result{chosen->arc, {arc1.sweep, arc2.sweep}, {chosen->onFirst, chosen->onSecond}};
    const Sweep& sweep = chosen->arc.sweep;
    const Point middle = OnCircle(chosen->arc.circle, (sweep.start + sweep.end) / 2);
    const std::array<const Arc*, 2> arcs{&arc1, &arc2};
    const std::array<Point, 2> touching{chosen->onFirst, chosen->onSecond};
    for (std::size_t i = 0; i < 2; ++i) {
        double m = Direction(arcs[i]->circle.centre, middle);
        double t = Direction(arcs[i]->circle.centre, touching[i]);
        // The two directions may lie on either side of angle 0. With m = 0.1 and t = 6.2, m
        // becomes 6.383, so t is below it.
        if (std::abs(m - t) > Pi) (m < t ? m : t) += TwoPi;
        Sweep& trimmed = result.trimmed[i];
        (t >= m ? trimmed.start : trimmed.end) = t;
        trimmed = fixangs(trimmed);
    }
    return result;
}

LineCircleMeeting IntersectLineCircle(Point centre, double radius, Point p1, Point p2, double pixelTolerance) {
    // Grows with the radius, so that rounding on a very large circle does not hide a tangent.
    const double tolerance = std::max((std::abs(radius) + Fuzz) / 1e6, pixelTolerance);
    if (radius < tolerance || distance2(p1, p2) <= pixelTolerance) return {};
    const Point foot = AtZ(project(p1, p2, centre), 0);
    const double distance = distance2(foot, centre);
    if (distance > radius + tolerance) return {};
    if (std::abs(distance - radius) <= tolerance) return {1, foot, foot};
    // Half the chord by Pythagoras: radius 5 at distance 3 gives 4 to each side of the foot.
    const Point half = Unit2(p2 - p1) * std::sqrt(Square(radius) - Square(distance));
    return {2, foot - half, foot + half};
}

std::optional<LineCurveFillet> LineCurveFilletGeometry(const LineCurveFilletInput& input) {
    const auto& [line, curve, linePick, curvePick, R, circleMode, tolerance] = input;
    const Point p1 = line.from, p2 = line.to, cc = AtZ(curve.centre, 0);
    const double rc = curve.radius, r = std::abs(R);
    const double rootTolerance = std::sqrt(tolerance);

    const LineCircleMeeting cut = IntersectLineCircle(cc, rc, p1, p2, tolerance);
    LineCurveFillet fillet;
    fillet.cutNearEnd = cut.nearEnd;
    if (cut.count == 2) {
        // The segment is passed from nearEnd to nearStart, so BeforeStart means that the pick lies
        // past nearEnd. With fewer than two crossings the place stays Outside.
        switch (between(cut.nearEnd, cut.nearStart, linePick, 0)) {
        case Along::Inside: fillet.place = FilletPlace::Inside; break;
        case Along::BeforeStart: fillet.place = FilletPlace::NearEnd; break;
        case Along::BeyondEnd: fillet.place = FilletPlace::NearStart; break;
        default: return std::nullopt;
        }
    }

    const Point foot = AtZ(project(p1, p2, cc), 0);
    const Point pickFoot = project(p1, p2, curvePick);
    const Point towardPick = AtZ(curvePick - pickFoot, 0);
    const double offsetLength = vec_len(towardPick);
    // The line is shifted by the radius toward the curve's pick. A pick on the line gives no side,
    // hence the zero offset instead of a division by zero.
    const Point offset = offsetLength > 0 ? towardPick * (r / offsetLength) : Point{};
    const Point o1 = p1 + offset, o2 = p2 + offset;
    const Point toCentre = Unit2(cc - foot);
    const double centreDistance = distance2(cc, foot);

    Point centre;
    double radius = r;
    if (fillet.place != FilletPlace::Inside) {
        if (offsetLength <= rootTolerance) return std::nullopt;
        if (rc + r < tolerance) return std::nullopt;
        // Touching from outside puts the centre rc + r from the curve's centre, on the shifted
        // line.
        const LineCircleMeeting candidates = IntersectLineCircle(cc, rc + r, o1, o2, tolerance);
        if (fillet.place == FilletPlace::Outside) {
            Point c1 = candidates.nearStart, c2 = candidates.nearEnd;
            if (candidates.count < 2) {
                if (!circleMode || centreDistance < tolerance) return std::nullopt;
                radius = (centreDistance - rc) / 2;
                c1 = c2 = foot + toCentre * radius;
                fillet.computedRadius = radius;
            }
            if (radius <= rootTolerance) return std::nullopt;
            // The perpendicular from the curve's centre to the line separates the two candidates;
            // the one on the side of the line's pick is taken.
            centre = same_side(foot, cc, c2, linePick) == Sides::Same ? c2 : c1;
            fillet.reference = foot;
        } else {
            if (candidates.count < 2) return std::nullopt;
            const bool nearEnd = fillet.place == FilletPlace::NearEnd;
            centre = nearEnd ? candidates.nearEnd : candidates.nearStart;
            const Point x1 = cut.nearStart, x2 = cut.nearEnd;
            fillet.reference = nearEnd ? (Nearer(centre, x1, x2) ? x1 : x2) : (Nearer(centre, x2, x1) ? x2 : x1);
        }
        // Circles that touch from outside meet on the way to the curve's centre. The Inside branch
        // uses the opposite direction, because there the contact lies beyond the fillet's centre.
        fillet.sweep.start = Direction(centre, cc);
    } else {
        const double h = rc - R;
        LineCircleMeeting inner;
        if (h >= rootTolerance) inner = IntersectLineCircle(cc, h, o1, o2, tolerance);
        Point in1 = inner.nearStart, in2 = inner.nearEnd;
        if (inner.count < 2 || offsetLength <= tolerance || h < tolerance) {
            if (circleMode) {
                const bool pickWithCentre = same_side(p1, p2, curvePick, cc) == Sides::Same;
                const Point up = centreDistance > tolerance ? toCentre : Unit2(towardPick);
                radius = pickWithCentre ? (rc + centreDistance) / 2 : (rc - centreDistance) / 2;
                in1 = in2 = foot + up * (pickWithCentre ? radius : -radius);
                fillet.computedRadius = radius;
            } else if (inner.count == 1) {
                in1 = in2;
            } else if (inner.count == 0) {
                return std::nullopt;
            }
        }
        if (radius <= tolerance) return std::nullopt;
        // When in1 and in2 are the same point, this does not change the centre and matters only
        // for the tie between x1 and x2 below.
        const bool second = (inner.count == 2 && !Nearer(linePick, in1, in2)) ||
                            (inner.count == 1 && same_side(in2, cc, cut.nearEnd, linePick) == Sides::Same);
        centre = second ? in2 : in1;
        fillet.innerCount = inner.count;
        const Point x1 = cut.nearStart, x2 = cut.nearEnd;
        const bool tieToX2 = second;
        if (dist2sq(centre, x2) == dist2sq(centre, x1)) {
            fillet.reference = tieToX2 ? x2 : x1;
        } else {
            fillet.reference = Nearer(centre, x2, x1) ? x2 : x1;
        }
        fillet.sweep.start = Direction(cc, centre);
    }

    fillet.circle = {AtZ(centre, 0), radius};
    fillet.onLine = AtZ(project(p1, p2, centre), 0);
    fillet.sweep.end = Direction(centre, fillet.onLine);
    if (fillet.sweep.end < fillet.sweep.start) fillet.sweep.end += TwoPi;
    // The sweep runs from the curve to the line at first. If it does not pass the reference point,
    // the other arc is meant, and startOnCurve has to change with the swap so that the trim still
    // finds the contact with the curve.
    if (!betweenang(Direction(centre, fillet.reference), fillet.sweep)) {
        fillet.startOnCurve = false;
        std::swap(fillet.sweep.start, fillet.sweep.end);
        if (fillet.sweep.end < fillet.sweep.start) fillet.sweep.end += TwoPi;
    }
    return fillet;
}

LineCurveTrim LineCurveFilletTrim(const LineCurveFilletInput& input, const LineCurveFillet& fillet,
                                  double curveStartAngle) {
    const Point p1 = input.line.from, p2 = input.line.to, t = fillet.onLine, q = fillet.reference;
    const Point cc = AtZ(input.curve.centre, 0);
    // Positions along the way from q to t, all scaled by its length: a for the first point, b for
    // the second, c for t itself. Positive means on the tangent point's side of q.
    const double a = Dot2(p1 - q, t - q), b = Dot2(p2 - q, t - q), c = Dot2(t - q, t - q);

    LineCurveTrim trim;
    const auto smaller = [&] { return b < a ? 1 : 0; };
    if (fillet.place != FilletPlace::Inside) {
        const bool onSegment = IsOnSegment(between(p1, p2, t, 0));
        // The whole line lies on the other side of the reference point, so neither end moves.
        if (a <= 0 && b <= 0) {
        } else if ((a > 0) != (b > 0)) {
            const int positive = a > 0 ? 0 : 1;
            // With q at 0, t at 3 and ends at 10 and -5, the end at -5 moves to 3 and 3 to 10
            // stays. With ends at 2 and -5, t is off the segment, so the end at 2 is lengthened to
            // reach it.
            trim.lineEnd = onSegment ? 1 - positive : positive;
        } else if (!onSegment && a < c && b < c) {
            // Both ends stop short of t, so the one closer to it is lengthened.
            trim.lineEnd = a > b ? 0 : 1;
        } else {
            trim.lineEnd = smaller();
        }
    } else if (fillet.innerCount == 2) {
        if (samepnt2(q, p1, input.pixelTolerance)) {
            trim.lineEnd = 0;
        } else if (samepnt2(q, p2, input.pixelTolerance)) {
            trim.lineEnd = 1;
        } else if (a > 0 && b > 0) {
            trim.lineEnd = smaller();
        } else {
            trim.lineEnd = b >= 0 ? 0 : 1;
        }
    } else {
        trim.lineEnd = same_side(t, cc, p1, input.linePick) == Sides::Same ? 0 : 1;
    }

    const double touchAngle = fillet.startOnCurve ? fillet.sweep.start : fillet.sweep.end;
    const Point touch = pnt_polar(fillet.circle.centre, touchAngle, fillet.circle.radius);
    trim.curveAngle = Direction(cc, touch);
    // Keeps the angle on the scale of the curve's sweep, so it can replace either end of it.
    if (trim.curveAngle < curveStartAngle) trim.curveAngle += TwoPi;
    trim.curveStart = fillet.startOnCurve;
    const bool reversed = fillet.innerCount != 1 || same_side(t, cc, fillet.cutNearEnd, input.linePick) != Sides::Same;
    // A fillet outside the circle turns against the curve at the contact, so its start meets the
    // curve's start. Inside, both turn the same way and the roles swap. The exception is a single
    // inner solution with the line picked on the nearEnd side.
    if (fillet.place == FilletPlace::Inside && reversed) trim.curveStart = !trim.curveStart;
    return trim;
}

}  // namespace zk
