// The texts of the prompts for numbers, angles, colours, answers and scales.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Shown once, when a number calculator is created with its hint on, and not again after each key.
inline constexpr Msg TypeOrAddUp{866, "Type a value and press Enter, or add one up with the function keys."};
// The sum is dropped when this appears, and the value before it stays.
inline constexpr Msg SumTooLong{868, "That would make the number too long."};
inline constexpr Msg NotANumber{9350, "That is not a number. Type one, or an expression after =."};
inline constexpr Msg NotADistance{
    9351,
    "That is not a distance. Type a number, a distance with its marks as 12'-6\" or 450mm, or an expression after =."};
inline constexpr Msg NotAnAngle{
    9352, "That is not an angle. Type it in the form that the field offered, or an expression after =."};

inline constexpr Msg PickEntityForAngle{841, "Click the entity whose angle you want."};
// The space at the end is needed, because the value is appended directly.
inline constexpr Msg AngleIs{842, "The angle is "};  // then the angle and a full stop
inline constexpr Msg TwoPointsGiveAngle{843, "Two points give the angle."};
// The order of the two points matters: swapped, they give the opposite direction.
inline constexpr Msg FirstPointOfAngle{844, "Enter the first point of the direction."};
inline constexpr Msg SecondPointOfAngle{845, "Enter the second point of the direction."};
inline constexpr Msg AdjustAngle{930, "Choose a related angle, or Exit to take this one."};
inline constexpr Msg FirstLineOfAngle{4873, "Click the first line, on the side where the angle is."};
// The side matters because each click selects one half of its line. On the wrong half, 60 degrees
// would come out as 120.
inline constexpr Msg SecondLineOfAngle{4874, "Click the second line, on the side where the angle is."};
inline constexpr Msg NotALine{773, "That is not a line."};
// Parallel lines have no crossing to serve as the vertex, so AngleBetweenLines has no result for
// them.
inline constexpr Msg LinesAreParallel{516, "The lines are parallel, so they never meet."};

inline constexpr Msg ColourIs{618, "The colour is "};  // then the colour's name and a full stop
inline constexpr Msg PickEntityForColour{2607, "Click the entity whose colour you want."};
// The range is plain text here, while the check uses PaletteSize. A change of the palette has to
// be made in both.
inline constexpr Msg ColourNumberPrompt{4858, "Colour number, from 1 to 255:"};

// The numbers of the function keys that carry the two answers.
inline constexpr Msg FirstAnswerKey{1776, "5", Msg::Data};
// These are read as numbers and not shown. A text outside the range of the function keys falls
// back to F5 for the first answer and F6 for the second.
inline constexpr Msg SecondAnswerKey{1777, "6", Msg::Data};

// Goes with the menu of the drawing's own list, so the choices vary from drawing to drawing.
inline constexpr Msg ChooseScale{295, "Choose a scale."};
inline constexpr Msg PlotScaleIs{171, "Plot scale: "};  // then the scale's name

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label AddPresets{400, "Add", "Add", "From now on, add the values of the keys"};
// This pair shares one key. The label tells what the key will do next, so "Subtract" is shown
// while presets are being added.
inline constexpr Label SubtractPresets{401, "Subtract", "Subtract", "From now on, subtract the values of the keys"};
inline constexpr Label ClearValue{1137, "Clear", "Clear", "Start again from zero"};
inline constexpr Label Match{361, "Match", "Match", "Take the value from the drawing"};
// Leaving by this key counts as cancelling, both for a colour and for a scale.
inline constexpr Label NoChange{54, "NoChange", "No Change", "Leave it as it is"};

inline constexpr Label AngleByPoints{362, "2 Points", "Two Points", "Show the direction with two points"};
inline constexpr Label InsideAngle{1295, "Inside", "Inside Angle", "Take the angle between two lines"};
inline constexpr Label OutsideAngle{1296, "Outside", "Outside Angle", "Take the angle around the outside of two lines"};
inline constexpr Label AngleAsMeasured{399, "Measured", "As Measured", "Take the angle as it was measured"};
// A half turn: 30 degrees becomes 210.
inline constexpr Label OppositeAngle{393, "Invert", "Invert", "Take the opposite direction"};
inline constexpr Label ComplementAngle{394, "Complmnt", "Complement", "Take what the angle lacks of 90 degrees"};
// For 30 degrees the supplement is 150, where the complement is 60.
inline constexpr Label SupplementAngle{395, "Supplmnt", "Supplement", "Take what the angle lacks of 180 degrees"};

inline constexpr Label Colour{131, "Colour", "Colour", "Choose a colour"};
// Serves twice, as the key's label and as the heading while the number is typed.
inline constexpr Label ColourNumber{1285, "Number", "By Number", "Type the number of a colour"};
inline constexpr Label CustomColour{690, "Custom", "Custom", "Choose from the whole palette"};

// The first letter of an answer is its hot key, so those of a pair must differ.
inline constexpr Label AnswerYes{459, "Yes", "Yes", "Answer yes"};
inline constexpr Label AnswerNo{460, "No", "No", "Answer no"};
inline constexpr Label AnswerEnable{461, "Enable", "Enable", "Switch it on"};
inline constexpr Label AnswerDisable{462, "Disable", "Disable", "Switch it off"};
inline constexpr Label AnswerTrue{620, "True", "True", "Answer true"};
inline constexpr Label AnswerFalse{621, "False", "False", "Answer false"};
// Reads like AnswerYes but has a number of its own, as does the No beside it, so the two pairs
// stay separate entries.
inline constexpr Label AnswerYesOrExit{1283, "Yes", "Yes", "Answer yes"};
inline constexpr Label AnswerNoOrExit{1284, "No", "No", "Answer no"};
// Reached by F1 alone. It takes no letter, so its first one need not differ from those of Yes and
// No.
inline constexpr Label AnswerAll{559, "All", "Yes to All", "Answer yes to this question and to all that follow"};

inline constexpr Label ViewScale{128, "ToScale", "To Scale", "Show the drawing at one of its scales"};

}  // namespace zk::lbl
