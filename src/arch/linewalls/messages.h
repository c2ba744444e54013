#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg WallLayerLocked{9511, "The layer of the wall is locked. Nothing was cut."};
inline constexpr Msg CutFarFromWall{9510, "That point lies well away from the wall. Cut the opening all the same?"};

}  // namespace zk::msg

// The windows and door swings that are drawn into walls of lines.
namespace zk::msg {

inline constexpr Msg StaysInWall{1231, "While walls are cut, openings are always placed into a wall."};
inline constexpr Msg WindowInWallOn{1147, "New windows are placed into the wall that is clicked."};
inline constexpr Msg WindowInWallOff{1148, "New windows are drawn about the clicked line, as thick as the wall width."};
inline constexpr Msg JambsOn{9512, "Openings now get jambs, and their cut is widened by the jamb width."};
inline constexpr Msg JambsOff{486, "Openings now get no jambs."};
inline constexpr Msg WindowJambsInsideOn{2582, "The jambs of new windows now stand inside the opening."};
inline constexpr Msg WindowJambsInsideOff{2583, "The jambs of new windows now stand outside the opening."};
inline constexpr Msg EnterJambWidth{487, "Enter the width of the jambs: "};
inline constexpr Msg FrameFullDepthOn{2600, "Frames are now as deep as the wall."};
inline constexpr Msg FrameFullDepthOff{2601, "Frames now have a depth of their own: "};
inline constexpr Msg EnterFrameDepth{2581, "Enter the depth of the frame: "};
inline constexpr Msg EnterNearSill{498, "Enter how far the sill stands out from the near face: "};
inline constexpr Msg EnterFarSill{499, "Enter how far the sill stands out from the far face: "};
inline constexpr Msg EnterGlassSpacing{500, "Enter the distance between the two panes, or 0 for one: "};
inline constexpr Msg EnterSillHeight{665, "Enter the height of the sill above the base: "};
inline constexpr Msg EnterHeadHeight{666, "Enter the height of the head above the base: "};
inline constexpr Msg WindowSillIs{1308, "Windows: sill at "};
inline constexpr Msg WindowHeadIs{1309, ", head at "};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label OpeningByJambs{1131, "ByJambs", "By Jambs",
                                      "Place the opening by both jambs, not by its middle"};
inline constexpr Label OpeningMarker{9513, "Marker", "Centre Marker", "Put a marker at the middle of each opening"};
inline constexpr Label CutWallLines{207, "CutWall", "Cut Wall", "Cut the lines of the wall at the opening"};
inline constexpr Label InWall{545, "InWall", "In Wall", "Place the opening into a wall that is clicked"};
inline constexpr Label Jambs{206, "Jambs", "Jambs", "Draw jambs and widen the cut by their width"};
inline constexpr Label JambsInside{966, "Inside", "Jambs Inside", "Stand the jambs inside the opening"};
inline constexpr Label JambWidth{205, "JambWdth", "Jamb Width", "Set the width of the jambs"};
inline constexpr Label FrameFullDepth{981, "FullDpth", "Full Depth", "Make the frame as deep as the wall"};
inline constexpr Label FrameDepth{967, "Depth", "Frame Depth", "Set the depth of the frame"};
inline constexpr Label NearSill{208, "NearSill", "Near Sill", "Set how far the sill stands out from the near face"};
inline constexpr Label FarSill{209, "FarSill", "Far Sill", "Set how far the sill stands out from the far face"};
inline constexpr Label GlassSpacing{210, "Glass", "Glass Spacing", "Set the distance between the panes"};
inline constexpr Label SillHeight{357, "SillHt", "Sill Height", "Set the height of the sill above the base"};
inline constexpr Label HeadHeight{358, "HeadHt", "Head Height", "Set the height of the head above the base"};

}  // namespace zk::lbl
