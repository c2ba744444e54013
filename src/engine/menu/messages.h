#pragma once

#include "base/message.h"

namespace zk::lbl {

inline constexpr Label Exit{233, "Exit", "Exit", "Go back one step; a right click does the same"};
inline constexpr Label LayerSearch{15, "LyrSrch", "Layer Search",
                                   "Select on every layer that is on, not only the current one"};
inline constexpr Label Settings{2, "Settings", "Settings", "Change the settings"};
inline constexpr Label Architect{34, "Archtect", "Architect", "Draw walls, doors and windows"};
inline constexpr Label IdentifyView{-49, "View", "View", "Change the view, and come back"};
inline constexpr Label GotoView{36, "GotoView", "Go to View", "Show a saved view"};
inline constexpr Label JoinWallEnds{404, "Clean", "Clean", "Join the ends of new walls into the walls that they meet"};
inline constexpr Label CapWallEnds{406, "Cap", "Cap", "Close the ends of new walls"};
inline constexpr Label LineType{31, "LineType", "Line Type", "Choose the type, colour, weight and spacing of lines"};
inline constexpr Label Crossing{866, "Crossing", "Crossing", "Also select what crosses the border"};
inline constexpr Label JoinWallObjects{1321, "Clean", "Clean", "Join new walls to the walls that they meet"};
inline constexpr Label CapWallObjects{1322, "Cap", "Cap", "Close the ends of new walls"};

// Starts a command again from its first pick: a new mirror line, a new chain of arcs.
inline constexpr Label NewStart{157, "New", "New Start", "Start again from another line or arc"};

// The title of the commands that place what the clipboard holds
inline constexpr Label Paste{996, "Paste", "Paste", "Place what the clipboard holds"};

}  // namespace zk::lbl
