// Texts of the states that give the linear dimension command its points, and of exploding dimensions.
#pragma once

#include "base/message.h"

namespace zk::msg {
inline constexpr Msg ClickEntityToDimension{692, "Click the line, circle, arc or wall to dimension."};
inline constexpr Msg CannotDimensionEntity{
    693, "Only a line, circle, arc or wall can be dimensioned this way. Click one of those."};
inline constexpr Msg ClickFenceStart{1033, "Click the start of the fence along which to dimension."};
inline constexpr Msg ClickFenceEnd{1034, "Click the end of the fence."};
inline constexpr Msg ClickAutoDimLine{1036, "Click where the dimension line of the run goes."};
inline constexpr Msg FindingFencePoints{75, "Finding the points along the fence..."};
inline constexpr Msg NothingAlongFence{
    9684, "The fence crosses no line or wall, and passes no door, window or marker. Nothing was dimensioned."};
inline constexpr Msg FencePointsTooClose{
    9685,
    "No point along the fence lies as far from the first as the shortest distance that a run dimensions. "
    "Nothing was dimensioned."};
inline constexpr Msg TooManyFencePoints{
    73, "More than 250 points lie along the fence. Only the first 250 are dimensioned."};
inline constexpr Msg ExplodeDimsPurpose{1250, "explode"};     // ends "Select the entity to ..."
inline constexpr Msg DimensionsExploded{1251, " exploded."};  // after a count of dimensions
}  // namespace zk::msg
