/*
 * Gives macros arithmetic, angles, points, matrices, polygons and intersections by wrapping the
 * geometry library. A handler pops its arguments last to first, calls one library function, and
 * either pushes the answer or writes it to variables whose addresses were also on the stack.
 * Operations that may find nothing push a flag or a count, which the macro must look at before it
 * uses the variables. The table at the end ties operation numbers to handlers; apart from the
 * clipping switch of the current drawing, the handlers keep no state between calls.
 */
#include "macro/builtins/math_builtins.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/angles.h"
#include "geometry/matrix.h"
#include "geometry/plan/circles.h"
#include "geometry/plan/clip.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/regions/polygons.h"
#include "geometry/space/coordinates.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/records/macro_records.h"
#include "macro/records/mode_layout.h"

namespace zk {
namespace {

using M = MacroMachine;

// Takes one real off the stack. C++ does not fix the order in which function arguments are
// evaluated, so two such pops must not stand in one argument list; handlers give each its own
// statement or rely on the left-to-right order of braces.
double PopReal(M& m) { return m.Stack().PopReal(); }
MacroAddr PopVar(M& m) { return m.Stack().PopAddr(); }
void PutPoint(M& m, MacroAddr at, Point p) { MacroPutPnt(m.Memory(), at, p); }
void PutReal(M& m, MacroAddr at, double value) { m.Memory().PutReal(at, value); }
double GetReal(M& m, MacroAddr at) { return m.Memory().GetReal(at); }
Matrix GetMatrix(M& m, MacroAddr at) { return MacroGetMatrix(m.Memory(), at); }
void PutMatrix(M& m, MacroAddr at, const Matrix& matrix) { MacroPutMatrix(m.Memory(), at, matrix); }

// An axis number from the macro; one that is no axis gives what setrotate gives for it.
Axis AxisOf(int number) { return static_cast<Axis>(number); }

// Lines and figures that miss each other by less than this touch.
constexpr double Touching = Fuzz;
// The tolerance that LineCrossing gives to intr_lines_tol for endless lines; the segment case
// passes 0 instead.
constexpr double ParallelDeterminant = 1e-24;

void Square(M& m) {
    const double x = PopReal(m);
    m.Stack().PushReal(x * x);
}

void Root(M& m) {
    const double x = PopReal(m);
    // A negative value stops with an error and pushes nothing; 0 is allowed and gives 0.
    if (x < 0) {
        m.MacroError(msg::MacroRootOfNegative);
        return;
    }
    m.Stack().PushReal(std::sqrt(x));
}

void Logarithm(M& m) {
    const double x = PopReal(m);
    // Unlike Root, this refuses 0 as well, since the logarithm has no finite value there.
    if (x <= 0) {
        m.MacroError(msg::MacroLogarithmOfNonPositive);
        return;
    }
    m.Stack().PushReal(std::log(x));
}

void Power(M& m) {
    // The exponent is on top, the base below it. For base 2 and exponent 3 the result is exp(3 *
    // ln 2), which is 8 up to rounding.
    const double e = PopReal(m);
    const double b = PopReal(m);
    // A base of 0 or less has no logarithm; its powers are taken as the C library takes them.
    m.Stack().PushReal(b > 0 ? std::exp(e * std::log(b)) : std::pow(b, e));
}

void Order(M& m) {
    const MacroAddr high = PopVar(m);
    const MacroAddr low = PopVar(m);
    const double b = PopReal(m);
    const double a = PopReal(m);
    // Both values were popped as numbers beforehand, so these writes cannot disturb the
    // comparison: 5 and 2 give low 2 and high 5.
    PutReal(m, low, std::min(a, b));
    PutReal(m, high, std::max(a, b));
}

void BetweenAngles(M& m) {
    const double end = PopReal(m);
    const double start = PopReal(m);
    const double a = PopReal(m);
    // All three angles are normalised first, so a macro may pass angles that are negative or
    // beyond a full turn.
    m.Stack().PushBool(betweenang(angnormalize(a), {angnormalize(start), angnormalize(end)}));
}

// Brings the variable into the range from 0 up to but not including a full turn, by whole turns. A
// quarter turn backwards becomes three quarters forwards, and exactly TwoPi becomes 0 because the
// second loop tests with >=.
void NormaliseAngle(M& m) {
    const MacroAddr at = PopVar(m);
    double a = GetReal(m, at);
    while (a < 0) a += TwoPi;
    while (a >= TwoPi) a -= TwoPi;
    PutReal(m, at, a);
}

void FixAngles(M& m) {
    const MacroAddr end = PopVar(m);
    const MacroAddr start = PopVar(m);
    // Both angles are read before either is written, as fixangs needs the pair and may change
    // both.
    const Sweep fixed = fixangs({GetReal(m, start), GetReal(m, end)});
    PutReal(m, start, fixed.start);
    PutReal(m, end, fixed.end);
}

void SetPoint(M& m) {
    const double v = PopReal(m);
    PutPoint(m, PopVar(m), setpoint(v));
}

// Two points, the second on top.
struct Two {
    Point a, b;
};
Two PopTwo(M& m) {
    // The second point is taken in its own statement; popping the first in the return then leaves
    // the pair in the order the macro pushed it.
    const Point b = PopPoint(m);
    return {PopPoint(m), b};
}
struct Three {
    Point p1, p2, p3;
};
Three PopThree(M& m) {
    const Point p3 = PopPoint(m);
    const Point p2 = PopPoint(m);
    // By now p3 and p2 are off the stack, so the pop in the braces yields the first point.
    return {PopPoint(m), p2, p3};
}

void PointAngle(M& m) {
    const Two t = PopTwo(m);
    // The direction runs from the first point to the second and uses x and y only; swapping the
    // points turns it by half a turn.
    m.Stack().PushReal(vec_angle(t.b.x - t.a.x, t.b.y - t.a.y));
}

void PointDistance(M& m) {
    const Two t = PopTwo(m);
    // The distance in plan: from (0, 0, 0) to (3, 4, 12) it is 5, as z is left out.
    m.Stack().PushReal(std::hypot(t.b.x - t.a.x, t.b.y - t.a.y));
}

void SquaredDistance(M& m) {
    const Two t = PopTwo(m);
    m.Stack().PushReal(linelen3(t.a, t.b));
}

void Polar(M& m) {
    const MacroAddr result = PopVar(m);
    const double dist = PopReal(m);
    const double angle = PopReal(m);
    const Point p = PopPoint(m);
    // The angle turns in the plane of x and y, and z is carried over. From (1, 2, 7) with angle 0
    // and distance 3 the result is (4, 2, 7).
    PutPoint(m, result, {p.x + dist * std::cos(angle), p.y + dist * std::sin(angle), p.z});
}

// Runs a function of two points and stores its result. The points reach fn in the order they were
// pushed, so the subtraction in the table gives first minus second: (5, 5, 0) and (2, 1, 0) give
// (3, 4, 0).
template <class Fn>
void PointPair(M& m, Fn fn) {
    const MacroAddr result = PopVar(m);
    const Two t = PopTwo(m);
    PutPoint(m, result, fn(t.a, t.b));
}

void Scale(M& m) {
    const MacroAddr result = PopVar(m);
    const double s = PopReal(m);
    PutPoint(m, result, PopPoint(m) * s);
}

void Swap(M& m) {
    const MacroAddr b = PopVar(m);
    const MacroAddr a = PopVar(m);
    // The first point is saved before its variable is overwritten; without that both variables
    // would end up with the second point.
    const Point pa = MacroGetPnt(m.Memory(), a);
    PutPoint(m, a, MacroGetPnt(m.Memory(), b));
    PutPoint(m, b, pa);
}

void CrossProduct(M& m) {
    const MacroAddr result = PopVar(m);
    const Three t = PopThree(m);
    PutPoint(m, result, crossprod(t.p1, t.p2, t.p3));
}

void CrossZ(M& m) {
    const Three t = PopThree(m);
    m.Stack().PushReal(crossz(t.p1, t.p2, t.p3));
}

void DotProduct(M& m) {
    const Three t = PopThree(m);
    m.Stack().PushReal(dotprod(t.p1, t.p2, t.p3));
}

void Collinear(M& m) {
    const double tolerance = PopReal(m);
    const Three t = PopThree(m);
    // The comparison is strict, so a tolerance of 0 answers false even for points exactly in line.
    m.Stack().PushBool(std::abs(crossz(t.p1, t.p2, t.p3)) < tolerance);
}

// The free point is the third: the first two give the line.
void LineDistance(M& m) {
    const Three t = PopThree(m);
    m.Stack().PushReal(dis_from_line(t.p1, t.p2, t.p3));
}

void SegmentDistance(M& m) {
    const Three t = PopThree(m);
    m.Stack().PushReal(dis_from_seg(t.p1, t.p2, t.p3));
}

// An arc as macros give it: its centre, radius, start and end angles.
Arc ArcOf(Point centre, double radius, double start, double end) { return {{centre, radius}, {start, end}}; }

void ArcDistance(M& m) {
    const Point p = PopPoint(m);
    const double end = PopReal(m);
    const double start = PopReal(m);
    const double radius = PopReal(m);
    // The centre lies lowest and is the only pop left in this call; the point to measure from was
    // on top.
    m.Stack().PushReal(dis_from_arc(ArcOf(PopPoint(m), radius, start, end), p));
}

void Project(M& m) {
    const MacroAddr at = PopVar(m);
    const Two t = PopTwo(m);
    const Point p = MacroGetPnt(m.Memory(), at);
    // Two equal points give no direction to project along, so the answer is that point itself. The
    // variable serves as both input and output.
    PutPoint(m, at, t.a == t.b ? t.a : project(t.a, t.b, p));
}

void Between(M& m) {
    const Three t = PopThree(m);
    m.Stack().PushInt(static_cast<std::int16_t>(between(t.p1, t.p2, t.p3, 0)));
}

void Circle3(M& m) {
    const MacroAddr radius = PopVar(m);
    const MacroAddr centre = PopVar(m);
    const Three t = PopThree(m);
    const auto circle = circ3pt(t.p1, t.p2, t.p3);
    // Three points that give no circle leave both variables untouched, and the false pushed below
    // tells the macro so.
    if (circle) {
        PutPoint(m, centre, circle->centre);
        PutReal(m, radius, circle->radius);
    }
    m.Stack().PushBool(circle.has_value());
}

// Three result variables, then x, y and z.
template <class Fn>
void Coordinates(M& m, Fn convert) {
    const MacroAddr c = PopVar(m);
    const MacroAddr b = PopVar(m);
    const MacroAddr a = PopVar(m);
    const double z = PopReal(m);
    const double y = PopReal(m);
    const double x = PopReal(m);
    // The Point is only a carrier for three numbers. Depending on convert, its x, y and z may hold
    // a radius and angles, which go to the first, second and third variable.
    const Point result = convert(x, y, z);
    PutReal(m, a, result.x);
    PutReal(m, b, result.y);
    PutReal(m, c, result.z);
}

void Identity(M& m) { PutMatrix(m, PopVar(m), Matrix{}); }

Point PopXyz(M& m) {
    // z and y come off in their own statements so that the pop left in the braces is x.
    const double z = PopReal(m);
    const double y = PopReal(m);
    return {PopReal(m), y, z};
}

// A matrix variable on the bottom, made afresh or followed by another.
template <class Fn>
void MakeMatrix(M& m, Fn make) {
    // The step's values were popped by the caller before this runs, which leaves the variable's
    // address on top. Its old matrix is not read.
    const Matrix made = make();
    PutMatrix(m, PopVar(m), made);
}
template <class Fn>
void ChainMatrix(M& m, Fn then) {
    const Matrix following = then();
    const MacroAddr at = PopVar(m);
    // The stored matrix stays on the left and the new step goes on the right. Matrix products
    // depend on their order, so swapping the operands would apply the steps in a different
    // sequence.
    PutMatrix(m, at, GetMatrix(m, at) * following);
}

void Translation(M& m) {
    const Point by = PopXyz(m);
    MakeMatrix(m, [by] { return settran(by); });
}
void Rotation(M& m) {
    // The axis lies above the angle, although setrotate takes the angle first.
    const Axis axis = AxisOf(m.Stack().PopInt());
    const double angle = PopReal(m);
    MakeMatrix(m, [=] { return setrotate(angle, axis); });
}
void Scaling(M& m) {
    const Point factors = PopXyz(m);
    MakeMatrix(m, [factors] { return setscale(factors); });
}
void ScalingAbout(M& m) {
    // The centre lies above the factors here, and above the axis and angle in RotationAbout.
    const Point centre = PopPoint(m);
    const Point factors = PopXyz(m);
    MakeMatrix(m, [=] { return setscale_about(centre, factors); });
}
void RotationAbout(M& m) {
    const Point centre = PopPoint(m);
    const Axis axis = AxisOf(m.Stack().PopInt());
    const double angle = PopReal(m);
    // setrot_about takes the axis before the angle, the reverse of setrotate.
    MakeMatrix(m, [=] { return setrot_about(centre, axis, angle); });
}
// This and the four handlers after it pop the same arguments as their counterparts above, but
// extend the matrix in the variable instead of replacing it.
void ThenTranslation(M& m) {
    const Point by = PopXyz(m);
    ChainMatrix(m, [by] { return settran(by); });
}
void ThenRotation(M& m) {
    const Axis axis = AxisOf(m.Stack().PopInt());
    const double angle = PopReal(m);
    ChainMatrix(m, [=] { return setrotate(angle, axis); });
}
void ThenScaling(M& m) {
    const Point factors = PopXyz(m);
    ChainMatrix(m, [factors] { return setscale(factors); });
}
void ThenScalingAbout(M& m) {
    const Point centre = PopPoint(m);
    const Point factors = PopXyz(m);
    ChainMatrix(m, [=] { return setscale_about(centre, factors); });
}
void ThenRotationAbout(M& m) {
    const Point centre = PopPoint(m);
    const Axis axis = AxisOf(m.Stack().PopInt());
    const double angle = PopReal(m);
    ChainMatrix(m, [=] { return setrot_about(centre, axis, angle); });
}

void Concatenate(M& m) {
    // The right-hand matrix is on top. The product goes into the left-hand variable, and the
    // right-hand one is only read.
    const Matrix b = GetMatrix(m, PopVar(m));
    const MacroAddr a = PopVar(m);
    PutMatrix(m, a, GetMatrix(m, a) * b);
}

void Multiply(M& m) {
    const MacroAddr result = PopVar(m);
    const Matrix b = GetMatrix(m, PopVar(m));
    const Matrix a = GetMatrix(m, PopVar(m));
    // Both factors were read in full before this write, so the result variable may also be one of
    // them.
    PutMatrix(m, result, a * b);
}

void Transpose(M& m) {
    const MacroAddr at = PopVar(m);
    PutMatrix(m, at, transpose(GetMatrix(m, at)));
}

void Invert(M& m) {
    const MacroAddr det = PopVar(m);
    const MacroAddr inverse = PopVar(m);
    const auto inverted = matinverse(GetMatrix(m, PopVar(m)));
    // A matrix without an inverse leaves the inverse variable as it was, sets the determinant to 0
    // and answers false.
    if (inverted) {
        PutMatrix(m, inverse, inverted->matrix);
        PutReal(m, det, inverted->determinant);
    } else {
        PutReal(m, det, 0);
    }
    m.Stack().PushBool(inverted.has_value());
}

void Transform(M& m) {
    const MacroAddr result = PopVar(m);
    const Matrix matrix = GetMatrix(m, PopVar(m));
    PutPoint(m, result, xform_pnt(PopPoint(m), matrix));
}

// A polygon of the macro's, or none after the stop that says its count is wrong.
std::optional<std::vector<Point>> PopPolygon(M& m, MacroAddr& variable) {
    const int count = m.Stack().PopInt();
    // The address is handed out because FixPolygon writes back to it. It is popped before the
    // count is judged, so both arguments are gone from the stack even when the count is refused.
    variable = PopVar(m);
    if (count < 1 || count > static_cast<int>(MacroFencePoints)) {
        m.MacroError(msg::MacroPolygonCount);
        return std::nullopt;
    }
    const MacroPolygon all = MacroGetPoly(m.Memory(), variable);
    // Only the first count points are copied, so what lies in the unused slots cannot affect the
    // geometry.
    return std::vector<Point>(all.begin(), all.begin() + count);
}

void FixPolygon(M& m) {
    const MacroAddr q2 = PopVar(m);
    const MacroAddr q1 = PopVar(m);
    MacroAddr variable = 0;
    auto polygon = PopPolygon(m, variable);
    if (!polygon) return;
    // poly_fix works on the local copy, which is why the polygon must be put back afterwards; the
    // box it returns fills q1 and q2.
    const Box box = poly_fix(*polygon);
    MacroPutPoly(m.Memory(), variable, *polygon);
    PutPoint(m, q1, box.min);
    PutPoint(m, q2, box.max);
}

void PointInPolygon(M& m) {
    const Point p2 = PopPoint(m);
    const Point p1 = PopPoint(m);
    MacroAddr variable = 0;
    const auto polygon = PopPolygon(m, variable);
    // The tested point lies below the polygon, so it is popped before the check for a refused
    // count; otherwise it would stay on the stack.
    const Point t = PopPoint(m);
    if (!polygon) return;
    m.Stack().PushInt(static_cast<std::int16_t>(pnt_in_poly(t, *polygon, Box::Around({p1, p2}))));
}

void Clip(M& m) {
    const bool space = m.Stack().PopBool();
    const Two window = PopTwo(m);
    const MacroAddr b = PopVar(m);
    const MacroAddr a = PopVar(m);
    const auto visible = clip({MacroGetPnt(m.Memory(), a), MacroGetPnt(m.Memory(), b)},
                              Box::Around({window.a, window.b}), space ? ClipIn::Space : ClipIn::Plan);
    // The end points are replaced by the visible part of the line. When nothing is visible both
    // variables keep their values and false is pushed.
    if (visible) {
        PutPoint(m, a, visible->from);
        PutPoint(m, b, visible->to);
    }
    m.Stack().PushBool(visible.has_value());
}

void ClipSwitch(M& m) {
    bool& clipOn = CurrentDrawing().Vars().view.clipOn;
    // The old setting is read before the new one overwrites it and is then pushed, so a macro can
    // restore it later. clipOn is a reference, so the assignment changes the drawing itself.
    const bool was = clipOn;
    clipOn = m.Stack().PopBool();
    m.Stack().PushBool(was);
}

void LineCrossing(M& m) {
    const bool segments = m.Stack().PopBool();
    const MacroAddr result = PopVar(m);
    const Point p4 = PopPoint(m);
    const Point p3 = PopPoint(m);
    const Two first = PopTwo(m);
    // The flag chooses between two tests: with it the crossing is sought on the segments, without
    // it on the endless lines through the same points. The result variable is written only when
    // there is a crossing.
    const auto crossing = segments ? intr_segs(first.a, first.b, p3, p4, 0)
                                   : intr_lines_tol(first.a, first.b, p3, p4, ParallelDeterminant);
    if (crossing) PutPoint(m, result, *crossing);
    m.Stack().PushBool(crossing.has_value());
}

// The crossings into two point variables, and their count pushed.
void Answer(M& m, const Crossings& crossings, MacroAddr r1, MacroAddr r2) {
    // A variable without a crossing is not cleared: with one crossing r1 is written, r2 keeps its
    // old value and 1 is pushed. The macro must go by the count.
    if (crossings.size() > 0) PutPoint(m, r1, crossings[0]);
    if (crossings.size() > 1) PutPoint(m, r2, crossings[1]);
    m.Stack().PushInt(static_cast<std::int16_t>(crossings.size()));
}

void LineCircle(M& m) {
    // The flag says whether the line ends at its two points or runs on beyond them; LineArc reads
    // it the same way.
    const Reach reach = m.Stack().PopBool() ? Reach::Segment : Reach::Endless;
    const MacroAddr r2 = PopVar(m);
    const MacroAddr r1 = PopVar(m);
    const Two line = PopTwo(m);
    const double radius = PopReal(m);
    const Point centre = PopPoint(m);
    Answer(m, intr_lincrc({centre, radius}, {line.a, line.b}, reach, Touching), r1, r2);
}

void LineArc(M& m) {
    const Reach reach = m.Stack().PopBool() ? Reach::Segment : Reach::Endless;
    const MacroAddr r2 = PopVar(m);
    const MacroAddr r1 = PopVar(m);
    const Two line = PopTwo(m);
    const double end = PopReal(m);
    const double start = PopReal(m);
    const double radius = PopReal(m);
    const Point centre = PopPoint(m);
    Answer(m, intr_linarc(ArcOf(centre, radius, start, end), {line.a, line.b}, reach, Touching), r1, r2);
}

void CircleCircle(M& m) {
    const MacroAddr r2 = PopVar(m);
    const MacroAddr r1 = PopVar(m);
    const double k2 = PopReal(m);
    const double k1 = PopReal(m);
    const Two centres = PopTwo(m);
    // Each radius belongs to the centre pushed in the same position: k1 to the first, k2 to the
    // second.
    Answer(m, intr_crccrc({centres.a, k1}, {centres.b, k2}, Touching), r1, r2);
}

// The circle's radius, then the arc's radius, start and end.
void CircleArc(M& m) {
    const MacroAddr r2 = PopVar(m);
    const MacroAddr r1 = PopVar(m);
    const double k4 = PopReal(m);
    const double k3 = PopReal(m);
    const double k2 = PopReal(m);
    const double k1 = PopReal(m);
    const Two centres = PopTwo(m);
    Answer(m, intr_crcarc({centres.a, k1}, ArcOf(centres.b, k2, k3, k4), Touching), r1, r2);
}

// Each arc's radius, start and end, the first arc's first.
void ArcArc(M& m) {
    const MacroAddr r2 = PopVar(m);
    const MacroAddr r1 = PopVar(m);
    double k[6];
    // The index runs down because the last value pushed is on top: k[5] is the second arc's end
    // angle, and k[0] to k[2] describe the first arc.
    for (int i = 5; i >= 0; --i) k[i] = PopReal(m);
    const Two centres = PopTwo(m);
    Answer(m, intr_arcarc(ArcOf(centres.a, k[0], k[1], k[2]), ArcOf(centres.b, k[3], k[4], k[5]), Touching), r1, r2);
}

constexpr OpTable Main = OpTable::Main;
constexpr OpTable E222 = OpTable::Escape222;

// Macros call an operation by its table and number, so the numbers must stay as they are, while
// handlers may be renamed. Short operations are written in place. Arcsine and arccosine clamp
// their argument to -1 to 1, so a 1.0000001 left by rounding counts as 1; arccosine is HalfPi less
// the arcsine, which gives 0 for 1.
constexpr BuiltinOp Ops[] = {
    {Main, 79, Square},
    {Main, 78, Root},
    {Main, 82, Logarithm},
    {Main, 81, [](M& m) { m.Stack().PushReal(std::exp(PopReal(m))); }},
    {Main, 80, Power},
    {Main, 170, [](M& m) { m.Stack().PushReal(arcsin(std::clamp(PopReal(m), -1.0, 1.0))); }},
    {Main, 171, [](M& m) { m.Stack().PushReal(HalfPi - arcsin(std::clamp(PopReal(m), -1.0, 1.0))); }},
    {Main, 175,
     [](M& m) {
         // dy is on top and needs its own statement; with both pops inside the call to vec_angle
         // the two could change places.
         const double dy = PopReal(m);
         m.Stack().PushReal(vec_angle(PopReal(m), dy));
     }},
    {Main, 181, Order},
    {E222, 13, BetweenAngles},
    {E222, 235, NormaliseAngle},
    {E222, 232, FixAngles},
    {E222, 0, SetPoint},
    {Main, 89, PointAngle},
    {Main, 90, PointDistance},
    {E222, 112, SquaredDistance},
    {Main, 91, Polar},
    {E222, 114, [](M& m) { PointPair(m, [](Point a, Point b) { return a + b; }); }},
    {E222, 115, [](M& m) { PointPair(m, [](Point a, Point b) { return a - b; }); }},
    {E222, 116, Scale},
    {E222, 233, [](M& m) { PointPair(m, [](Point a, Point b) { return pnt_mean(a, b); }); }},
    {E222, 234, Swap},
    {E222, 109, CrossProduct},
    {E222, 110, CrossZ},
    {E222, 111, DotProduct},
    {E222, 236, Collinear},
    {E222, 94, LineDistance},
    {E222, 95, SegmentDistance},
    {E222, 215, ArcDistance},
    {E222, 86, Project},
    {E222, 155, Between},
    {E222, 14, Circle3},
    {E222, 90,
     [](M& m) {
         Coordinates(m, [](double x, double y, double z) {
             const Cylindrical c = cart_cylind({x, y, z});
             // The radius travels in x and the azimuth in y, so the macro's first variable gets
             // the radius and the second the angle.
             return Point{c.radius, c.azimuth, c.z};
         });
     }},
    {E222, 91, [](M& m) { Coordinates(m, [](double x, double y, double z) {
                              return cylind_cart({x, y, z});
                          }); }},
    {E222, 92,
     [](M& m) {
         Coordinates(m, [](double x, double y, double z) {
             const Spherical s = cart_sphere({x, y, z});
             // Same carrier as for cylinders, except that the third variable receives the
             // elevation angle instead of a height.
             return Point{s.radius, s.azimuth, s.elevation};
         });
     }},
    {E222, 93, [](M& m) { Coordinates(m, [](double x, double y, double z) {
                              return sphere_cart({x, y, z});
                          }); }},
    {E222, 33, Identity},
    {E222, 34, Translation},
    {E222, 35, Rotation},
    {E222, 36, Scaling},
    {E222, 67, ScalingAbout},
    {E222, 68, RotationAbout},
    {E222, 60, ThenTranslation},
    {E222, 61, ThenRotation},
    {E222, 62, ThenScaling},
    {E222, 63, ThenScalingAbout},
    {E222, 64, ThenRotationAbout},
    {E222, 37, Concatenate},
    {E222, 38, Multiply},
    {E222, 65, Transpose},
    {E222, 66, Invert},
    {E222, 39, Transform},
    {E222, 169, FixPolygon},
    {E222, 170, PointInPolygon},
    {E222, 218, Clip},
    {E222, 252, ClipSwitch},
    {E222, 69, LineCrossing},
    {E222, 71, LineCircle},
    {E222, 70, LineArc},
    {E222, 156, CircleCircle},
    {E222, 157, CircleArc},
    {E222, 158, ArcArc},
};

}  // namespace

std::span<const BuiltinOp> MacroBuiltinOps() { return Ops; }

}  // namespace zk
