// The texts of the contour tool and of the ruled surfaces.
#pragma once

#include "base/message.h"
#include "model3d/common/messages.h"

namespace zk::msg {
// Each message pairs a number with its English text, and no two messages here share a number. The
// gaps and the order of the numbers carry no rule that the code relies on.
inline constexpr Msg MakingContours{-974, "Making the contour lines."};
inline constexpr Msg EnterContourBase{-995, "Enter the height of one contour level: "};
inline constexpr Msg EnterContourIncrement{-996, "Enter the height between contour levels: "};
// Stands in for the prompt after a refused value, so it names the limit and asks again in one
// line. The 0.5 is plain wording, so a change of the limit has to be made here as well.
inline constexpr Msg IncrementTooSmall{-997, "The height between levels must be at least 0.5. Enter it again: "};
inline constexpr Msg SelectTerrain{-998, "make contour lines of"};  // ends "Select the entity to ..."
inline constexpr Msg ChooseBandColour{-999, "Choose the band whose colour is to change, or a setting."};
inline constexpr Msg EnterBandSize{-1001, "Enter the height of one colour band (at least 0.5): "};
// The range is part of the text too, and has to agree with whatever checks the typed count.
inline constexpr Msg EnterBandCount{-1002, "Enter the number of band colours, from 2 to 16: "};
// Followed by the band's number.
inline constexpr Msg BandColourHint{-1003, "Change the colour of band "};
inline constexpr Msg EnterBandColour{-1004, "Choose the colour of the band:"};
// The report "Contour base: 0'-0"   Height between levels: 1'-0"".
inline constexpr Msg ContourBaseIs{-1007, "Contour base: "};
// The three leading spaces part it from the base height printed just before it, since the report
// is a single line put together from two texts and two values.
inline constexpr Msg ContourIncrementIs{-1008, "   Height between levels: "};
// Followed by the band size.
inline constexpr Msg BandSizeHint{-1010, "Set the height of a band, now "};
inline constexpr Msg FromPolygonsHint{-1013, "Make contours of the selected triangles"};
inline constexpr Msg FromPointsHint{-1014, "Make contours through the selected markers"};
inline constexpr Msg EnterHiliteColour{-1018, "Choose the colour of the highlighted contours:"};
inline constexpr Msg HiliteIntervalTooSmall{-1019, "The highlight interval must be at least 0.5. Enter it again: "};
inline constexpr Msg EnterHiliteInterval{-1020, "Enter the height between highlighted contours: "};
// Followed by the colour's name.
inline constexpr Msg HiliteColourHint{-1021, "Set the colour of highlighted contours, now "};
inline constexpr Msg ChooseLabelSetting{-1022, "Choose how the height labels look and where they go."};
// Zero is taken to mean "no colour of its own", so it cannot also serve as a label colour.
inline constexpr Msg EnterLabelColour{-1025, "Choose the colour of the labels (0 takes the contour's):"};
// Marked as data because it is a file name, not a sentence to show. Changing the text changes
// which file is meant.
inline constexpr Msg TerrainSettingsFile{-1235, "Terrain.ini", Msg::Data};
}  // namespace zk::msg

namespace zk::lbl {
// A label holds a number, a short caption, a fuller name and a hint. The short captions in this
// file stay within eight characters, hence forms such as "BandClrs" and "BtmEnd".
inline constexpr Label Contours{-395, "Contours", "Contour Lines", "Make contour lines of a terrain"};
inline constexpr Label ContourBase{-396, "Base", "Contour Base", "Set the height of one contour level"};
inline constexpr Label ContourIncrement{-397, "Step", "Level Step", "Set the height between contour levels"};
inline constexpr Label HiliteContours{-408, "Hilite", "Highlight", "Highlight every contour on an interval"};
inline constexpr Label ColourBands{-399, "Bands", "Colour Bands", "Colour contours by bands of height"};
inline constexpr Label HiliteInterval{-409, "Interval", "Hilite Interval",
                                      "Set the height between highlighted contours"};
inline constexpr Label HiliteColour{-410, "HiColour", "Hilite Colour", "Set the colour of highlighted contours"};
inline constexpr Label BandSize{-401, "BandSize", "Band Size", "Set the height of one colour band"};
inline constexpr Label BandColours{-402, "BandClrs", "Band Colours", "Choose the colours of the bands"};
inline constexpr Label BandCount{-403, "Count", "Band Count", "Set how many band colours are used"};
inline constexpr Label LabelContours{-411, "Labels", "Height Labels", "Write each contour's height beside it"};
inline constexpr Label LabelSettings{-412, "LabelSet", "Label Settings", "Choose how the height labels look"};
inline constexpr Label FromPolygons{-405, "Polygons", "From Polygons", "Make contours of triangles"};
inline constexpr Label FromPoints{-406, "Points", "From Points", "Make contours through markers"};
inline constexpr Label FixedLabelAngle{-414, "FixAngle", "Fixed Angle", "Give every label the same angle"};
// The four "End" labels choose between the two ends of a contour, while the four after them
// consider its whole run. If the ends lie at 0 and 2 and the middle rises to 9, this one means the
// end at 2 and LabelAtTop the point at 9.
inline constexpr Label LabelAtTopEnd{-415, "TopEnd", "At Top End", "Label the end that lies highest"};
inline constexpr Label LabelAtBottomEnd{-416, "BtmEnd", "At Bottom End", "Label the end that lies lowest"};
inline constexpr Label LabelAtLeftEnd{-417, "LeftEnd", "At Left End", "Label the end that lies furthest left"};
inline constexpr Label LabelAtRightEnd{-418, "RightEnd", "At Right End", "Label the end that lies furthest right"};
inline constexpr Label LabelAtTop{-419, "Top", "At Top", "Label the highest point of each contour"};
inline constexpr Label LabelAtBottom{-420, "Bottom", "At Bottom", "Label the lowest point of each contour"};
inline constexpr Label LabelAtLeft{-421, "Left", "At Left", "Label the leftmost point of each contour"};
inline constexpr Label LabelAtRight{-422, "Right", "At Right", "Label the rightmost point of each contour"};
}  // namespace zk::lbl

// The ruled surfaces.
namespace zk::msg {
// The minimum repeats SmallestDivisionSize of the ruled surface command, which asks again below
// it. Change both together.
inline constexpr Msg EnterDivisionSize{-988, "Enter the distance between the points of a rail (at least 1): "};
inline constexpr Msg ClickFirstRail{-1005, "Click the first rail: a 3D curve or a polyline."};
// Shown when the first rail is a 3D curve, because the second rail must then be a curve as well.
inline constexpr Msg ClickSecondCurve{-1006, "Click the second rail, a 3D curve, or choose a point instead."};
// Shown while the triangles are shared evenly: the hint tells what pressing the key will do, not
// what is set now.
inline constexpr Msg TrianglesEvenlyHint{-1016, "Walk by the shorter diagonal instead of sharing the triangles evenly"};
// The opposite case, shown while the shorter diagonal is followed.
inline constexpr Msg TrianglesByDiagonalHint{-1017,
                                             "Share the triangles evenly instead of walking by the shorter diagonal"};
inline constexpr Msg FirstRailNotPolyline{-1097, "The first rail is no polyline, so this does not apply."};
// The counterpart of ClickSecondCurve for a first rail that is a polyline.
inline constexpr Msg ClickSecondPolyline{-1098, "Click the second rail, a polyline, or choose a point instead."};
inline constexpr Msg ClickRailPoint{-1099, "Click the point that the triangles fan out from, or choose its height."};
}  // namespace zk::msg

namespace zk::lbl {
// The ruled surface command takes the caption and number from here, but shows one of the two hints
// above in place of this one.
inline constexpr Label EvenTracking{-407, "Even", "Even Triangles", "Share the triangles evenly along the rails"};
inline constexpr Label DivisionSize{-389, "DivSize", "Division Size", "Set the distance between the points of a rail"};
inline constexpr Label PointRail{-463, "Point", "Point Rail", "Fan the triangles out from a point"};
// In this mode the command uses a prompt for a 3D point and keeps the height that comes with it.
inline constexpr Label TypedHeight{-2606, "3D", "Typed in 3D", "Type the point's height with the point"};
}  // namespace zk::lbl
