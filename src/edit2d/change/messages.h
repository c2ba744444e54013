// The messages and labels of the change command.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Completes a sentence that is already begun, so it has a small first letter and no full stop:
// "Select the entity to change".
inline constexpr Msg SelectToChange{673, "change"};  // after "Select the entity to "
// Texts that end in a full stop ask for a choice. Those that end in a colon and a space ask for a
// typed value, which follows the space on the same line.
inline constexpr Msg ChooseNewLineType{672, "Choose the line type to give them."};
inline constexpr Msg ChooseNewPenStyle{15100, "Choose the pen line type to give them."};
inline constexpr Msg EnterNewWeight{1058, "Enter the line weight to give them: "};
inline constexpr Msg ChooseNewColour{226, "Choose the colour to give them."};
// The distance is measured beyond the end points, so 0, the starting value in ChangeValues, lets
// the lines stop at their ends.
inline constexpr Msg EnterNewOvershoot{5993, "Enter how far their lines are to run past their ends: "};
inline constexpr Msg EnterNewBaseZ{5991, "Enter the elevation of the base to give them: "};
inline constexpr Msg EnterNewTopZ{5992, "Enter the elevation of the top to give them: "};
inline constexpr Msg ChooseMoreProperty{5198, "Choose a property to change."};
inline constexpr Msg ChooseNewMaterial{-1759, "Choose the material to give them."};
inline constexpr Msg NoPropertyChosen{1612, "Choose a property to change first. Nothing was changed."};
// SampleOn and SampleOff are the two answers to one switch: where the values come from. Keep them
// in step when either is reworded.
inline constexpr Msg SampleOn{1740, "The properties will be taken from an entity that you click."};
inline constexpr Msg SampleOff{1741, "The properties will be those that you enter."};
inline constexpr Msg ClickSample{1742, "Click the entity to take the properties from."};

// Texts and arrows
inline constexpr Msg TypeTextAnew{968, "Type the text anew, or press Enter to keep it: "};
// Relative to the text size: with texts of 2 and an answer of 1.5 the heads are 3 long.
inline constexpr Msg ChangeArrowSize{5489, "Enter the length of the arrowheads, as a multiple of the text size: "};
// Length divided by width, so 3 gives a head three times as long as it is wide, and 1 one as wide
// as it is long.
inline constexpr Msg ChangeArrowRatio{5490, "Enter the length of the arrowheads to their width: "};
inline constexpr Msg ChangeArrowWeight{5491, "Enter the line weight of the arrowheads: "};
inline constexpr Msg ChooseArrowColour{5492, "Choose the colour of the arrowheads."};

}  // namespace zk::msg

namespace zk::lbl {

// After the number come the short text, the title and the help line. Short texts may repeat, as
// "Size", "Style", "Weight" and "Colour" do for entities, texts and arrows, so tell labels apart
// by name or number and not by that text.
inline constexpr Label Change{282, "Change", "Change", "Change the colour, line type and other properties of entities"};
inline constexpr Label ChangeLineType{1374, "LineType", "Line Type", "Give the entities another line type"};
inline constexpr Label ChangeWeight{1375, "Weight", "Line Weight", "Give the entities another line weight"};
inline constexpr Label ChangeColour{1376, "Colour", "Colour", "Give the entities another colour"};
inline constexpr Label ChangeSpacing{1377, "Spacing", "Line Spacing", "Give the line type another repeat length"};
inline constexpr Label ChangeOvershoot{1378, "OverSht", "Overshoot", "Let the lines run past their ends"};
inline constexpr Label ChangeBaseZ{1379, "Base", "Base Elevation", "Give the entities another base elevation"};
inline constexpr Label ChangeTopZ{1380, "Top", "Top Elevation", "Give the entities another top elevation"};
// Leads to the properties named in its help line, which have labels of their own below.
inline constexpr Label MoreProperties{1383, "More", "More Properties", "Choose pen style, pen spacing or material"};
inline constexpr Label TakeFromSample{1150, "Sample", "From a Sample", "Take the properties from an entity"};
inline constexpr Label AllProperties{1144, "All", "All Properties", "Take every property of the sample"};
inline constexpr Label TextProperties{1145, "Text", "Text Properties", "Change the properties of texts"};
inline constexpr Label DimensionProperties{1290, "Dims", "Dimensions", "Change the settings of dimensions"};
inline constexpr Label ChangePenStyle{1385, "PenStyle", "Pen Style", "Give the entities another pen line type"};
inline constexpr Label ChangePenSpacing{1386, "PenSpace", "Pen Spacing", "Give the pen line type another length"};
inline constexpr Label ChangeMaterial{1384, "Material", "Material", "Give the entities another material"};
// Only a sample gives this value: ChangeValues has a switch for the style but no field for its
// name, which the caller carries.
inline constexpr Label ChangeWallStyle{1460, "Style", "Wall Style", "Give walls, doors and windows the style"};

// Texts and arrows
inline constexpr Label ChangeTextSize{181, "Size", "Text Size", "Give the texts another size"};
inline constexpr Label EditTexts{413, "Edit", "Edit Texts", "Type the texts anew, one by one"};
inline constexpr Label ArrowProperties{1473, "Arrows", "Arrow Properties", "Change the heads of arrows"};
inline constexpr Label ChangeArrowTextSize{1474, "Size", "Head Size", "Give the heads another text size"};
inline constexpr Label ChangeArrowLength{1475, "Length", "Head Length", "Give the heads another length"};
inline constexpr Label ChangeArrowStyle{1476, "Style", "Head Style", "Give the heads another style"};
// ChangeArrowRatio and ChangeArrowWeight exist in zk::msg as well, as prompts, so code that uses
// both namespaces has to qualify them.
inline constexpr Label ChangeArrowRatio{1477, "Ratio", "Length to Width", "Give the heads another shape"};
inline constexpr Label ChangeArrowWeight{1478, "Weight", "Head Weight", "Give the heads another line weight"};
inline constexpr Label ChangeArrowColour{1479, "Colour", "Head Colour", "Give the heads another colour"};
// Takes effect together with the head style: ApplyArrowChanges fills only closed and circular
// heads, and leaves the fill alone when the style is not switched on.
inline constexpr Label ArrowFilled{1487, "Filled", "Filled", "Fill the heads that can be filled"};

}  // namespace zk::lbl
