// The messages and labels of the 3D edits.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Move and copy
inline constexpr Msg Move3dFrom{-84, "Click the base point of the move."};
inline constexpr Msg Move3dTo{-85, "Click the point to move to."};
inline constexpr Msg EnterOffsetZ{-86, "Enter the distance along z: "};
inline constexpr Msg Moved3dBy{-693, "Distance to move: "};  // before the length in space
inline constexpr Msg Copied3dBy{-694, "Distance to copy: "};
inline constexpr Msg SelectToMove3d{-346, "move"};  // ends the sentence "Select the entity to ..."
inline constexpr Msg Move3dCopiesOn{-603, "Copies are moved, and what you select stays in place."};
inline constexpr Msg Move3dCopiesOff{-604, "What you select is moved, without copying."};
inline constexpr Msg OffsetReversed{-152, "The distance now runs the other way."};
inline constexpr Msg MoveAlongZOnly{-574, "Moving along z only, by the distance along z."};
inline constexpr Msg CopyAlongZOnly{-575, "Copying along z only, by the distance along z."};
inline constexpr Msg Moved3dOne{-96, "Moved: "};     // before the name of its kind
inline constexpr Msg Moved3dMany{-5400, " moved."};  // after "3 entities"
inline constexpr Msg Copy3dFrom{-153, "Click the base point of the copy."};
inline constexpr Msg Copy3dTo{-154, "Click the point to copy to."};
inline constexpr Msg SelectToCopy3d{-88, "copy"};  // ends the sentence "Select the entity to ..."
inline constexpr Msg EnterCountX{-568, "Enter how many there are to be along x, counting what you select: "};
inline constexpr Msg EnterCountY{-569, "Enter how many there are to be along y, counting what you select: "};
inline constexpr Msg EnterCountZ{-570, "Enter how many there are to be along z, counting what you select: "};
inline constexpr Msg Copied3dOne{-97, "Copied: "};     // before the name of its kind
inline constexpr Msg Copied3dMany{-5401, " copied."};  // after "3 entities"

// Erase
inline constexpr Msg SelectToErase3d{-155, "erase"};  // ends the sentence "Select the entity to ..."

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label AndCopy3d{-116, "AndCopy", "And Copy", "Work on copies, and leave what is selected in place"};
inline constexpr Label OffsetZ{-85, "Dist Z", "Distance Z", "Enter the distance along z"};
inline constexpr Label InvertOffset{-5400, "Invert", "Invert", "Move or copy in the opposite direction"};
inline constexpr Label OffsetZOnly{-253, "Z Only", "Z Only", "Move or copy along z only, by the distance along z"};
inline constexpr Label Points3d{-5401, "3D Pts", "3D Points", "Give the points in space, with their z"};
inline constexpr Label HalveOffset{1418, "Half", "Half Distance", "Halve the distance"};

}  // namespace zk::lbl
