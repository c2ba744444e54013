// What reading and writing style files reports.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg ReplaceStyleFile{-1537, "A style file of that name exists. Replace it?"};
inline constexpr Msg StyleFileNotWritten{-1544, "The style file could not be written. The style was not saved."};
// The part before the bar is the text to show, the part after it the pattern that files must
// match.
inline constexpr Msg WallStyleFilter{-1549, "Wall styles (*.zkwall)|*.zkwall"};
inline constexpr Msg SaveWallStyleTitle{-1550, "Save Wall Style"};
// The counts in this text are those of WallKind.
inline constexpr Msg NotAWallStyle{-1551, "That file holds no wall style: a wall has two, three or four lines."};
inline constexpr Msg DoorStyleFilter{-1539, "Door styles (*.zkdoor)|*.zkdoor"};
inline constexpr Msg SaveDoorStyleTitle{-1540, "Save Door Style"};
inline constexpr Msg WindowStyleFilter{-1542, "Window styles (*.zkwindow)|*.zkwindow"};
inline constexpr Msg SaveWindowStyleTitle{-1543, "Save Window Style"};
// The range is plain text and does not follow DoorType, so a new door type means changing it by
// hand.
inline constexpr Msg NotADoorStyle{-1552, "That file holds no door style: its door type must be a number from 0 to 6."};
inline constexpr Msg NotAWindowStyle{-1553,
                                     "That file holds no window style: its window type must be a number from 0 to 5."};
inline constexpr Msg ChooseLineColour{1833, "Choose the colour of the lines:"};

// This is a file name and not a text to show: LineWallStyleFile() builds the path from it, and
// with another name the styles already saved would not be found.
inline constexpr Msg LineWallStyleFileName{2510, "LineWallStyles.txt", Msg::Data};

// Then the file's name.
inline constexpr Msg StyleFileNotRead{4801, "This style file could not be read, so the current style stays: "};

}  // namespace zk::msg
