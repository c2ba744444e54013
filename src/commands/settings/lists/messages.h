// The texts of the menus that edit the lists of presets.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ChooseList{806, "Choose the list to edit."};
// Follows the drawn keys; the key pressed here chooses no entry.
inline constexpr Msg AnyKeyAfterList{837, "The function keys show the list. Press any key to go on."};
// The three parts are joined with nothing between them, so the space at the end here and those at
// the start of the next two belong to the sentence: "The list file " and "a.scl" and " was saved."
// read as one.
inline constexpr Msg ListFileIs{826, "The list file "};    // then the file's name and ListFileSaved or ListFileLoaded
inline constexpr Msg ListFileSaved{827, " was saved."};    // after the file's name
inline constexpr Msg ListFileLoaded{828, " was loaded."};  // after the file's name

// This group fills the row of the scales in the table of the list menus.
inline constexpr Msg EditScales{1020, "Choose what to do with the scales."};
inline constexpr Msg ScaleNamePrompt{834, "Name of the scale:"};
// The example =1/50 stands for the value 0.02: 1 on paper for 50 in truth.
inline constexpr Msg ScaleValuePrompt{835, "Length on paper over true length, as in =1/50:"};
inline constexpr Msg ScaleToChange{836, "Choose the scale to change."};
inline constexpr Msg ScaleToDelete{833, "Choose the scale to delete."};
// The text before the bar is shown to the user and the pattern after it selects the files, so
// another extension has to be written on both sides.
inline constexpr Msg ScaleListFilter{829, "Scale lists (*.scl)|*.scl", Msg::Data};
inline constexpr Msg SaveScales{830, "Save Scales"};
inline constexpr Msg LoadScales{831, "Load Scales"};

inline constexpr Msg EditAngles{809, "Choose what to do with the angles."};
// Asked both for a new angle and for a changed one, so the wording fits either.
inline constexpr Msg ListedAnglePrompt{818, "Angle for the list:"};
inline constexpr Msg AngleToChange{820, "Choose the angle to change."};
inline constexpr Msg AngleToDelete{819, "Choose the angle to delete."};
inline constexpr Msg AngleListFilter{810, "Angle lists (*.ang)|*.ang", Msg::Data};
inline constexpr Msg SaveAngles{811, "Save Angles"};
inline constexpr Msg LoadAngles{812, "Load Angles"};

inline constexpr Msg EditDistances{813, "Choose what to do with the distances."};
// The answer is read as a distance, unlike that for a scale or a number.
inline constexpr Msg ListedDistancePrompt{824, "Distance for the list:"};
inline constexpr Msg DistanceToChange{823, "Choose the distance to change."};
inline constexpr Msg DistanceToDelete{825, "Choose the distance to delete."};
inline constexpr Msg DistanceListFilter{814, "Distance lists (*.dis)|*.dis", Msg::Data};
inline constexpr Msg SaveDistances{815, "Save Distances"};
inline constexpr Msg LoadDistances{816, "Load Distances"};

inline constexpr Msg EditNumbers{5297, "Choose what to do with the numbers."};
// Asks for a plain real number, without units.
inline constexpr Msg ListedNumberPrompt{5296, "Number for the list:"};
inline constexpr Msg NumberToChange{5300, "Choose the number to change."};
inline constexpr Msg NumberToDelete{5301, "Choose the number to delete."};
inline constexpr Msg NumberListFilter{5298, "Number lists (*.dec)|*.dec", Msg::Data};
inline constexpr Msg SaveNumbers{5299, "Save Numbers"};
inline constexpr Msg LoadNumbers{5302, "Load Numbers"};

}  // namespace zk::msg

namespace zk::lbl {

// These four serve twice: as the key in the menu of lists and as the title of the menu that edits
// the list.
inline constexpr Label ScaleList{347, "Scales", "Scales", "Edit the scales for zooming and plotting"};
inline constexpr Label AngleList{348, "Angles", "Angles", "Edit the angles that prompts offer"};
inline constexpr Label DistanceList{349, "Distance", "Distances", "Edit the distances that prompts offer"};
inline constexpr Label NumberList{1464, "Numbers", "Numbers", "Edit the numbers that prompts offer"};

// The labels of this group are shared by all four lists, so they must not name one kind.
inline constexpr Label ShowList{359, "List", "Show List", "Show the list on the function keys"};
inline constexpr Label ChangeInList{351, "Change", "Change", "Change an entry"};
inline constexpr Label DeleteFromList{352, "Delete", "Delete", "Delete an entry"};
inline constexpr Label SaveList{353, "SaveFile", "Save File", "Save the list to a file"};
inline constexpr Label LoadList{354, "LoadFile", "Load File", "Replace the list with one from a file"};

}  // namespace zk::lbl
