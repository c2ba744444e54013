// The prompts and keys for factors and drag limits, which placing symbols shares with the editing commands.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Two answers are not counts: 0 lifts the limit, and -1 drags the box alone however few the
// entities.
inline constexpr Msg EnterDragLimit{1255, "Enter the most entities to drag in full (0 for all, -1 for a box only): "};
inline constexpr Msg EnterXFactor{415, "Enter the factor along x: "};
inline constexpr Msg EnterYFactor{416, "Enter the factor along y: "};
inline constexpr Msg EnterZFactor{1260, "Enter the factor along z: "};
inline constexpr Msg EnterSpacingFactor{1538, "Enter the factor for the spacing of line types: "};
inline constexpr Msg ProgressOf{948, " of "};  // between two counts

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Enlarge{10, "Enlarge", "Enlarge", "Make entities larger or smaller"};
inline constexpr Label EnlargeX{-96, "X", "X Factor", "Type the factor along x"};
inline constexpr Label EnlargeY{-97, "Y", "Y Factor", "Type the factor along y"};
// Differs from the x and y options by taking two values, the base height before the factor.
inline constexpr Label EnlargeZ{-98, "Z", "Z Factor", "Type the base height and the factor along z"};
inline constexpr Label EnlargeSpacing{661, "LineType", "Line Types", "Type the factor for the spacing of line types"};
inline constexpr Label EnlargeAll{340, "All", "All Factors", "Type one factor for everything"};
// The limit itself still drags in full: going by this text, a limit of 500 shows 500 entities
// whole and 501 as their box.
inline constexpr Label DragLimit{594, "MaxDrag", "Drag Limit", "Drag more entities than this as their box"};

}  // namespace zk::lbl
