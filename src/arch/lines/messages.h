/*
 * Holds the texts and labels that the line, wall and rectangle tools show, each a constant that
 * pairs a number with its English wording.
 */
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg FirstPointOfLine{546, "Click the first point of a line or wall, or choose a command."};
inline constexpr Msg NextPointOfLine{547, "Click the next point. A right click ends the run."};
inline constexpr Msg ChooseCommand{1548, "Choose a command."};
inline constexpr Msg LinesNeedPlan{1549, "Lines and walls are drawn in plan. Go to the plan view first."};
inline constexpr Msg LineStep{2975, "Line"};
inline constexpr Msg WallStep{5019, "Wall"};
inline constexpr Msg LineWallStep{2976, "Wall of lines"};
// The rectangle tool shows this for walls made of lines, and for wall objects unless their style
// is justified to the last line.
inline constexpr Msg ClickSideOfWall{520, "Click on the side of the line to which the wall is to extend."};
// Takes the place of ClickSideOfWall when the wall style is justified to the last line, because
// the click then places the wall's first line.
inline constexpr Msg ClickSideOfFirstLine{2437, "Click on the side of the line where the wall's first line is to lie."};

inline constexpr Msg WallsOn{151, "Drawing walls."};
inline constexpr Msg WallsOff{152, "Drawing single lines."};
inline constexpr Msg WallsByCentre{522, "Walls are drawn by their centre line."};
inline constexpr Msg JoinOn{943, "New walls are joined to the walls that they meet."};
inline constexpr Msg JoinOff{944, "New walls are not joined to others."};
inline constexpr Msg CapOn{951, "The ends of new walls are closed."};
inline constexpr Msg CapOff{950, "The ends of new walls are left open."};
inline constexpr Msg RunEndsJoined{578, "Both ends of this run will be joined to the walls that they meet."};
inline constexpr Msg RunEndsCapped{770, "Both ends of this run will be closed with an end line."};

// Passed with CentreMarkOff to the rectangle tool's F4 toggle. AddCentreMark reads the switch
// itself, so these texts only report it.
inline constexpr Msg CentreMarkOn{9870, "New rectangles and polygons get a marker at their centre."};
inline constexpr Msg CentreMarkOff{9871, "New rectangles and polygons get no marker at their centre."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label CentreMark{355, "Centre", "Centre Mark", "Put a marker at the centre of each rectangle"};

}  // namespace zk::lbl
