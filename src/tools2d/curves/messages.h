/*
 * Holds the texts that the curve tools show: prompts, reports and refusals as Msg, and menu titles
 * and keys as Label. Each constant ties a number to its English text. The states pass them to the
 * prompts, to wrterri and to Menu, and some are used in several places, so a new wording shows in
 * each of them. Being inline constexpr, a constant is one object however many sources include the
 * header.
 */
#pragma once

#include "base/message.h"
#include "engine/polyline/messages.h"

namespace zk::msg {

// The click does two jobs: it picks the entity and, by its distance to the two ends, the end from
// which the chain leaves.
inline constexpr Msg ClickTangentStart{741, "Click a line, arc or wall near the end where the arcs are to start."};
// The kinds named here must match those that TangentStartOf accepts.
inline constexpr Msg NotATangentStart{742, "Arcs can only continue a line, an arc or a wall. Click one of those."};

inline constexpr Msg ChooseCurve{471, "Choose the kind of arc, circle or curve to draw."};

// The small first letter and the full stop must stay, because the text is the tail of a longer
// sentence.
inline constexpr Msg ThePolyline{1577, "the polyline."};  // "Click the first point of ..."
// The number of points named here and in the B-spline prompt must agree with FewestControlPoints,
// which decides when the Add key appears.
inline constexpr Msg BezierControlPoint{657, "Click the control points of the Bezier curve, at least three."};
inline constexpr Msg BSplineControlPoint{660, "Click the control points of the B-spline, at least three."};
inline constexpr Msg SplineDragOn{159, "The curve follows the cursor."};
inline constexpr Msg SplineDragOff{160, "The curve is drawn after each point."};
inline constexpr Msg EllipseFirstCorner{452, "Click a corner of the box around the ellipse."};
inline constexpr Msg EllipseSecondCorner{453, "Click the opposite corner of the box."};
// Asks for another corner only, since the first one still stands when this is shown.
inline constexpr Msg FlatEllipseBox{
    9546, "That box has no width or no height, so no ellipse fits in it. Click another corner."};

inline constexpr Msg StartAboutCentre{455, "Click where the arc starts. That also sets its radius."};
inline constexpr Msg FirstEndOfArc{457, "Click one end of the arc."};
inline constexpr Msg ArcStartPoint{732, "Click where the arc starts."};
inline constexpr Msg ArcCentrePoint{733, "Click the centre that the arc turns about."};
inline constexpr Msg EnterArcSweep{735, "Enter the angle that the arc spans anticlockwise:"};
inline constexpr Msg EnterArcLength{736, "Enter the length along the arc (negative for clockwise):"};
// Two arcs of one radius and one turning direction can join the same ends, a shorter and a longer,
// and the sign tells them apart. With ends 6 apart and radius 3 they are the same half circle in
// size; with radius 5 they differ.
inline constexpr Msg EnterArcRadius{737, "Enter the radius (negative for the longer arc):"};
inline constexpr Msg ArcStartDirection{738, "Click in the direction in which the arc leaves its start."};
inline constexpr Msg EnterArcChord{740, "Enter the straight distance between the ends of the arc:"};

inline constexpr Msg CentreOfCircle{464, "Click the centre of the circle."};
inline constexpr Msg PointOnCircle{465, "Click a point on the circle."};
inline constexpr Msg FirstEndOfDiameter{466, "Click one end of a diameter of the circle."};
inline constexpr Msg SecondEndOfDiameter{467, "Click the other end of the diameter."};
inline constexpr Msg FirstPointOnCircle{468, "Click the first of three points on the circle."};
inline constexpr Msg SecondPointOnCircle{469, "Click the second point on the circle."};
inline constexpr Msg ThirdPointOnCircle{470, "Click the third point on the circle."};

inline constexpr Msg VerticalArcCentre{1172, "Click the centre of the upright arc."};
inline constexpr Msg VerticalArcRadius{1173, "Click a point that gives its radius and the direction of its plane."};
inline constexpr Msg EnterStartAngle{3, "Enter the start angle:"};
inline constexpr Msg EnterEndAngle{4, "Enter the end angle:"};
// Means equal as numbers: 0 and a full turn are different, and give a whole circle.
inline constexpr Msg AnglesAreEqual{1528, "The start and end angles are the same. Nothing was drawn."};

inline constexpr Msg CircleDragOn{1161, "Circles follow the cursor."};
inline constexpr Msg CircleDragOff{1162, "Circles do not follow the cursor."};
// The On and Off texts are passed to Toggle in this order; swapped, they would report the opposite
// of the setting.
inline constexpr Msg EllipseDragOn{1616, "Ellipses follow the cursor."};
inline constexpr Msg EllipseDragOff{1617, "Ellipses do not follow the cursor."};
inline constexpr Msg ArcDragOn{1618, "Arcs follow the cursor."};
inline constexpr Msg ArcDragOff{1619, "Arcs do not follow the cursor."};

}  // namespace zk::msg

namespace zk::lbl {

// The texts of a label run from a short name through a full name to a sentence on what the key
// does.
inline constexpr Label Curves{30, "Curves", "Curves", "Draw arcs, circles, ellipses, splines and polylines"};
inline constexpr Label ArcCentreAngle{313, "CentAng", "Centre, Angle", "Draw an arc by its start, centre and angle"};
inline constexpr Label ArcCentreArc{319, "CentLen", "Centre, Length", "Draw an arc by its start, centre and length"};
inline constexpr Label ArcCentreChord{314, "CentChrd", "Centre, Chord", "Draw an arc by its start, centre and chord"};
inline constexpr Label ArcEndsRadius{315, "EndsRad", "Ends, Radius", "Draw an arc by its ends and its radius"};
inline constexpr Label ArcEndsAngle{316, "EndsAng", "Ends, Angle",
                                    "Draw an arc by its ends and the angle that it spans"};
inline constexpr Label ArcEndsDirection{317, "EndsDir", "Ends, Direction",
                                        "Draw an arc by its ends and the direction at its start"};
inline constexpr Label CircleRadius{46, "RadCirc", "Radius Circle", "Draw a circle by its centre and a point on it"};
inline constexpr Label CircleDiameter{47, "DiaCirc", "Diameter Circle", "Draw a circle by the ends of a diameter"};
inline constexpr Label Circle3Point{48, "3PtCirc", "3 Point Circle", "Draw a circle through three points"};
// Serves both as the key in the curves menu and as the title of the ellipse's own menu; Polyline,
// Bezier and BSpline are shared in the same way.
inline constexpr Label Ellipse{44, "Ellipse", "Ellipse", "Draw an ellipse by the box around it"};
inline constexpr Label Polyline{628, "Polyline", "Polyline", "Draw lines and arcs that are joined into one entity"};
inline constexpr Label Bezier{273, "Bezier", "Bezier", "Draw a Bezier curve by its control points"};
inline constexpr Label BSpline{275, "B-Spline", "B-Spline", "Draw a B-spline by its control points"};
inline constexpr Label ArcSolver{477, "SolveArc", "Solve Arc", "Draw an arc from whichever of its measures you know"};
inline constexpr Label VerticalArc{550, "Vertical", "Vertical Arc", "Draw an arc that stands upright"};

inline constexpr Label Add{350, "Add", "Add", "Add it to the drawing or the list"};
// Shared by the menus of ellipses, splines and tangent arcs, so the text must not name one kind of
// figure. The splines switch a setting of their own with it, previewSplines.
inline constexpr Label Dynamic{533, "Dynamic", "Dynamic", "Show the figure while the cursor moves"};

}  // namespace zk::lbl
