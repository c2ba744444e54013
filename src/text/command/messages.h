// What the commands that line texts up and write them to a file say.
#pragma once

#include "base/message.h"

namespace zk {
namespace msg {

inline constexpr Msg AlignFirstPoint{777, "Click the first point of the line that the texts are to line up on."};
inline constexpr Msg AlignSecondPoint{778, "Click the second point of the line."};
inline constexpr Msg SelectToAlign{779, "line up on the line"};  // ends "Select the entity to ..."
inline constexpr Msg TextsStartOnLine{5410, "The texts start on the line."};
inline constexpr Msg TextsCentredOnLine{5411, "The texts are centred on the line."};
inline constexpr Msg TextsEndOnLine{5412, "The texts end on the line."};
inline constexpr Msg TextsNotMoved{4338, "Not moved: "};  // then a count and BetweenTwoPointsKept or AlongTheLineKept
// After TextsNotMoved and a count.
inline constexpr Msg BetweenTwoPointsKept{4339, " of the texts, which run between two points."};
// After TextsNotMoved and a count.
inline constexpr Msg AlongTheLineKept{4340, " of the texts, which run along the line."};

inline constexpr Msg ReplaceTextFile{1698, " Replace it?"};  // after IsThereAlready
inline constexpr Msg TextFileTitle{1699, "Write Texts to a File"};
inline constexpr Msg SelectToWrite{1700, "write to the file"};  // ends "Select the entity to ..."

}  // namespace msg

namespace lbl {

inline constexpr Label AlignLeftKey{327, "Left", "Start on Line", "Make the texts start on the line"};
inline constexpr Label AlignCentreKey{328, "Centre", "Centre on Line", "Centre the texts on the line"};
inline constexpr Label AlignRightKey{329, "Right", "End on Line", "Make the texts end on the line"};

}  // namespace lbl
}  // namespace zk
