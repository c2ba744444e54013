// The pieces of a window, from its style and the hole that it fills.
#pragma once

#include "arch/openings/generators/frame.h"
#include "arch/openings/styles/window_style_rec.h"

namespace zk {

// The symbols that the style switches on are taken to exist. The pieces go into `room`, emptied first, which keeps the
// room that it had.
Pieces GenerateWindow(const TWindowStyleRec& style, const OpeningFrame& frame, Pieces room = {});

// The width, depth and height of a window whose sashes are a symbol of this size.
Point WindowSizeAround(const TWindowStyleRec& style, Point sash);

}  // namespace zk
