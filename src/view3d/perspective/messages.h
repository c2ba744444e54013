/*
 * Holds the texts of the perspective, the walk and the plane snap: prompts and reports as Msg,
 * menu entries as Label. Some messages are whole sentences, others are pieces that the code joins
 * with a value, and two are tables cut up by position. Spaces at the end of a piece or inside a
 * table therefore count and must survive any rewording. A label gives a caption of at most eight
 * characters, a longer name and a line of help.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {
// The perspective
inline constexpr Msg ClickEyePoint{244, "Click where the eye stands."};
// Not asked for while the target is kept: the click for the eye then completes the perspective.
inline constexpr Msg ClickTargetPoint{245, "Click the point that the eye looks at."};
inline constexpr Msg TypeEyeHeight{-108, "Height of the eye:"};
inline constexpr Msg TypeTargetHeight{-109, "Height of the point looked at:"};
// The whole angle, not the half on each side of the line of sight; only values between 1 and 179
// degrees are taken.
inline constexpr Msg TypeViewingAngle{-449, "Viewing angle, from one side of the view to the other:"};
inline constexpr Msg ChooseNamedAngle{9655, "Choose a viewing angle."};
// Zero leaves the length as it was, and a negative length loses its sign.
inline constexpr Msg TypeConeLength{9720, "Length of the lines that show the field of view:"};
inline constexpr Msg ConeLengthIs{-685, "The lines of the field of view are now this long: "};  // then the length
// This and ByEyeDistance report the two positions of the ByAngle switch; they speak of a new
// perspective because switching does not alter the view on screen.
inline constexpr Msg ByViewingAngle{9656, "A new perspective fills the view with the viewing angle."};
inline constexpr Msg ByEyeDistance{9657, "A new perspective shows the target at the distance of the eye."};
// Shown when the two points are a pixel or less apart in plan, whatever their heights; the same
// point is then asked for again.
inline constexpr Msg EyeOnTarget{566, "The eye and the point looked at must lie apart in plan. Click another point."};
// "The viewing angle is now 60-0'." and "Chosen: Wide. The viewing angle is now 84-0'."
inline constexpr Msg ViewingAngleIs{-736, "The viewing angle is now "};
inline constexpr Msg NamedAngleChosen{-735, "Chosen: "};
inline constexpr Msg SentenceEnd{9658, "."};
// Ends in a space, unlike SentenceEnd, because another sentence follows it in the same report.
inline constexpr Msg SentenceBreak{9659, ". "};
// Eight names of eight characters each, and their angles in degrees, eight characters each.
inline constexpr Msg NamedAngleNames{-732, "Fisheye Ultra   Wide    ModerateNormal  PortraitTele    Long    "};
// Field for field with NamedAngleNames: index 2 is characters 16 to 23 of both, "Wide" and 84.
// "Moderate" and "Portrait" fill their fields, so they run into the next name without a space.
// Padding that is one character short would shift every later field.
inline constexpr Msg NamedAngleValues{-733, "120     100     84      75      60      45      28      15      "};

// The walk
inline constexpr Msg WalkKeys{756, "Walk with the keys: forward and back, turn, up and down, and tilt."};
// This and the next three end in a space, so that a value can follow directly.
inline constexpr Msg WalkStepIs{-686, "Step: "};
inline constexpr Msg WalkTurnIs{-687, "Turn: "};
inline constexpr Msg WalkShiftIs{-688, "Shift: "};
inline constexpr Msg WalkTiltIs{-689, "Tilt: "};
inline constexpr Msg TypeWalkStep{562, "Length of a step forward or back:"};
inline constexpr Msg TypeTurnStep{561, "Angle of a turn:"};
inline constexpr Msg TypeShiftStep{9721, "Length of a step up, down or to the side:"};
inline constexpr Msg TypeTiltStep{389, "Angle of a tilt:"};
inline constexpr Msg TypeDragScale{9722, "How far the eye moves for each pixel that the mouse drags it:"};
inline constexpr Msg DragScaleIs{-1321, "Each pixel of a drag moves the eye by "};

// The plane snap
inline constexpr Msg PlaneFirstPoint{554,
                                     "Click the first point of the plane to look at; it and the second lie level."};
inline constexpr Msg PlaneSecondPoint{555, "Click the second point of the plane."};
inline constexpr Msg PlaneThirdPoint{556, "Click a third point of the plane, off the line of the first two."};
inline constexpr Msg PointsInLine{17,
                                  "The three points lie on one line, so they make no plane. Click the first again."};
inline constexpr Msg PlanShownAgain{560, "The plan is shown again."};
}  // namespace zk::msg

namespace zk::lbl {
inline constexpr Label SetPerspective{-134, "Perspect", "Perspective", "Set a perspective from the eye and a target"};
inline constexpr Label EyeHeight{-59, "Eye Hgt", "Eye Height", "Set the height of the eye"};
inline constexpr Label TargetHeight{-195, "Trgt Hgt", "Target Height", "Set the height of the point looked at"};
// Uses the last two points in plan but the heights set now, so a new height can be tried without
// clicking again.
inline constexpr Label SameAgain{-478, "Again", "Same Again", "Set the perspective from the last eye and target"};
inline constexpr Label ConeLength{-273, "Cone", "Cone Length", "Set the length of the lines of the field of view"};
inline constexpr Label ByAngle{-275, "By Angle", "By View Angle", "Frame a new perspective by the viewing angle"};
// Offered, like NamedAngles, only while ByAngle is on.
inline constexpr Label ViewingAngle{-276, "Angle", "Viewing Angle", "Type the viewing angle"};
// The number in the help text must agree with the two tables and with NamedAngleCount.
inline constexpr Label NamedAngles{-277, "Lenses", "Named Angles", "Choose one of eight viewing angles"};
// Tied to OrbitTarget: switching off the only one of the two that is on switches the other on.
inline constexpr Label KeepTarget{1095, "KeepTrgt", "Keep Target", "Keep the target where it is while the eye moves"};
inline constexpr Label OrbitTarget{1096, "Orbit", "Orbit Target", "Let the eye circle the target as it moves"};
// Independent of the two switches above; it can be on or off with either.
inline constexpr Label KeysPan{1097, "Pan Keys", "Keys Pan", "Let the scroll keys pan the perspective"};

inline constexpr Label Walk{-257, "Walk", "Walk Through", "Walk through the perspective"};
inline constexpr Label WalkForward{-22, "Forward", "Forward", "Take a step towards the target"};
inline constexpr Label WalkBack{-248, "Back", "Back", "Take a step back from the target"};
inline constexpr Label WalkStep{-249, "Step", "Step Length", "Set the length of a step"};
inline constexpr Label TurnRight{-246, "Right", "Turn Right", "Turn to the right"};
inline constexpr Label TurnLeft{-247, "Left", "Turn Left", "Turn to the left"};
inline constexpr Label TurnStep{-259, "Turn", "Turn Angle", "Set the angle of a turn"};
inline constexpr Label WalkUp{-212, "Up", "Up", "Rise by the shift step"};
inline constexpr Label WalkDown{-213, "Down", "Down", "Sink by the shift step"};
inline constexpr Label WalkLeft{-38, "Aside L", "Step Left", "Step to the left"};
inline constexpr Label WalkRight{-7, "Aside R", "Step Right", "Step to the right"};
inline constexpr Label ShiftStep{-164, "Shift", "Shift Length", "Set the length of a step up, down or aside"};
inline constexpr Label TiltUp{-131, "Tilt Up", "Tilt Up", "Look further up"};
inline constexpr Label TiltDown{-132, "Tilt Dn", "Tilt Down", "Look further down"};
inline constexpr Label TiltStep{-133, "Tilt", "Tilt Angle", "Set the angle of a tilt"};
inline constexpr Label WalkOptions{1098, "Options", "Options", "Set how the eye and the target move"};
inline constexpr Label DragScale{-502, "Drag", "Drag Scale", "Set how far a mouse drag moves the eye"};
inline constexpr Label PlaneSnap{-242, "PlnSnap", "Plane Snap", "Look square at a plane through three points"};
inline constexpr Label PlanAgain{-480, "Plan", "Plan", "Show the plan again"};
}  // namespace zk::lbl
