// The texts of the 3D Boolean command.
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg JoiningSolids{-1532, "Joining the solids."};
inline constexpr Msg IntersectingSolids{-1533, "Keeping what the solids share."};
inline constexpr Msg SubtractingSolids{-1534, "Taking the second solid from the first."};
// Begins the progress line "Pass 2   40% done.", with the pass number, the percentage and the next fragment.
inline constexpr Msg SolidPass{-1535, "Pass"};
// Ends the progress line after the percentage; a break is offered on it.
inline constexpr Msg SolidPassDone{-1536, "done, Esc stops"};
// These end the sentence "Select the entity to ...".
inline constexpr Msg SelectFirstSolid{-1785, "take into the first solid"};
inline constexpr Msg SelectSolidToJoin{-1786, "join to the first solid"};
inline constexpr Msg SelectSolidToShare{-1787, "intersect with the first solid"};
inline constexpr Msg SelectSolidToSubtract{-1788, "take away from the first solid"};
inline constexpr Msg NoSolidResult{-2601,
                                   "The result has no faces, so no symbol was made. Both groups are empty again."};
inline constexpr Msg SolidsBroken{-2602,
                                  "The operation was stopped. Nothing was made, and both groups are empty again."};
inline constexpr Msg SolidsRunaway{-2603,
                                   "The solids could not be cut cleanly, so the operation stopped. Nothing was made."};
// Followed by the count; the result was placed all the same.
inline constexpr Msg RaysUnsettled{-2604, "Faces lying in the planes of the other solid, which may be wrongly kept: "};
inline constexpr Msg SolidSymbolFailed{-2605, "There is no room for the symbol of the result. Nothing was made."};
}  // namespace zk::msg

namespace zk::lbl {
inline constexpr Label Boolean3d{-511, "Boolean", "3D Boolean", "Join solids, keep their common part or subtract one"};
inline constexpr Label SecondSolid{-513, "Next", "Second Solid", "Go on to select the second solid"};
inline constexpr Label SolidUnion{-514, "Union", "Union", "Join the two solids into one"};
inline constexpr Label SolidIntersection{-515, "Common", "Intersection", "Keep only what both solids hold"};
inline constexpr Label SolidDifference{-516, "Subtract", "Difference", "Take the second solid from the first"};
inline constexpr Label ComputeSolid{-525, "Compute", "Compute Result", "Combine the solids and place the result"};
}  // namespace zk::lbl
