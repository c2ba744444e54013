// The texts of the menus for the grids and the object snaps.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ChooseGridSetting{577, "Choose a setting of this layer's grids."};
inline constexpr Msg GridSnapOn{140, "The cursor snaps to the grid."};
inline constexpr Msg GridSnapOff{141, "The cursor moves freely."};
inline constexpr Msg ChooseGridToSpace{1391, "Choose the grid whose spacing you want to set."};
// AskGridToSpace joins these three in the order snap, dots, crosses. The three spaces that open
// the later two are the only gap between the grids, so the order there and the spaces here belong
// together.
inline constexpr Msg SnapSpacingIs{1393, "Snap: "};         // then the spacing; the grids that follow on the same line
inline constexpr Msg DotSpacingIs{1394, "   Dots: "};       // after the snap spacing, then its own
inline constexpr Msg CrossSpacingIs{1395, "   Crosses: "};  // after the dot spacing, then its own
// Subjects of the sentence that AskSpacing builds, as in "The grid of dots has an X spacing of ...
// and a Y spacing of ...". They carry no space at the end, because the next piece begins with one.
inline constexpr Msg OfSnapGrid{256, "The snap grid"};
inline constexpr Msg OfDotGrid{257, "The grid of dots"};
inline constexpr Msg OfCrossGrid{787, "The grid of crosses"};
// The spaces at both ends of this text and the next are part of the sentence, since the code adds
// none. It adds only the closing full stop.
inline constexpr Msg HasXSpacing{258, " has an X spacing of "};  // after the grid's name, then the distance
inline constexpr Msg HasYSpacing{259, " and a Y spacing of "};   // after the X spacing, then the distance
// This prompt and the next two each belong to one GridItem, which picks the right one without a
// test.
inline constexpr Msg ChooseSnapSpacing{575, "Choose the spacing of the snap grid."};
inline constexpr Msg ChooseDotSpacing{576, "Choose the spacing of the dots."};
inline constexpr Msg ChooseCrossSpacing{786, "Choose the spacing of the crosses."};
inline constexpr Msg GridXSpacingPrompt{270, "X spacing:"};
// Asked after the X spacing, which it offers as its default, so accepting it gives a square grid.
inline constexpr Msg GridYSpacingPrompt{574, "Y spacing:"};
inline constexpr Msg ChooseGridToColour{1392, "Choose the grid whose colour you want to set."};
inline constexpr Msg ChooseGridColour{788, "Choose the colour of the grid."};
// Reached from the colour menu of the crosses.
inline constexpr Msg CrossSizePrompt{789, "Size of the crosses, in pixels:"};
// An answer of 0 brings back the default number of directions.
inline constexpr Msg AngleDivisionsPrompt{271, "Number of directions that ortho snaps to:"};
// Both numbers are written out here and must agree with Most and InsteadOfTooMany in
// SetAngleDivisions. The text appears after the 36 has been stored.
inline constexpr Msg TooManyAngleDivisions{272, "There can be at most 720 directions. There are now 36."};
// The angle is a full turn divided by the number of directions: 36 of them give a step of 10
// degrees, written in the drawing's units.
inline constexpr Msg AngleStepIs{273, "The cursor snaps every "};  // then the angle and a full stop
// The stored angle can differ from the one typed, because whole quarter turns are removed: 100
// degrees comes back as 10.
inline constexpr Msg GridAnglePrompt{260, "Angle of the grid:"};
inline constexpr Msg EnterGridOrigin{253, "Enter the origin of the grid."};
// This and the next text report the switch on the origin menu. The switch itself moves nothing; it
// decides which layers get the next origin entered.
inline constexpr Msg GridOriginOnAllLayers{797, "The new origin goes to all layers."};
inline constexpr Msg GridOriginOnThisLayer{798, "The new origin goes to the current layer only."};

inline constexpr Msg ChooseSnaps{1002, "Choose the points to snap to."};
// Report puts the snap's label in quotation marks before this, as in "Nearest" snapping is on. The
// space at the start separates the two.
inline constexpr Msg SnapModeOn{1311, " snapping is on."};    // after the snap's name
inline constexpr Msg SnapModeOff{1312, " snapping is off."};  // after the snap's name
// Asked when the divisions snap is switched on, not when it is switched off.
inline constexpr Msg SnapDivisionsPrompt{1001, "Number of equal parts to snap to:"};
// Asked from its own key, and also when offset points are switched on while the stored distance is
// practically zero.
inline constexpr Msg SnapOffsetPrompt{4992, "Distance of the offset points:"};
inline constexpr Msg SnapOffsetOn{4993, "Offset points are offered beside ends, middles and crossings."};
inline constexpr Msg SnapOffsetOff{4994, "No offset points are offered."};
// These two report the hatch switch for associative patterns. The texts about hatch lines further
// down belong to a separate switch for hatch lines that are entities.
inline constexpr Msg SnapToHatchOn{5011, "Snaps find the patterns of associative hatches."};
inline constexpr Msg SnapToHatchOff{5012, "Snaps ignore the patterns of associative hatches."};
inline constexpr Msg SnapOnAllLayers{1511, "Snaps search all layers that are on."};
inline constexpr Msg SnapOnCurrentLayer{1512, "Snaps search the current layer only."};
inline constexpr Msg SnapToHatchLinesOn{204, "Snaps find hatch lines."};
inline constexpr Msg SnapToHatchLinesOff{205, "Snaps ignore hatch lines."};
// Reports the switch on the fast page: this text when it is on, the next when it is off.
inline constexpr Msg SnapToInsertionOnly{1536, "Symbols offer only their insertion points."};
inline constexpr Msg SnapInsideSymbols{1537, "Symbols offer the points of all their entities."};

}  // namespace zk::msg

namespace zk::lbl {

// Not to be confused with SnapGrid below: this one switches the snapping on and off, while
// SnapGrid names the grid whose spacing is to be set.
inline constexpr Label GridSnap{112, "SnapGrid", "Snap to Grid", "Let the cursor snap to the grid"};
inline constexpr Label ShowDots{110, "ShowDots", "Show Dots", "Show the grid of dots"};
inline constexpr Label ShowCrosses{332, "ShowCrss", "Show Crosses", "Show the grid of crosses"};
inline constexpr Label GridSpacing{561, "Spacing", "Spacing", "Set the spacing of a grid"};
inline constexpr Label GridColours{335, "Colours", "Grid Colours", "Choose the colour of a grid"};
// The short and long texts speak of an angle, but the value that is asked for and stored is a
// number of directions.
inline constexpr Label AngleDivisions{203, "SnapAng", "Snap Angle", "Set the number of directions that ortho snaps to"};
inline constexpr Label GridAngle{106, "Angle", "Grid Angle", "Turn the grids"};
inline constexpr Label GridOrigin{108, "Origin", "Grid Origin", "Move the origin of the grids"};
// Works the first element of spareSwitches; the label after it works the second.
inline constexpr Label FirstSpareGridSwitch{1420, "Spare 1", "Spare 1",
                                            "Switch a spare setting that is saved but has no effect"};
inline constexpr Label SecondSpareGridSwitch{1421, "Spare 2", "Spare 2",
                                             "Switch a spare setting that is saved but has no effect"};
// This label and the next two name the grids in the menus that choose one, and then serve as the
// title of that grid's spacing menu.
inline constexpr Label SnapGrid{116, "Snap", "Snap Grid", "Choose the grid that the cursor snaps to"};
inline constexpr Label DotGrid{115, "Dots", "Dots", "Choose the grid of dots"};
inline constexpr Label CrossGrid{334, "Crosses", "Crosses", "Choose the grid of crosses"};
inline constexpr Label CustomSpacing{1990, "Custom", "Custom", "Type a spacing that is not listed"};
// Offered in the colour menu only while the crosses are being coloured, since the dots have no
// size setting.
inline constexpr Label CrossSize{336, "Size", "Cross Size", "Set the size of the crosses"};
inline constexpr Label OriginOnAllLayers{1404, "AllLyrs", "All Layers", "Give the new origin to every layer"};

// This label and the nine after it are the rows of the Modes table in the object snap menu. That
// table, not the order here, decides their keys.
inline constexpr Label SnapNearest{421, "Nearest", "Nearest", "Snap to the nearest point of an entity"};
inline constexpr Label SnapEndPoint{422, "EndPoint", "End Point", "Snap to ends and corners"};
inline constexpr Label SnapMidPoint{423, "MidPoint", "Mid Point", "Snap to the middles of lines and arcs"};
inline constexpr Label SnapDivisions{432, "Divide", "Divisions", "Snap to points that divide an entity equally"};
inline constexpr Label SnapCentre{424, "Centre", "Centre", "Snap to the centres of arcs, circles and ellipses"};
inline constexpr Label SnapQuadrant{425, "Quadrant", "Quadrant", "Snap to the top, bottom and sides of circles"};
inline constexpr Label SnapIntersection{426, "Intersct", "Intersection", "Snap to where entities cross"};
inline constexpr Label SnapPerpendicular{427, "Perpend", "Perpendicular", "Snap at a right angle from the last point"};
inline constexpr Label SnapTangent{428, "Tangent", "Tangent", "Snap along a tangent from the last point"};
inline constexpr Label SnapExtension{1112, "Extend", "Extension", "Also snap beyond the ends of lines"};
// Switches the offset points on and off. SnapOffset below sets their distance.
inline constexpr Label SnapOffsetPoints{1367, "Offset", "Offset Points", "Snap at a distance from other snap points"};
// Also switches off quick snapping and the offset points, but leaves the settings for layers,
// hatches and the screen as they are.
inline constexpr Label SnapNone{430, "None", "None", "Switch all snap points off"};
inline constexpr Label SnapToHatch{1389, "Hatch", "Hatch Patterns", "Snap to the patterns of associative hatches"};
inline constexpr Label SnapOffset{1368, "OffsDist", "Offset Distance", "Set the distance of the offset points"};
// Opens a second page, which holds the fast symbol, fast 3D and quick switches.
inline constexpr Label FastSnaps{1366, "Fast", "Fast Snapping", "Make snapping faster in large drawings"};
inline constexpr Label SnapAllLayers{-222, "LyrSnap", "Layer Snap", "Snap on every layer that is on"};
inline constexpr Label SnapToHatchLines{77, "HtchLine", "Hatch Lines", "Snap to hatch lines that are entities"};
inline constexpr Label SnapInsideView{601, "OnScreen", "On Screen", "Snap only to points that are on the screen"};
inline constexpr Label SnapInsertionOnly{630, "FastSym", "Fast Symbols", "Snap only to a symbol's insertion point"};
inline constexpr Label SnapControlPoints{631, "Fast3D", "Fast 3D", "Snap to the control points of curves and meshes"};
// Shown on the fast page, yet it is toggled and reported in the same way as the ten snap modes.
inline constexpr Label SnapQuick{429, "Quick", "Quick", "Take the first point that is found"};

}  // namespace zk::lbl
