// What placing doors and windows says.
#pragma once

#include "base/message.h"

namespace zk::msg {

// By both jambs, the two points are the ends of the opening. By the middle, Span() mirrors the
// second point across the first: a middle at 10 and a jamb at 13 give 7 to 13.
inline constexpr Msg DoorByEdgesOn{492, "A door is now placed by both of its jambs."};
inline constexpr Msg DoorByEdgesOff{493, "A door is now placed by its middle and one jamb."};
inline constexpr Msg WindowByEdgesOn{501, "A window is now placed by both of its jambs."};
inline constexpr Msg WindowByEdgesOff{502, "A window is now placed by its middle and one jamb."};
inline constexpr Msg MarkerOn{807, "The insertion mark of new doors and windows is now shown."};
// A hidden marker takes the background's colour instead of being left out, which is why it can
// still be snapped to. A change of that colour therefore makes FollowInFrame refuse and leave the
// opening to be built again.
inline constexpr Msg MarkerOff{
    808, "The insertion mark of new doors and windows is now hidden; it can still be snapped to."};
inline constexpr Msg CutWallOn{488, "New doors and windows now cut the wall that they stand in."};
// The third point stands in for the wall's thickness, since a free opening has no wall to take its
// depth from. AddPoint also sets `mirrored` when it comes.
inline constexpr Msg CutWallOff{489, "New doors and windows now stand free: click a third point to give their depth."};
// This decides which way the height runs from the base. With a base of 80 and a height of 70, the
// opening fills 80 to 150 by its sill, but 10 to 80 by its head.
inline constexpr Msg DoorBySillOn{-1326, "The points of a door are now at its sill."};
inline constexpr Msg DoorBySillOff{-1327, "The points of a door are now at its head."};
inline constexpr Msg WindowBySillOn{-1400, "The points of a window are now at its sill."};
inline constexpr Msg WindowBySillOff{-1401, "The points of a window are now at its head."};
inline constexpr Msg HingeSideChanged{5025, "The hinge is now at the other end of new doors."};

inline constexpr Msg DoorStyleIs{1191, "Door style: "};      // then the style's name
inline constexpr Msg WindowStyleIs{1192, "Window style: "};  // then the style's name

inline constexpr Msg DoorCentre{5031, "Click the middle of the door."};
// This prompt and DoorHingeSide have no full stop, so that DoorOpensTowards, which begins with a
// comma, can end the sentence.
inline constexpr Msg DoorStrikeSide{5029, "Click the jamb on the latch side of the door"};
inline constexpr Msg DoorHingeSide{5030, "Click the jamb on the hinge side of the door"};
// The face matters because PlaceSecondPoint reads `mirrored` from it. In a wall 6 thick, a click
// on the first face is 0 and 6 from the two faces, and 6 + 0 - 6 = 0 mirrors; one on the second
// face gives 6 + 6 - 0 = 12 and does not.
inline constexpr Msg DoorOpensTowards{5032, ", on the face of the wall that it opens towards."};
inline constexpr Msg DoorOpensTowardsFree{921, "Click on the side towards which the door opens, as deep as the wall."};
inline constexpr Msg DragAlongWall{1004, "The opening follows the wall."};
inline constexpr Msg WindowFirstJamb{503, "Click one jamb of the window."};
inline constexpr Msg WindowCentre{504, "Click the middle of the window."};
inline constexpr Msg WindowOtherJamb{505, "Click the other jamb of the window."};
inline constexpr Msg WindowDepth{506, "Click on the outside of the window, as deep as the wall."};

// A wall in plain sight may still not count: PlaceFirstPoint passes over walls on layers that are
// not searched, walls in a group and walls lower than the placement height.
inline constexpr Msg NoWallThere{1448,
                                 "There is no wall there. Click on a wall, or switch cutting off to place it free."};
// A fixed width does not help a free door here: it is laid off in the direction from the first
// point to the second, and equal points have none.
inline constexpr Msg DoorHasNoWidth{5044, "A door needs a width: its two points were the same. Start again."};
inline constexpr Msg WindowHasNoWidth{5045, "A window needs a width: its two points were the same. Start again."};
// Both clicks can be on the wall and the door still not fit. On a wall from 0 to 10, a middle at 9
// and a jamb at 7 put the other jamb at 11, and LiesWithin wants both ends on the wall.
inline constexpr Msg DoorPastWallEnd{
    9470, "The door would reach past the end of the wall, and was not placed. Click again, farther from the end."};
inline constexpr Msg WindowPastWallEnd{
    9471, "The window would reach past the end of the wall, and was not placed. Click again, farther from the end."};
// WiderThanCurvedPiece answers no for a straight wall, and also where an end lies beyond an open
// wall's finish, so that case stays apart from this one.
inline constexpr Msg DoorWiderThanCurvedPiece{
    9472,
    "The door is wider than a straight piece of the curved wall, and was not placed. Draw a straight piece for it."};
inline constexpr Msg WindowWiderThanCurvedPiece{
    9473,
    "The window is wider than a straight piece of the curved wall, and was not placed. Draw a straight piece for it."};
// Joined to the width that the style fixes and to FixedWidthNotClicked: "The door was made 3'-0" wide, ...".
inline constexpr Msg DoorMadeFixedWidth{9861, "The door was made "};
inline constexpr Msg WindowMadeFixedWidth{9862, "The window was made "};
// Doors and windows share this ending, so it must not name either, and it begins with a space
// because a width comes before it.
inline constexpr Msg FixedWidthNotClicked{
    9863,
    " wide, as its style fixes, and not as wide as you clicked. To follow the clicks, choose a style without "
    "\"Always of the fixed width\"."};
// When the frame's points yield no pieces, the shape has neither frame nor line, and AddShape then
// adds nothing.
inline constexpr Msg DoorFrameFailed{
    -1325, "No door fits those points: they give it no width or no depth. Nothing was added."};
inline constexpr Msg WindowFrameFailed{
    -1399, "No window fits those points: they give it no width or no depth. Nothing was added."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label DoorTitle{1316, "Door", "Door", "Put doors into walls"};
inline constexpr Label WindowTitle{1317, "Window", "Window", "Put windows into walls"};
// Doors and windows use the same short names, such as ByJambs and CutWall, so only the number
// tells the two labels apart.
inline constexpr Label DoorByEdges{1305, "ByJambs", "By Jambs", "Place a door by both jambs, not by its middle"};
inline constexpr Label DoorMarker{1306, "Marker", "Show Marker", "Show the mark at the middle of the outside face"};
inline constexpr Label DoorCutsWall{1307, "CutWall", "Cut Wall", "Let the door cut its wall and follow it"};
inline constexpr Label DoorBySill{1308, "BySill", "By Sill", "Place the door by its sill, not by its head"};
inline constexpr Label DoorStyle{1309, "Style", "Door Style", "Choose or edit the door style"};
inline constexpr Label WindowByEdges{1310, "ByJambs", "By Jambs", "Place a window by both jambs, not by its middle"};
inline constexpr Label WindowMarker{1311, "Marker", "Show Marker", "Show the mark at the middle of the outside face"};
inline constexpr Label WindowCutsWall{1312, "CutWall", "Cut Wall", "Let the window cut its wall and follow it"};
inline constexpr Label WindowBySill{1313, "BySill", "By Sill", "Place the window by its sill, not by its head"};
inline constexpr Label WindowStyle{1314, "Style", "Window Style", "Choose or edit the window style"};
inline constexpr Label HingeAtSecond{1398, "HingeSnd", "Hinge Second",
                                     "Put the hinge at the second jamb that you click"};
inline constexpr Label HingeAtFirst{1399, "HingeFst", "Hinge First", "Put the hinge at the first jamb that you click"};
inline constexpr Label ReplaceDoorStyles{1393, "Replace", "Replace Styles", "Give doors another style or material"};
inline constexpr Label ReplaceWindowStyles{1394, "Replace", "Replace Styles", "Give windows another style or material"};

}  // namespace zk::lbl

namespace zk::msg {

// OnSearchedLayer asks for the single wall layer first, so this setting counts only while that one
// is off. With both off, the current layer is searched.
inline constexpr Msg AllLayersSearched{4127, "Walls are looked for on every layer that is on."};
inline constexpr Msg CurrentLayerSearched{4128, "Walls are looked for on the current layer only."};
inline constexpr Msg WallLayerIs{1349, "Walls are looked for on this layer only: "};  // then the layer's name
inline constexpr Msg WallLayerToChoose{1233, "look for walls on"};                    // ends "Choose the layer to ..."
// OnSearchedLayer wants the chosen layer to be on as well, so with a layer that is off every wall
// would be refused.
inline constexpr Msg WallLayerIsOff{1252,
                                    "That layer is off, so no wall on it can be seen. Choose a layer that is on."};
inline constexpr Msg WallLayerNamed{1647, "The wall layer "};  // then the layer's name and WallLayerOffQuestion
inline constexpr Msg WallLayerOffQuestion{1648, " is off."};   // after the layer's name
inline constexpr Msg TurnWallLayerOn{1649, "Turn the wall layer on?"};
inline constexpr Msg WallLayerDropped{1234, "Walls are no longer looked for on one layer alone."};
inline constexpr Msg WallLayerGone{-1328, "The wall layer no longer exists, so walls are looked for as before."};

// The rows of doors and windows in their properties dialog. A switch row's button shows the first text while the
// switch is off.
inline constexpr Msg DoorStyleRow{-1666, "Door style"};
inline constexpr Msg WindowStyleRow{-1667, "Window style"};
inline constexpr Msg DoorMirroredRow{-1574, "Opens to the other face"};
inline constexpr Msg MirroredOff{-1755, "No - switch on"};
inline constexpr Msg MirroredOn{-1756, "Yes - switch off"};
// The switch changes how the same two points are read: 10 and 13 span 7 to 13 when centred, but 10
// to 13 when not. Changing the flag alone would move a jamb.
inline constexpr Msg CentredRow{-1817, "Placed by its middle"};
inline constexpr Msg CentredOff{-1819, "No - switch on"};
inline constexpr Msg CentredOn{-1818, "Yes - switch off"};
// Reverse() changes the order of the jambs and leaves the opening in place. By its middle at 10, a
// jamb at 13 goes to 7; otherwise the two points trade places.
inline constexpr Msg DoorReverseRow{-1728, "Hinges at the other jamb"};
inline constexpr Msg DoorOpenPlanRow{4986, "Open in plan, degrees"};
inline constexpr Msg DoorOpen3dRow{4987, "Open in 3D, degrees"};
// Windows give their opening as a share, while the rows for doors give an angle, so the values
// cannot be exchanged.
inline constexpr Msg WindowOpenPlanRow{-1749, "Open in plan, per cent"};
inline constexpr Msg WindowOpen3dRow{-1750, "Open in 3D, per cent"};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label OnWallLayer{1128, "WallLyr", "Wall Layer", "Look for walls on one chosen layer only"};
// This also widens the search of an opening that has lost its wall, which OnForcedLayer otherwise
// keeps to the current layer; the single wall layer plays no part there.
inline constexpr Label AllLayers{1129, "AllLyrs", "All Layers", "Look for walls on every layer that is on"};

}  // namespace zk::lbl
