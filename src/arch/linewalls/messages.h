/*
 * Holds the wording that the commands for walls of lines show, with the window and shared opening
 * texts first and the door texts after them. The constants in msg are reports, errors and prompts;
 * those in lbl name the keys of menus. A setting that switches has an on and an off text, shown
 * after the change, so the text tells the new state. Some reports are only the start or middle of
 * a sentence, and the code that shows them joins a value on without adding blanks.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg WallLayerLocked{9511, "The layer of the wall is locked. Nothing was cut."};
// Fits the doubtful mark of PlanWallCut, which is set when the first point lies more than
// DoubtWidths wall widths from either face.
inline constexpr Msg CutFarFromWall{9510, "That point lies well away from the wall. Cut the opening all the same?"};

}  // namespace zk::msg

// The windows and door swings that are drawn into walls of lines.
namespace zk::msg {

// Shown when the F4 key is pressed while wall cutting is on; the setting then stays on.
inline constexpr Msg StaysInWall{1231, "While walls are cut, openings are always placed into a wall."};
inline constexpr Msg WindowInWallOn{1147, "New windows are placed into the wall that is clicked."};
// In this state the window command cuts nothing and builds the faces from the clicked points and
// the wall width setting.
inline constexpr Msg WindowInWallOff{1148, "New windows are drawn about the clicked line, as thick as the wall width."};
// The window command passes the jamb width on as the widening of the cut; with a width of 0 it
// asks for none.
inline constexpr Msg JambsOn{9512, "Openings now get jambs, and their cut is widened by the jamb width."};
inline constexpr Msg JambsOff{486, "Openings now get no jambs."};
// The F8 key that shows this pair is in the menu only while jambs are on.
inline constexpr Msg WindowJambsInsideOn{2582, "The jambs of new windows now stand inside the opening."};
inline constexpr Msg WindowJambsInsideOff{2583, "The jambs of new windows now stand outside the opening."};
// Asked with Sign::Dropped, as are the two sill distances and the glass spacing below.
inline constexpr Msg EnterJambWidth{487, "Enter the width of the jambs: "};
inline constexpr Msg FrameFullDepthOn{2600, "Frames are now as deep as the wall."};
inline constexpr Msg FrameFullDepthOff{2601, "Frames now have a depth of their own: "};  // then the depth of frames
// Belongs to a key that is left out while frames are as deep as the wall.
inline constexpr Msg EnterFrameDepth{2581, "Enter the depth of the frame: "};
// PlanWallCut takes the face closer to the side point as the near one, so near and far follow the
// user's click and not the order of the wall's lines.
inline constexpr Msg EnterNearSill{498, "Enter how far the sill stands out from the near face: "};
inline constexpr Msg EnterFarSill{499, "Enter how far the sill stands out from the far face: "};
inline constexpr Msg EnterGlassSpacing{500, "Enter the distance between the two panes, or 0 for one: "};
// Sill and head both count from the base, not from each other: a sill at 900 and a head at 2100
// leave an opening 1200 high.
inline constexpr Msg EnterSillHeight{665, "Enter the height of the sill above the base: "};
inline constexpr Msg EnterHeadHeight{666, "Enter the height of the head above the base: "};
// Four parts are joined with nothing between them, so the blanks at the ends of these texts count:
// heights that print as 900 and 2100 give "Windows: sill at 900, head at 2100".
inline constexpr Msg WindowSillIs{1308, "Windows: sill at "};  // then the sill height, WindowHeadIs and the head height
inline constexpr Msg WindowHeadIs{1309, ", head at "};         // between the sill and head heights

}  // namespace zk::msg

namespace zk::lbl {

// After the number come a short name, a full name and a line of help. The short names in this file
// have at most eight characters, the length of JambWdth and FullDpth.
inline constexpr Label OpeningByJambs{1131, "ByJambs", "By Jambs",
                                      "Place the opening by both jambs, not by its middle"};
inline constexpr Label OpeningMarker{9513, "Marker", "Centre Marker", "Put a marker at the middle of each opening"};
// Turning this on turns In Wall on as well, because a cut needs a wall to be made in.
inline constexpr Label CutWallLines{207, "CutWall", "Cut Wall", "Cut the lines of the wall at the opening"};
// While this is off, the two keys for the wall's layer are left out of the menu.
inline constexpr Label InWall{545, "InWall", "In Wall", "Place the opening into a wall that is clicked"};
// While this is off, the keys for jambs inside, jamb width, full depth and frame depth are not
// offered.
inline constexpr Label Jambs{206, "Jambs", "Jambs", "Draw jambs and widen the cut by their width"};
inline constexpr Label JambsInside{966, "Inside", "Jambs Inside", "Stand the jambs inside the opening"};
inline constexpr Label JambWidth{205, "JambWdth", "Jamb Width", "Set the width of the jambs"};
inline constexpr Label FrameFullDepth{981, "FullDpth", "Full Depth", "Make the frame as deep as the wall"};
inline constexpr Label FrameDepth{967, "Depth", "Frame Depth", "Set the depth of the frame"};
inline constexpr Label NearSill{208, "NearSill", "Near Sill", "Set how far the sill stands out from the near face"};
inline constexpr Label FarSill{209, "FarSill", "Far Sill", "Set how far the sill stands out from the far face"};
inline constexpr Label GlassSpacing{210, "Glass", "Glass Spacing", "Set the distance between the panes"};
// Needs its lbl prefix: the plain SillHeight in the window code is a different value, the one by
// which sill lines reach down.
inline constexpr Label SillHeight{357, "SillHt", "Sill Height", "Set the height of the sill above the base"};
inline constexpr Label HeadHeight{358, "HeadHt", "Head Height", "Set the height of the head above the base"};

}  // namespace zk::lbl

namespace zk::msg {

// This pair and the jamb pair after it have the same shape as those for windows, and fit the same
// members of LineOpeningWords.
inline constexpr Msg DoorInWallOn{1145, "New doors are placed into the wall that is clicked."};
inline constexpr Msg DoorInWallOff{1146, "New doors are drawn on the clicked line, as one face of a wall."};
inline constexpr Msg DoorJambsInsideOn{2579, "The jambs of new doors now stand inside the opening."};
inline constexpr Msg DoorJambsInsideOff{2580, "The jambs of new doors now stand outside the opening."};
inline constexpr Msg EnterSwingAngle{490, "Enter how far the door opens, as an angle: "};
// The thickness also shapes a pocket: PlanWallCut takes it and a clearance off the wall's depth
// and shares the rest between the two sides.
inline constexpr Msg EnterLeafThickness{491, "Enter the thickness of the door leaf, or 0 for a single line: "};
inline constexpr Msg EnterDoorHeight{664, "Enter the height of the door above the base: "};
inline constexpr Msg DoorHeightIs{1310, "Doors are this high: "};  // then the height
inline constexpr Msg ChooseDoorType{2572, "Choose the kind of door."};
// There is one report for each of the six kinds that have a key label further down, in the same
// order; a new kind needs both.
inline constexpr Msg DoorTypeSingle{2562, "Doors are now single swing doors."};
inline constexpr Msg DoorTypeDouble{2563, "Doors are now double swing doors."};
inline constexpr Msg DoorTypeBifold{2564, "Doors are now bi-fold doors."};
inline constexpr Msg DoorTypeSliding{2565, "Doors are now sliding doors."};
inline constexpr Msg DoorTypePocket{2566, "Doors are now pocket doors."};
inline constexpr Msg DoorTypeOverhead{2567, "Doors are now overhead doors."};
inline constexpr Msg ChooseSwingMark{2574, "Choose how the swing of a door is shown."};
// These three go with the labels NoSwingMark, LineSwingMark and ArcSwingMark.
inline constexpr Msg SwingMarkNone{2576, "The swing of doors is not shown."};
inline constexpr Msg SwingMarkLine{2577, "The swing of doors is shown by a straight line."};
inline constexpr Msg SwingMarkArc{2578, "The swing of doors is shown by an arc."};
inline constexpr Msg SwingInCurrentColourOn{2605, "Swings are drawn in the current colour."};
// Then the sentence that names the colour.
inline constexpr Msg SwingInCurrentColourOff{2606, "Swings are drawn in the colour "};
inline constexpr Msg EnterSwingColour{2575, "Choose the colour of the swing."};
inline constexpr Msg DoorFirstByCentre{495, "Click the middle of the door."};
inline constexpr Msg DoorFirstHinge{494, "Click the jamb on the hinge side of the door."};
// PlanWallCut puts the pocket at point 1's end of the opening, so the first click decides into
// which side the door slides.
inline constexpr Msg DoorFirstPocket{2602, "Click the jamb on the side of the pocket."};
inline constexpr Msg DoorFirstJamb{920, "Click one jamb of the door."};
inline constexpr Msg DoorSecondJamb{9514, "Click the other jamb of the door."};
inline constexpr Msg DoorSecondLatch{496, "Click the jamb on the latch side of the door."};
inline constexpr Msg DoorSwingSide{497, "Click on the side to which the door opens."};
inline constexpr Msg DoorFace{9515, "Click near the face of the wall where the door's mark belongs."};

}  // namespace zk::msg

namespace zk::lbl {

// Shares its short and full names with OpeningByJambs, but has its own number and speaks of the
// door in its help.
inline constexpr Label DoorByJambs{223, "ByJambs", "By Jambs", "Place the door by both jambs, not by its middle"};
inline constexpr Label DoorType{965, "Type", "Door Type", "Choose the kind of door"};
inline constexpr Label SwingAngle{60, "Angle", "Swing Angle", "Set how far the door opens"};
inline constexpr Label LeafThickness{61, "Leaf", "Leaf Thickness", "Set the thickness of the door leaf"};
inline constexpr Label DoorHeight{356, "Height", "Door Height", "Set the height of the door"};
inline constexpr Label SwingMarkMenu{973, "Swing", "Swing Mark", "Choose how the swing is shown"};
inline constexpr Label SingleSwing{387, "Single", "Single Swing", "Draw doors of one leaf on hinges"};
inline constexpr Label DoubleSwing{388, "Double", "Double Swing", "Draw doors of two leaves on hinges"};
inline constexpr Label BiFold{389, "BiFold", "Bi-fold", "Draw doors of panels that fold"};
inline constexpr Label Sliding{390, "Sliding", "Sliding", "Draw doors of two panels that slide past each other"};
inline constexpr Label Pocket{971, "Pocket", "Pocket", "Draw doors that slide into the wall"};
inline constexpr Label Overhead{972, "Overhead", "Overhead", "Draw doors that lift up and over"};
inline constexpr Label NoSwingMark{974, "None", "No Swing", "Show no swing"};
inline constexpr Label LineSwingMark{975, "Line", "Line", "Show the swing by a straight line"};
inline constexpr Label ArcSwingMark{976, "Arc", "Arc", "Show the swing by an arc"};
inline constexpr Label SwingInCurrentColour{982, "CurColr", "Current Colour", "Draw the swing in the current colour"};
inline constexpr Label SwingColour{968, "Colour", "Swing Colour", "Choose the colour of the swing"};

}  // namespace zk::lbl
