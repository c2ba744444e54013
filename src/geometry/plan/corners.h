// Where two lines, arcs or circles meet, which parts of them remain, and the arcs that round the corner between them.
// All of it is in plan; z is carried over from the inputs where a result needs one. The pick points say which of
// several solutions is meant and which part of an entity stays.
#pragma once

#include <array>
#include <optional>

#include "base/result.h"
#include "geometry/shapes.h"

namespace zk {

// Two points that differ by less than this in x and in y are one end for the corner tools.
inline constexpr double JointTolerance = 1.0;
// A line no longer than this has no corner.
inline constexpr double ShortestCornerLine = 0.1;

// Where p lies against the segment a-b: at an end (within the tolerance in x and y), or by its foot.
enum class OnSegment { AtStart, AtEnd, Between, Beyond, Before };
OnSegment ClassifyOnSegment(Point a, Point b, Point p, double tolerance);

// The ends of two lines that coincide, the first end of `a` tried first.
std::optional<Point> CommonEndPoint(const Segment& a, const Segment& b, double tolerance = JointTolerance);
std::optional<Point> CommonEndPoint(const Segment& a, const Arc& b, double tolerance = JointTolerance);
std::optional<Point> CommonEndPoint(const Arc& a, const Arc& b, double tolerance = JointTolerance);

// The end points of an arc.
Segment ArcEnds(const Arc& arc);

// A point a twentieth of the way in from the end at the joint, when the joint is an end.
std::optional<Point> PointNearJoint(const Segment& line, Point joint, double tolerance = JointTolerance);
std::optional<Point> PointNearJoint(const Arc& arc, Point joint, double tolerance = JointTolerance);

// The corner of two endless lines, and which end of each stays: the one on its pick's side of the corner.
struct LineCornerResult {
    Point corner;
    std::array<double, 2> direction{};  // from each kept end toward the corner
    std::array<bool, 2> keepsStart{};   // the kept end is the line's first point
    std::array<Point, 2> kept;
};
enum class CornerFault { TooShort, Parallel };  // only Parallel is worth a word to the user
// Lines no longer than `shortest` have no corner.
Result<LineCornerResult, CornerFault> LineCorner(const Segment& line1, const Segment& line2, Point pick1, Point pick2,
                                                 double parallelTolerance, double shortest = ShortestCornerLine);

// The line with the end moved to x that keeps the part on the pick's side, or lengthened to reach x. Unchanged when x
// lies within the tolerance of either end.
Segment TrimLineToPoint(const Segment& line, Point pick, Point x, double tolerance);

// An arc with one end moved to the direction of x, the end farther from the pick. It may close into a full circle.
struct TrimmedArc {
    Sweep sweep;
    bool full = false;  // it has become a circle
};
TrimmedArc TrimArcToPoint(const Arc& arc, Point x, Point pick);

// Which way LineCircleTrimPoint judges two crossings.
enum class TrimBy { OtherPick, ArcPick };

// The crossing of a line with an arc's circle where both are to be trimmed. ArcPick judges by refArc, and prefers a
// crossing on the arc; OtherPick takes the crossing nearer to refOther. Nothing when they do not meet.
std::optional<Point> LineCircleTrimPoint(const Arc& arc, const Segment& line, Point refArc, TrimBy mode, Point refOther,
                                         double pixelSize);

// The crossing of a line and a whole circle nearer to the reference point, with the two angles on the circle where the
// line cuts it; no angles when it only touches.
struct CircleCut {
    Point x;
    std::optional<std::array<double, 2>> angles;
};
std::optional<CircleCut> LineCircleCut(const Circle& circle, const Segment& line, Point reference, double pixelSize);

// The point on arc 1 where two arcs are trimmed to each other. When the part of arc 1 to keep would need its missing
// part, arc 1 becomes a full circle first.
struct ArcArcTrim {
    Point x;
    bool firstBecomesCircle = false;
};
std::optional<ArcArcTrim> ArcArcTrimPoint(const Arc& arc1, const Arc& arc2, Point pick1, double pixelSize);

// Where two circles cross, as the two angles on each; x is the crossing on circle 1 nearer to the pick.
struct CircleCircleCut {
    Point x;
    std::array<double, 2> angles1{};
    std::array<double, 2> angles2{};
};
std::optional<CircleCircleCut> CircleCircleTrimAngles(const Circle& circle1, const Circle& circle2, Point pick1,
                                                      double pixelSize);

// Of the two arcs of a circle between two angles, the one that holds the pick's direction.
Sweep CircleToArcAt(Point centre, Point pick, double angle1, double angle2);

// The fillet of radius R between two lines that meet at a corner. No arc when R is 0: the corner is then both tangent
// points.
struct LineLineFilletArc {
    std::optional<Arc> arc;
    std::array<Point, 2> tangent;  // on each line
    Point offset1;                 // the kept end of line 1 moved by R toward the centre
};
std::optional<LineLineFilletArc> LineLineFilletGeometry(const Segment& line1, const Segment& line2,
                                                        const LineCornerResult& corner, double radius);

// The fillet of radius R between a line and an arc or circle that it does not reach; nothing when it cannot touch both.
struct LineArcFilletArc {
    Arc arc;
    Point onLine;
    Point onCurve;
};
std::optional<LineArcFilletArc> LineArcFilletGeometry(const Segment& line, const Circle& curve, Point linePick,
                                                      Point curvePick, double radius);

// The fillet arc between two circles for one pair of signed offsets (a for circle 2, b for circle 1); centre nearest
// the reference.
struct ArcArcFilletArc {
    Arc arc;
    Point onFirst;
    Point onSecond;
};
std::optional<ArcArcFilletArc> FilletArcForOffsets(const Circle& circle1, const Circle& circle2, Point reference,
                                                   double a, double b, double pixelSize);

// The fillet between two arcs or circles picked at p1 and p2, and the angles that trim the picked arcs to it.
enum class ArcFilletFault { None, TooWide };
struct ArcArcFilletResult {
    Arc arc;
    std::array<Sweep, 2> trimmed;   // the two arcs, trimmed to end on the fillet
    std::array<Point, 2> touching;  // where the fillet touches each
};
Result<ArcArcFilletResult, ArcFilletFault> ArcArcFillet(const Arc& arc1, const Arc& arc2, Point p1, Point p2,
                                                        double radius, double pixelSize);

// The points where the endless line p1-p2 meets a circle: `nearEnd` toward p2 and `nearStart` toward p1; a tangent
// point is `nearEnd`. 0 when they miss, when the radius or the line is shorter than the tolerances.
struct LineCircleMeeting {
    int count = 0;
    Point nearStart;
    Point nearEnd;
};
LineCircleMeeting IntersectLineCircle(Point centre, double radius, Point p1, Point p2, double pixelTolerance);

// How a fillet between a line and a curve lies: beside the circle, or over its part cut off by the line.
enum class FilletPlace { Outside, NearEnd, NearStart, Inside };

struct LineCurveFillet {
    Circle circle;
    Sweep sweep;               // meaningful for an arc fillet
    bool startOnCurve = true;  // the fillet's start angle is where it touches the curve
    FilletPlace place = FilletPlace::Outside;
    Point onLine;                          // where it touches the line
    Point reference;                       // F, X2 or X1: the point that judges which end of the line moves
    Point cutNearEnd;                      // where the line cuts the curve's circle toward its second point
    int innerCount = 0;                    // inside: how often the offset line met the inner circle
    std::optional<double> computedRadius;  // in circle mode, where the fixed radius could not touch both
};

struct LineCurveFilletInput {
    Segment line;
    Circle curve;
    Point linePick;
    Point curvePick;
    double radius = 0;
    bool circleMode = false;  // a whole circle of a radius that fits, where the fixed one cannot touch both
    double pixelTolerance = 1;
};
std::optional<LineCurveFillet> LineCurveFilletGeometry(const LineCurveFilletInput& input);

// Which end of the line moves to the tangent point, if any, and the angle that becomes the curve's start or end.
struct LineCurveTrim {
    std::optional<int> lineEnd;  // 0 the first point, 1 the second
    double curveAngle = 0;
    bool curveStart = true;  // the angle replaces the curve's start, not its end
};
LineCurveTrim LineCurveFilletTrim(const LineCurveFilletInput& input, const LineCurveFillet& fillet,
                                  double curveStartAngle);

}  // namespace zk
