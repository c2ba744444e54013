// The arc and circle tools: what each asks, shows and builds.
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/figure_drags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "geometry/angles.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/curves/arc_command.h"
#include "tools2d/curves/arc_drags.h"
#include "tools2d/curves/arc_geometry.h"
#include "tools2d/curves/messages.h"
#include "tools2d/curves/states.h"

namespace zk {
namespace {

using enum ArcTool::Retry;
using enum ArcTool::ValueKind;

// Offered afresh for each arc by ends and radius, because that tool does not keep the user's last
// answer.
constexpr double DefaultRadius = 384;
constexpr ArcTool::DragKey ArcDragKey{msg::ArcDragOn, msg::ArcDragOff};
constexpr ArcTool::DragKey CircleDragKey{msg::CircleDragOn, msg::CircleDragOff};
// Shared by the tools whose points and value may not fit together. It starts over from the first
// point, since the fault can lie in any of the answers.
constexpr ArcTool::Refusal NoSuchArc{FromStart, msg::NoSuchArc};
constexpr DragOptions WithGuide{.showLine = true};

// Read from the drawing at each call, so switching the F1 toggle takes effect the next time a step
// sets up its cursor.
bool IsDynamic() { return CurrentDrawing().Vars().curves.dynamic; }

// The angle snap and typed coordinates then count from that point too.
void AnchorAtFirst(const ArcAnswers& given) {
    // Needs one point already given, so the functions that call this belong on a tool's second
    // step or later.
    Rubber().anchor = given.points[0];
    SetLastPoint(CurrentDrawing(), given.points[0]);
}

void LineFromFirst(const ArcAnswers& given) {
    AnchorAtFirst(given);
    Rubber().line = true;
}

// Shows the figure D following the cursor when dynamic drawing is on, and otherwise a plain line
// from the first point. Both ways anchor at that point. The arguments are passed on to the
// constructor of D, in its order.
template <class D, class... Args>
void DragOrLine(const ArcAnswers& given, Args... args) {
    if (!IsDynamic()) return LineFromFirst(given);
    AnchorAtFirst(given);
    SetDrag<D>(args...);
}

// Here and in DragArc3Pt points[1] is read before the dynamic setting is looked at, so both must
// stand on a third step, where two points are sure to exist.
void DragArc2Pt(const ArcAnswers& a) { DragOrLine<CentreArcDrag>(a, a.points[0], a.points[1], a.clockwise); }
void DragArc3Pt(const ArcAnswers& a) { DragOrLine<ThreePointArcDrag>(a, a.points[0], a.points[1]); }
void DragRadius(const ArcAnswers& a) { DragOrLine<RadiusDrag>(a, a.points[0], WithGuide); }
void DragDiameter(const ArcAnswers& a) { DragOrLine<DiameterDrag>(a, a.points[0], WithGuide); }

// Unlike the other drags this one neither sets the anchor nor falls back to a line: with dynamic
// drawing off it leaves the cursor alone.
void DragCircle3Pt(const ArcAnswers& a) {
    if (IsDynamic()) SetDrag<ThreePointCircleDrag>(a.points[0], a.points[1]);
}

std::optional<Arc> BuildArc2Pt(const ArcAnswers& a) {
    const Arc arc = ArcTowards(a.points[0], a.points[1], a.points[2], a.clockwise);
    // An end in the same direction as the start would give equal angles, which count as a full
    // circle further on. It is refused here, and the tool then asks for the end again, keeping
    // centre and start.
    if (EndsMeet(arc.sweep)) return std::nullopt;
    return arc;
}

// Adapts a geometry function to the plain function pointer that ArcTool::build holds. The function
// is a template argument, so nothing has to be captured. The tool must ask for at least as many
// points as are read here.
template <auto Construct>
std::optional<Arc> OfTwoPoints(const ArcAnswers& a) {
    return Construct(a.points[0], a.points[1]);
}

template <auto Construct>
std::optional<Arc> OfThreePoints(const ArcAnswers& a) {
    return Construct(a.points[0], a.points[1], a.points[2]);
}

// The start is asked for before the centre.
template <auto Construct>
std::optional<Arc> OfCentreAndValue(const ArcAnswers& a) {
    return Construct(a.points[1], a.points[0], a.value);
}

// Here the two points go in the order they were picked, start then end, because the tools that use
// it ask for no centre.
template <auto Construct>
std::optional<Arc> OfEndsAndValue(const ArcAnswers& a) {
    return Construct(a.points[0], a.points[1], a.value);
}

// One entry describes a whole tool, and ArcCommand does the rest. The number and order of the
// points must match what follow and build read from ArcAnswers: OfThreePoints needs three steps,
// for example, and the adapters that take a value need one to be asked. Where refusal is left out,
// a failed build drops the last point without a message. An offered value of 0, as for arc length
// and chord, makes no arc, so accepting it unchanged is refused. Designated fields must keep the
// order of their declaration in ArcTool.
const ArcTool Tools[] = {
    {.state = StateId::Arc2Point,
     .title = lbl::Arc2Point,
     .points = {{msg::CentreOfArc},
                {.prompt = msg::StartAboutCentre,
                 .follow = LineFromFirst,
                 .needsNewPoint = true,
                 .repeatedReason = msg::PointsCoincide},
                {.prompt = msg::EndAboutCentre, .follow = DragArc2Pt, .offersClockwise = true}},
     .build = BuildArc2Pt,
     .refusal = {LastPoint, msg::PointsCoincide},
     .dragKey = ArcDragKey},

    {.state = StateId::Arc3Point,
     .title = lbl::Arc3Point,
     .points = {{msg::FirstEndOfArc}, {msg::SecondEndOfArc, LineFromFirst}, {msg::PointOnArc, DragArc3Pt}},
     .build = OfThreePoints<ArcFrom3Points>,
     .dragKey = ArcDragKey},

    {.state = StateId::ArcCentreAngle,
     .title = lbl::ArcCentreAngle,
     .points = {{msg::ArcStartPoint}, {msg::ArcCentrePoint}},
     .value = {{msg::EnterArcSweep, Turn, HalfPi}},
     .build = OfCentreAndValue<ArcBySweep>,
     .refusal = {FromStart}},

    {.state = StateId::ArcCentreArc,
     .title = lbl::ArcCentreArc,
     .points = {{msg::ArcStartPoint}, {.prompt = msg::ArcCentrePoint, .needsNewPoint = true}},
     .value = {{msg::EnterArcLength, Distance, 0}},
     .build = OfCentreAndValue<ArcByLength>,
     .refusal = NoSuchArc},

    {.state = StateId::ArcCentreChord,
     .title = lbl::ArcCentreChord,
     .points = {{msg::ArcStartPoint}, {msg::ArcCentrePoint}},
     .value = {{msg::EnterArcChord, Distance, 0}},
     .build = OfCentreAndValue<ArcByChord>,
     .refusal = NoSuchArc},

    {.state = StateId::ArcEndsRadius,
     .title = lbl::ArcEndsRadius,
     .points = {{msg::ArcStartPoint}, {msg::ArcEndPoint}},
     .value = {{.prompt = msg::EnterArcRadius, .kind = Distance, .offered = DefaultRadius, .kept = false}},
     .build = OfEndsAndValue<ArcByEndsAndRadius>,
     .refusal = NoSuchArc},

    {.state = StateId::ArcEndsAngle,
     .title = lbl::ArcEndsAngle,
     .points = {{msg::ArcStartPoint}, {msg::ArcEndPoint}},
     .value = {{msg::EnterArcSweep, Turn, HalfPi}},
     .build = OfEndsAndValue<ArcByEndsAndSweep>,
     .refusal = NoSuchArc},

    {.state = StateId::ArcEndsDirection,
     .title = lbl::ArcEndsDirection,
     .points = {{msg::ArcStartPoint}, {msg::ArcEndPoint}, {msg::ArcStartDirection, LineFromFirst}},
     .build = OfThreePoints<ArcByEndsAndTangent>,
     .refusal = NoSuchArc},

    {.state = StateId::CircleRadius,
     .title = lbl::CircleRadius,
     .points = {{msg::CentreOfCircle}, {msg::PointOnCircle, DragRadius}},
     .build = OfTwoPoints<CircleByRadius>,
     .refusal = {LastPoint, msg::PointsCoincide},
     .dragKey = CircleDragKey,
     .alwaysClosed = true},

    {.state = StateId::CircleDiameter,
     .title = lbl::CircleDiameter,
     .points = {{msg::FirstEndOfDiameter}, {msg::SecondEndOfDiameter, DragDiameter}},
     .build = OfTwoPoints<CircleByDiameter>,
     .dragKey = CircleDragKey,
     .alwaysClosed = true},

    {.state = StateId::Circle3Point,
     .title = lbl::Circle3Point,
     .points = {{msg::FirstPointOnCircle},
                {msg::SecondPointOnCircle, LineFromFirst},
                {msg::ThirdPointOnCircle, DragCircle3Pt}},
     .build = OfThreePoints<CircleThrough>,
     .refusal = {FromStart},
     .dragKey = CircleDragKey,
     .alwaysClosed = true},
};

}  // namespace

void RegisterArcTools() {
    for (const ArcTool& tool : Tools) {
        // The factory runs later, when the state is entered, and captures its tool by reference.
        // That holds because the reference is to an element of Tools, which has static storage,
        // and not to a loop copy.
        RegisterState(tool.state, [&tool](const std::any& args) {
            // The argument, if there is one, must hold a pointer to ArcOptions; any other type
            // makes any_cast throw. The options are copied here, so the pointer need not outlive
            // the call. Without an argument the tool starts with default options.
            const ArcOptions options = args.has_value() ? *std::any_cast<ArcOptions*>(args) : ArcOptions{};
            return std::make_unique<ArcCommand>(tool, options);
        });
    }
}

}  // namespace zk
