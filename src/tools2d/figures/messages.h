/*
 * Holds the texts of the figure tools as compile-time constants, with prompts and reports in msg
 * and the captions of menus and their keys in lbl. The polygon, freehand and marker commands hand
 * the first kind to AskPoint, WrtReport, wrterri or ToggleWithMsg, and the second to Menu. Several
 * reports are pieces that the caller joins to a number or a distance, so the spaces at their ends
 * are part of the result. The constants are inline, so source files that include them share one
 * object for each.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg EnterSideCount{473, "Enter the number of sides, 3 or more:"};
inline constexpr Msg SideCountIs{474, "Sides: "};  // then the number
inline constexpr Msg ClickPolygonCentre{475, "Click the centre of the polygon."};
inline constexpr Msg ClickPolygonSize{476, "Click the point that gives the polygon its size and turn."};
// Serves twice: as the prompt when AskSides asks again, and as the error when the second point is
// clicked with too few sides stored. The wording has to suit both.
inline constexpr Msg TooFewSides{477, "A polygon needs at least three sides. Enter 3 or more."};
// In this pair and those below, the On text is shown when the switch has become true and the Off
// text when it has become false.
inline constexpr Msg ToCornerOn{1263, "The second point is a corner of the polygon."};
inline constexpr Msg ToCornerOff{1264, "The second point is the middle of a side of the polygon."};
inline constexpr Msg DiameterOn{1265, "The two points lie opposite each other across the polygon."};
inline constexpr Msg DiameterOff{1266, "The first point is the centre of the polygon."};
// Goes with the inscribed switch. On, the distance is used as the corner radius; off, it is
// enlarged, so that a square of size 10 has its corners at about 14.14.
inline constexpr Msg CircumradiusOn{1267, "The size reaches the corners of the polygon."};
inline constexpr Msg CircumradiusOff{1268, "The size reaches the middles of the sides of the polygon."};
inline constexpr Msg PolygonDragOn{1271, "The polygon follows the cursor."};
inline constexpr Msg PolygonDragOff{1272, "The polygon is drawn when the second point is clicked."};
// The switch behind this pair decides which tool runs: when it is on, the polygon command starts
// the rectangle tool at its next prompt.
inline constexpr Msg RectangleModeOn{1336, "Rectangles are drawn by two opposite corners."};
inline constexpr Msg RectangleModeOff{1337, "Regular polygons are drawn by their centre."};

// Asked while the path is empty; the next prompt takes over once the first vertex is there.
inline constexpr Msg ClickSketchStart{62, "Click where the sketch starts, then move the mouse along it."};
inline constexpr Msg ClickSketchEnd{63, "Move the mouse along the sketch, and click where it ends."};
// Reported before the lines are added, for plan lines and 3D lines alike. A polyline gives no such
// report.
inline constexpr Msg SketchToLines{64, "The sketch becomes lines."};
// The space in front keeps the count apart, as in "12 lines were added."
inline constexpr Msg SketchLinesAdded{1821, " lines were added."};       // after a count
inline constexpr Msg Sketch3dLinesAdded{1822, " 3D lines were added."};  // after a count

inline constexpr Msg ClickSnapPoint{769, "Click where a snap point is to go."};
// The command returns right after this error and before it makes a marker, which keeps the last
// sentence true.
inline constexpr Msg SnapPointsNeedParallelView{
    923, "Snap points can only be placed in plan or in a parallel view. Nothing was added."};
inline constexpr Msg ClickPointToLabel{1291, "Click the point whose coordinates are to be written."};
// These three make up the report line of a clicked point. The prefixes below read the same but go
// into the text of a label, so changing one set leaves the other as it is.
inline constexpr Msg XIs{4567, "X: "};      // then the distance
inline constexpr Msg YIs{4568, "Y: "};      // then the distance
inline constexpr Msg ZIs{4569, "Z: "};      // then the distance
inline constexpr Msg XPrefix{5046, "X: "};  // before each coordinate of a label of all three
inline constexpr Msg YPrefix{5047, "Y: "};  // before each coordinate of a label of all three
inline constexpr Msg ZPrefix{5048, "Z: "};  // before each coordinate of a label of all three

inline constexpr Msg AngleFollowed{1623, "The cursor now follows the angle "};  // then the angle
inline constexpr Msg ClickEntityForAngle{1157, "Click an entity whose direction the cursor is to follow."};
// The limit of 36 is written into this text and into TooManyDivisions, so a new limit means
// changing both. At 36 parts the step is 10 degrees.
inline constexpr Msg EnterAngleDivisions{210, "Enter into how many parts a full turn is divided, at most 36:"};
inline constexpr Msg AngleDivisionsAre{212, "The cursor snaps every "};  // then the angle and a full stop
// Says that the value is 36 now, so it fits only where the count has been set to 36.
inline constexpr Msg TooManyDivisions{211, "A full turn is divided into at most 36 parts, so it is 36 now."};
inline constexpr Msg PickedNotALine{447, "That is no line. Click a line."};
inline constexpr Msg ClickFirstAnglePoint{4655, "Click the first of two points that give the angle."};
inline constexpr Msg ClickSecondAnglePoint{4656, "Click the second point."};

}  // namespace zk::msg

namespace zk::lbl {

// Heads both the menu with the polygon switches and the one that asks for the side of the walls.
inline constexpr Label Polygons{179, "Polygons", "Polygons", "Draw rectangles and regular polygons"};
inline constexpr Label SideCount{59, "Sides", "Number of Sides", "Enter how many sides the polygon has"};
inline constexpr Label ToCorner{598, "Vertex", "Point at Corner", "Switch whether the second point is a corner"};
inline constexpr Label Diameter{599, "Diameter", "Diameter", "Switch whether the two points span the polygon"};
inline constexpr Label Circumradius{600, "Circum", "Corner Radius", "Switch whether the size reaches the corners"};

// Heads the menu before the sketch starts and the one shown while it runs.
inline constexpr Label Freehand{5, "Freehand", "Freehand", "Sketch with the mouse"};
inline constexpr Label SketchAsLines{502, "Lines", "As Lines", "Make each sketch lines"};
inline constexpr Label SketchAs3dLines{503, "3D Lines", "As 3D Lines", "Make each sketch 3D lines"};
inline constexpr Label SketchAsPolyline{504, "Polyline", "As a Polyline", "Make each sketch one polyline"};

inline constexpr Label LabelCoordinates{605, "Coords", "Coordinates", "Write the coordinates of a point as text"};
inline constexpr Label PointsIn3d{1411, "3D Point", "Point in 3D", "Enter the point in 3D"};
// This label and the next three are picked by position for choices 1 to 4, so the list in
// CoordinateLabelState has to keep the order x, y, z, all.
inline constexpr Label LabelX{1406, "Write X", "Write X", "Write the x coordinate of the point"};
inline constexpr Label LabelY{1407, "Write Y", "Write Y", "Write the y coordinate of the point"};
inline constexpr Label LabelZ{1408, "Write Z", "Write Z", "Write the z coordinate of the point"};
inline constexpr Label LabelXyz{1409, "XYZ", "Write All Three", "Write all three coordinates of the point"};
// Joins the menu once a point has been clicked, together with the four writing keys.
inline constexpr Label CoordinatePrefix{1410, "Prefix", "Name Prefix", "Put the name of each coordinate before it"};

inline constexpr Label AngleSetting{541, "Angle", "Set Angle", "Make the cursor follow an angle of the drawing"};
inline constexpr Label Bisector{534, "Bisector", "Bisector", "Follow the bisector of two lines"};
inline constexpr Label AngleDivisionsKey{204, "Division", "Divisions", "Enter into how many parts a turn is divided"};
inline constexpr Label AngleOff{1412, "Off", "Angle Off", "Stop following the angle"};
inline constexpr Label AngleFromTwoPoints{1272, "2 Points", "By Two Points", "Take the angle from two points"};

}  // namespace zk::lbl
