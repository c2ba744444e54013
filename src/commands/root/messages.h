/*
 * Holds the root menu's own texts and labels as compile-time constants. Each label joins a number
 * to a short text of at most eight characters, a longer text and a sentence of help, and
 * root_menu.cpp puts the labels on its keys. EditMenu, UtilityMenu, Grids, ObjectSnap and Display
 * also serve as titles of the menus that their keys open, so a changed text shows in both places.
 */
#pragma once

#include "base/message.h"
#include "dims/menu/messages.h"  // the dimension menu's title
#include "edit2d/identify/messages.h"
#include "engine/menu/messages.h"
#include "symbols/shared_messages.h"   // the template menu's title
#include "tools2d/figures/messages.h"  // the polygons' title

namespace zk::msg {

inline constexpr Msg Quitting{545, "Closing the drawings..."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label EditMenu{14, "Edit", "Edit", "Show the editing commands"};
inline constexpr Label UtilityMenu{38, "Utility", "Utility", "Show layers, views, dimensions, settings and plotting"};
inline constexpr Label Menus3d{242, "3D Menus", "3D Menus", "Model and edit in three dimensions"};
inline constexpr Label ToScale{37, "To Scale", "To Scale", "Show the drawing at a scale from the list"};
inline constexpr Label Grids{23, "Grids", "Grids", "Set the grids and the grid snap of this layer"};
inline constexpr Label Display{440, "Display", "Display", "Choose what is shown on the screen"};
inline constexpr Label ObjectSnap{433, "Snaps", "Snap Points", "Choose the points that the cursor snaps to"};
inline constexpr Label DrawingInfo{13, "Info", "Drawing Info", "Show facts about this drawing"};
inline constexpr Label WindowIn{35, "WindowIn", "Zoom Window", "Zoom in on an area"};
inline constexpr Label Quit{241, "Quit", "Quit", "Close the drawings and leave the program"};

}  // namespace zk::lbl
