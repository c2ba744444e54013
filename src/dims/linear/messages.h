// Texts of the linear dimension command.
#pragma once

#include "base/message.h"

namespace zk::msg {
// Each entry pairs a number with its English text. No number occurs twice in this file, counting
// messages and labels together, so a new entry needs one of its own.
inline constexpr Msg ClickFirstDimPoint{422, "Click the first point to dimension."};
inline constexpr Msg ClickSecondDimPoint{423, "Click the second point to dimension."};
inline constexpr Msg ClickDimLine{424, "Click where the dimension line goes."};
inline constexpr Msg ClickDimLineSide{1038, "Click the side of the points on which the dimension line goes."};
// "In this direction" matters: points (0, 0) and (0, 10) lie 10 apart, yet MeasuredLength gives 0
// for them along a horizontal line.
inline constexpr Msg PointsTooClose{724,
                                    "The two points lie too close together in this direction. Click another point."};
// This text and the next three answer to the four values of DimensionDirection that
// FixDimLineDistance tells apart, with Rotated as "the angle given". The labels Horizontal to
// AtAngle follow the same order.
inline constexpr Msg MeasureHorizontally{694, "Dimensions now measure horizontally."};
inline constexpr Msg MeasureVertically{695, "Dimensions now measure vertically."};
inline constexpr Msg MeasureAligned{696, "Dimensions now measure along the line between their points."};
inline constexpr Msg MeasureAtAngle{697, "Dimensions now measure at the angle given."};
inline constexpr Msg DimLineAngle{698, "Angle of the dimension line:"};
// The two texts report the two states of one setting, whose key has the single label KeepAsEntity.
inline constexpr Msg KeepAsEntityOn{1022, "Each dimension is now one entity that measures itself."};
inline constexpr Msg KeepAsEntityOff{1023,
                                     "Dimensions are now stored as loose lines and texts, with a text you can edit."};
inline constexpr Msg DimText{420, "Text of the dimension:"};
inline constexpr Msg ClickNextRunPoint{725, "Click the next point of the run."};
inline constexpr Msg ClickRunLine{850, "Click where the dimension lines of the run go from now on."};
// Relative to the dimension line, unlike the angle of DimLineAngle: 30 degrees here on a line at
// 45 makes a text at 75. The textAngle of LinearTextRoom is the angle as the text reads, not this
// one.
inline constexpr Msg TextAnglePrompt{364, "Angle of the text to the dimension line:"};
inline constexpr Msg ClickDimTextPlace{
    861, "Click where the text goes, or choose Exit to leave it where the dimension puts it."};
// The space at the end separates the word from the caption that follows it, so it must stay.
inline constexpr Msg OwnUnitsCaption{5010, "In "};  // on a key, before the short caption of a unit system
inline constexpr Msg ChooseStyleFileAction{
    15155, "Load the dimension settings from a style file, save them in one, or open the style library."};
}  // namespace zk::msg

namespace zk::lbl {  // number, short caption, long caption, hint
// The short captions in this list have at most eight characters, which is why "StyleFil" is cut;
// keep to that length when adding one.
inline constexpr Label Horizontal{290, "Horiz", "Horizontal", "Measure horizontally"};
inline constexpr Label Vertical{291, "Vertical", "Vertical", "Measure vertically"};
inline constexpr Label Aligned{292, "Aligned", "Aligned", "Measure along the line between the points"};
inline constexpr Label AtAngle{293, "AtAngle", "At an Angle", "Measure at an angle that you give"};
inline constexpr Label KeepAsEntity{439, "OneEnt", "One Entity",
                                    "Keep each dimension as one entity that measures itself"};
inline constexpr Label DimEntity{4391, "Entity", "Entity", "Dimension a line, circle, arc or wall that you click"};
inline constexpr Label AutoDim{451, "Auto", "Automatic", "Dimension every point along a fence"};
inline constexpr Label Overall{456, "Overall", "Overall", "Dimension the whole run, outside its dimensions"};
inline constexpr Label DimStyleFiles{1125, "StyleFil", "Style Files", "Load or save the dimension settings"};
inline constexpr Label ExplodeDims{-497, "Explode", "Explode", "Turn dimensions into loose lines and texts"};
inline constexpr Label ChangeDims{443, "Change", "Change", "Change the settings of dimensions"};
inline constexpr Label OwnUnits{1388, "Units", "Own Units", "Give new dimensions units of their own"};
// Load, Save and Library are the three choices that ChooseStyleFileAction spells out, so a change
// to one of them belongs in that text as well.
inline constexpr Label LoadDimStyleFile{859, "Load", "Load", "Read the dimension settings from a style file"};
inline constexpr Label SaveDimStyleFile{4392, "Save", "Save", "Write the dimension settings to a style file"};
inline constexpr Label OpenDimStyleLibrary{15150, "Library", "Style Library",
                                           "Load, save or delete the named styles of the library"};
// Goes with the prompt ClickRunLine, whose "from now on" limits the move to the dimensions still
// to come.
inline constexpr Label NewRunLine{363, "NewLine", "New Line", "Move the dimension lines of the run"};
inline constexpr Label DimTextAngle{4393, "Angle", "Text Angle", "Turn the text by an angle of your choice"};
inline constexpr Label TextLeader{373, "Leader", "Leader", "Put the text at the end of a leader"};
}  // namespace zk::lbl
