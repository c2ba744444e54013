#pragma once

#include "base/message.h"

namespace zk::msg {
// The perspective
inline constexpr Msg ClickEyePoint{244, "Click where the eye stands."};
inline constexpr Msg ClickTargetPoint{245, "Click the point that the eye looks at."};
inline constexpr Msg TypeEyeHeight{-108, "Height of the eye:"};
inline constexpr Msg TypeTargetHeight{-109, "Height of the point looked at:"};
inline constexpr Msg TypeViewingAngle{-449, "Viewing angle, from one side of the view to the other:"};
inline constexpr Msg ChooseNamedAngle{9655, "Choose a viewing angle."};
inline constexpr Msg TypeConeLength{-648, "Length of the lines that show the field of view:"};
inline constexpr Msg ConeLengthIs{-685, "The lines of the field of view are now this long: "};  // then the length
inline constexpr Msg ByViewingAngle{9656, "A new perspective fills the view with the viewing angle."};
inline constexpr Msg ByEyeDistance{9657, "A new perspective shows the target at the distance of the eye."};
inline constexpr Msg EyeOnTarget{566, "The eye and the point looked at must lie apart in plan. Click another point."};
// "The viewing angle is now 60-0'." and "Chosen: Wide. The viewing angle is now 84-0'."
inline constexpr Msg ViewingAngleIs{-736, "The viewing angle is now "};
inline constexpr Msg NamedAngleChosen{-735, "Chosen: "};
inline constexpr Msg SentenceEnd{9658, "."};
inline constexpr Msg SentenceBreak{9659, ". "};
// Eight names of eight characters each, and their angles in degrees, eight characters each.
inline constexpr Msg NamedAngleNames{-732, "Fisheye Ultra   Wide    ModerateNormal  PortraitTele    Long    "};
inline constexpr Msg NamedAngleValues{-733, "120     100     84      75      60      45      28      15      "};
}  // namespace zk::msg

namespace zk::lbl {
inline constexpr Label SetPerspective{-134, "Perspect", "Perspective", "Set a perspective from the eye and a target"};
inline constexpr Label EyeHeight{-59, "Eye Hgt", "Eye Height", "Set the height of the eye"};
inline constexpr Label TargetHeight{-195, "Trgt Hgt", "Target Height", "Set the height of the point looked at"};
inline constexpr Label SameAgain{-478, "Again", "Same Again", "Set the perspective from the last eye and target"};
inline constexpr Label ConeLength{-273, "Cone", "Cone Length", "Set the length of the lines of the field of view"};
inline constexpr Label ByAngle{-275, "By Angle", "By View Angle", "Frame a new perspective by the viewing angle"};
inline constexpr Label ViewingAngle{-276, "Angle", "Viewing Angle", "Type the viewing angle"};
inline constexpr Label NamedAngles{-277, "Lenses", "Named Angles", "Choose one of eight viewing angles"};
inline constexpr Label KeepTarget{1095, "KeepTrgt", "Keep Target", "Keep the target where it is while the eye moves"};
inline constexpr Label OrbitTarget{1096, "Orbit", "Orbit Target", "Let the eye circle the target as it moves"};
inline constexpr Label KeysPan{1097, "Pan Keys", "Keys Pan", "Let the scroll keys pan the perspective"};
}  // namespace zk::lbl
