// The texts of the measures: distances, lengths, radii and angles read off the drawing.
#pragma once

#include "base/message.h"
#include "kernel/model/measures/messages.h"  // area, perimeter and volume
#include "symbols/reports/messages.h"        // placing a result as text

namespace zk::msg {

// A text is its number and then its English wording, and the take-off turns one into a string with
// GetMsg and joins the pieces with plain +. Nothing adds blanks or stops on the way, so the blanks
// at the ends of the pieces below are part of the layout. As inline constexpr, each is one object
// for all the sources that include this header, with no definition elsewhere.
inline constexpr Msg ChooseMeasure{1295, "Choose what to measure."};
inline constexpr Msg MeasuredValue{1296, "Measured: "};              // then the value
// The two outer pieces carry the blanks and the middle one has none: "Click the " + "arc or
// circle" + " to measure." gives "Click the arc or circle to measure."
inline constexpr Msg ClickToMeasure{1297, "Click the "};             // then what to click, and then MeasureEnd
inline constexpr Msg MeasureEnd{1298, " to measure."};               // ends the prompt after what is measured
// Stands in mid-sentence after "Click the ", so it has no capital, article or full stop.
inline constexpr Msg LineToMeasure{1299, "line, polyline or wall"};  // between ClickToMeasure and MeasureEnd
inline constexpr Msg ArcToMeasure{1300, "arc or circle"};            // between ClickToMeasure and MeasureEnd
// Says both what was wrong and what to click next, so it can stand in for the prompt.
inline constexpr Msg NotAnArc{1301, "That is not an arc. Click an arc."};
inline constexpr Msg NotACircle{1302, "That is not a circle. Click a circle."};
inline constexpr Msg MeasureFromPoint{1303, "Click the point to measure from."};
inline constexpr Msg MeasureToPoint{1304, "Click the point to measure to."};
inline constexpr Msg FirstAngleLine{1351, "Click the first line of the angle."};
inline constexpr Msg SecondAngleLine{1352, "Click the second line of the angle."};
// The two leading blanks set this off from whatever is already on the line.
inline constexpr Msg DirectionValue{1104, "  Direction: "};  // then the angle
// This and the next two bring their own three leading blanks, so the line needs no separators: dx
// 3 and dy 4 read "Distance: 5   X: 3   Y: 4   Angle: " and then the angle.
inline constexpr Msg DistanceDx{5238, "   X: "};             // after the distance, then dx
inline constexpr Msg DistanceDy{5239, "   Y: "};             // after dx, then dy
inline constexpr Msg DistanceAngle{5240, "   Angle: "};      // after dy, then the angle
inline constexpr Msg DistanceIs{5241, "Distance: "};         // then the distance
// ShowTotalsFilter adds the semicolon after the value, so neither this nor TakeOffCurrentLayer
// ends in one: "Layers: current;".
inline constexpr Msg TakeOffLayers{5413, "Layers: "};        // then which, as the mask summary goes on
inline constexpr Msg TakeOffCurrentLayer{27, "current"};     // after TakeOffLayers, in place of the mask
// Shown when the sum counted no entity at all, which is not the same as a total of zero: an entity
// of no length that passes still counts.
inline constexpr Msg NothingToTotal{31, "Nothing passed the filter, so there is nothing to add up."};
inline constexpr Msg ChooseTakeOff{32, "Choose the filters, then add up the lengths and areas."};
inline constexpr Msg AddingUp{33, "Adding up the lengths and areas..."};
// Unlike the distance texts, TotalArea has no leading blanks, and ShowTotals puts three between
// the two: "Total length: 12   Area: 36".
inline constexpr Msg TotalLength{1214, "Total length: "};  // then the length, and TotalArea on the same line
inline constexpr Msg TotalArea{1215, "Area: "};            // after the length, then the area
// When both totals are placed, this prompt comes first and ClickForTotalArea follows for a second
// click.
inline constexpr Msg ClickForTotalLength{1216, "Click where the total length goes."};
inline constexpr Msg ClickForTotalArea{1217, "Click where the total area goes."};
inline constexpr Msg ChooseTotalToPlace{794, "Choose which total to place as text."};

// The areas command
inline constexpr Msg TheAreaOutline{5994, "the outline to measure."};  // "Click the first point of ..."
inline constexpr Msg ClickAreaOutline{383, "Click a closed polyline or a circle to measure."};
// Gives the reason for the refusal and then repeats the request, as the two wrong-kind texts above
// do.
inline constexpr Msg OutlineNotClosed{4580, "That polyline is open, so it has no area. Click a closed polyline."};
inline constexpr Msg NoOutlineThere{23251, "There is no polyline or circle there. Click closer to one."};
// The texts of a switch tell the state that now holds, not the key that was pressed, so each state
// needs its own.
inline constexpr Msg AcresOn{1439, "Areas are shown in acres."};
inline constexpr Msg AcresOff{1440, "Areas are shown in square units."};
inline constexpr Msg MarkVerticesOn{1520, "Each corner of a drawn outline gets a point marker."};
inline constexpr Msg MarkVerticesOff{1521, "Drawn outlines leave no point markers."};
inline constexpr Msg ChooseCentroid{1522, "Choose whether to show the centroid of the summed area or mark it."};
// These four end without a blank because both endings begin with one. Any of the four takes either
// ending: "Areas of further outlines are now" + " subtracted from the sum."
inline constexpr Msg PerimeterSumSet{1596, "Perimeters of further outlines are now"};            // then AddedToSum or
inline constexpr Msg PerimeterSumCleared{1597, "Perimeters of further outlines are no longer"};  // SubtractedFromSum
inline constexpr Msg AreaSumSet{1598, "Areas of further outlines are now"};                      // the same
inline constexpr Msg AreaSumCleared{1599, "Areas of further outlines are no longer"};
inline constexpr Msg AddedToSum{5995, " added to the sum."};  // after one of the four above
inline constexpr Msg SubtractedFromSum{1601, " subtracted from the sum."};

// The units of areas, which the surface area tool shares
inline constexpr Msg ChooseAreaUnits{1781, "Choose the units in which areas are written, or press Exit."};
// Left open, with a blank at the end, for the number that follows; AreaDecimalsFree is a whole
// sentence and takes nothing after it.
inline constexpr Msg AreaDecimalsAre{4313, "Areas are written with "};
inline constexpr Msg AreaDecimalsFree{4314, "Areas are written with the decimals that they need."};
// The range is spelled out in the wording, so the text must change along with the limits that the
// prompt accepts.
inline constexpr Msg EnterAreaDecimals{1615, "Enter the number of decimals for areas, from 0 to 12: "};

}  // namespace zk::msg

namespace zk::lbl {

// A label holds its number, the short caption, the long caption and the hint. No short caption
// here is longer than eight characters, nor any long one longer than sixteen, so longer words are
// cut, as in "Circumf" and "Subtract Perims".
inline constexpr Label MeasureFrom{449, "Ref Pnt", "Reference Point", "Choose the point to measure from"};
inline constexpr Label SnapPoints{450, "SnapPnts", "Snap Points", "Place markers that the cursor can snap to"};
inline constexpr Label Measures{606, "Measures", "Measures", "Measure lengths, angles and areas"};
inline constexpr Label MeasureLength{442, "Length", "Length", "Measure a line, polyline or wall"};
// Shares its captions with PlaceDistance but not its number or hint: this one measures, the other
// puts the result in the drawing as text.
inline constexpr Label MeasureDistance{11, "Distance", "Distance", "Measure the distance between two points"};
inline constexpr Label MeasureDiameter{1152, "Diameter", "Diameter", "Measure the diameter of an arc or circle"};
inline constexpr Label MeasureRadius{1151, "Radius", "Radius", "Measure the radius of an arc or circle"};
inline constexpr Label MeasureChord{1153, "Chord", "Chord", "Measure the straight line across an arc"};
inline constexpr Label MeasureArcLength{1154, "Arc Len", "Arc Length", "Measure the length along an arc"};
inline constexpr Label MeasureCircumference{19, "Circumf", "Circumference", "Measure the length round a circle"};
inline constexpr Label MeasureAngle{611, "Angle", "Angle", "Measure the angle between two lines"};
inline constexpr Label MeasureOuterAngle{612, "Outside", "Outside Angle",
                                         "Measure the angle between two lines the other way round"};
inline constexpr Label MeasureDirection{659, "Directn", "Direction", "Measure the direction of a line or wall"};
inline constexpr Label Areas{68, "Area", "Area", "Measure an area and the length round it"};
inline constexpr Label TakeOff{558, "Take-Off", "Take-Off", "Add up the lengths and areas of entities"};
// The hint says "Switch whether", as those of the other on-and-off keys do, so that it reads right
// in either state.
inline constexpr Label Measure3d{-171, "3D", "Distance in 3D", "Switch whether the distance is taken in space"};
inline constexpr Label PlaceDistance{1442, "Distance", "Distance", "Place the distance as text"};
inline constexpr Label PlaceDx{1443, "X", "Distance in X", "Place the distance along x as text"};
inline constexpr Label PlaceDy{1444, "Y", "Distance in Y", "Place the distance along y as text"};
inline constexpr Label PlaceAngle{1445, "Angle", "Angle", "Place the direction as text"};
// In the take-off, switching this or either of the next two on asks for the value to filter by;
// switching it off lets every value pass again.
inline constexpr Label FilterColour{1224, "Colour", "Colour Filter", "Add up only the entities of one colour"};
inline constexpr Label FilterLineType{1225, "LineType", "Line Type Filter",
                                      "Add up only the entities of one line type"};
inline constexpr Label FilterWeight{1226, "Weight", "Weight Filter", "Add up only the entities of one weight"};
// Has no value to ask for, so it takes effect at once; while it is off, the take-off keeps to the
// current layer.
inline constexpr Label FilterAllLayers{1227, "All Lyrs", "All Layers", "Add up on every layer, not only the current"};
inline constexpr Label PlaceTotalLength{339, "Length", "Length", "Place the total length or perimeter as text"};
inline constexpr Label PlaceTotalArea{584, "Area", "Area", "Place the total area as text"};
// The take-off carries this out as two placements, the length first and then the area, each with
// its own click.
inline constexpr Label PlaceBothTotals{161, "Both", "Both", "Place the area and the length as text"};

// The areas command
inline constexpr Label AreaCentroid{624, "Centroid", "Centroid", "Show or mark the centroid of the summed area"};
inline constexpr Label AddPerimeters{643, "+Perim", "Add Perimeters", "Add the perimeters of further outlines"};
inline constexpr Label SubtractPerimeters{644, "-Perim", "Subtract Perims",
                                          "Subtract the perimeters of further outlines"};
inline constexpr Label AddAreas{645, "+Area", "Add Areas", "Add the areas of further outlines"};
inline constexpr Label SubtractAreas{646, "-Area", "Subtract Areas", "Subtract the areas of further outlines"};
inline constexpr Label ClickOutline{507, "Entity", "Click an Entity",
                                    "Measure closed polylines and circles that are drawn"};
inline constexpr Label AreaInAcres{567, "Acres", "Acres", "Switch whether areas are shown in acres"};
inline constexpr Label MarkVertices{625, "Mark Pts", "Mark Corners",
                                    "Switch whether drawn outlines leave point markers"};
inline constexpr Label PlaceVolumeSum{590, "Volume", "Volume", "Place the summed volume as text"};
// Switches a mark of the cursor on and off, whereas MarkCentroid places a point marker.
inline constexpr Label ShowCentroid{626, "Show", "Show Centroid", "Show or hide the cursor's mark at the centroid"};
inline constexpr Label MarkCentroid{627, "Mark", "Mark Centroid", "Place a point marker at the centroid"};

// The units of areas
inline constexpr Label AreaDecimalPlaces{992, "Decimals", "Area Decimals", "Set the number of decimals of areas"};

}  // namespace zk::lbl
