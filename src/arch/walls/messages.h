// The messages and labels of the wall tools.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg WallSplitInto{-1779, "The wall is now "};
inline constexpr Msg WallSplitPieces{-1780, " walls, one to each segment."};
inline constexpr Msg ChooseWallTool{4925, "Choose a wall tool."};
inline constexpr Msg ClickWallForVertex{4926, "Click the wall segment that is to get a new point."};
inline constexpr Msg ClickNewVertex{
    4927, "Click where the new point goes. It joins the segment to the walls that it touches."};
inline constexpr Msg ClickPolylineForWalls{4932, "Click the polyline that is to become walls."};
inline constexpr Msg SelectToFlip{4717, "flip"};
inline constexpr Msg CountFlipped{9762, " flipped"};  // after "3 entities"

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label WallTools{1333, "WallTool", "Wall Tools",
                                 "Insert points into walls, make walls of polylines, flip walls"};
inline constexpr Label InsertWallVertex{1326, "InsPoint", "Insert Point", "Insert a point into a wall segment"};
inline constexpr Label WallsFromPolyline{1329, "FromPlin", "From Polyline", "Turn a polyline into walls"};
inline constexpr Label FlipWalls{1360, "Flip", "Flip Walls", "Turn walls over, so that their lines change sides"};
inline constexpr Label ButtJoin{1335, "Butt", "Butt Join",
                                "The new point joins its walls square, one butting the other"};
inline constexpr Label MitreJoin{1336, "Mitre", "Mitre Join", "The new point joins its walls with a mitre"};

}  // namespace zk::lbl
