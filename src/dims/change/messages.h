// The messages and labels of the command that changes dimensions.
#pragma once

#include "base/message.h"
#include "dims/settings/messages.h"

namespace zk::msg {
inline constexpr Msg SelectDimsToChange{1025, "change"};     // ends the sentence "Select the entity to ..."
// The space in front is part of the text, as a number stands directly before it.
inline constexpr Msg DimensionsChanged{12761, " changed."};  // behind the number of dimensions
inline constexpr Msg ClickDimensionText{1607, "Click the dimension whose text is to move."};
inline constexpr Msg ClickChangedTextPlace{1786, "Click where the text goes."};
// In lower case and without a full stop, because it runs on from the words of another message.
inline constexpr Msg SelectDimsToReset{12762, "put the text back on the line of"};  // ends "Select the entity to ..."
// The angle counts from the dimension line, so 0 means along the line whatever its direction.
inline constexpr Msg EnterTextTurn{12763, "Enter the angle of the text to the dimension line: "};
}  // namespace zk::msg

namespace zk::lbl {
inline constexpr Label ChangeDimensions{12765, "Change", "Change Dims", "Change the settings of dimensions"};
inline constexpr Label MoveDimText{650, "MoveText", "Move Text", "Move, turn or reset the text of one dimension"};
inline constexpr Label LoadStyleFile{1297, "Style", "Style File", "Give the dimensions the settings of a style file"};
// Worded the opposite way to horizontalInside: text runs along the line when that setting is
// false.
inline constexpr Label TextAlongInside{367, "AlongIn", "Along Inside", "Run text between the lines along the line"};
inline constexpr Label TextAlongOutside{368, "AlongOut", "Along Outside", "Run text outside the lines along the line"};
// The opposite of aboveLine, so this label describes the setting when it is off.
inline constexpr Label TextInLine{366, "InLine", "In the Line", "Put the text in a gap of the dimension line"};
// The Omit and Draw labels come in pairs, one for each state of a single suppress setting, so a
// change to one wording should be matched in its partner.
inline constexpr Label OmitFirstExtension{364, "Omit1", "Omit Ext. 1", "Leave out the first extension line"};
inline constexpr Label DrawFirstExtension{239, "Draw1", "Draw Ext. 1", "Draw the first extension line"};
inline constexpr Label OmitSecondExtension{365, "Omit2", "Omit Ext. 2", "Leave out the second extension line"};
inline constexpr Label DrawSecondExtension{245, "Draw2", "Draw Ext. 2", "Draw the second extension line"};
inline constexpr Label ArrowKind{331, "Arrow", "Arrows", "End dimension lines in arrows"};
// Describes the filled setting when it is off. ApplyDimArrowChanges copies that setting only along
// with the kind, and not for ticks.
inline constexpr Label OpenArrows{1127, "Open", "Open", "Leave arrowheads and dots open"};
inline constexpr Label ResetText{12766, "Reset", "Reset Text", "Put texts back where they are worked out"};
inline constexpr Label TurnText{12767, "Turn", "Turn Text", "Stand the text at an angle to the line"};
inline constexpr Label TextOnLeader{12768, "Leader", "Leader", "Put the text at the end of a leader"};
}  // namespace zk::lbl
