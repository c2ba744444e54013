// The pieces of a door, from its style and the hole that it fills.
#pragma once

#include "arch/openings/generators/frame.h"
#include "arch/openings/styles/door_style_rec.h"

namespace zk {

// The symbols that the style switches on are taken to exist. The pieces go into `room`, emptied first, which keeps the
// room that it had.
Pieces GenerateDoor(const TDoorStyleRec& style, const OpeningFrame& frame, Pieces room = {});

// The width, depth and height of a door whose leaves are a symbol of this size.
Point DoorSizeAround(const TDoorStyleRec& style, Point leaf);

// An overhead door whose leaf is a symbol overlaps its jambs, so its frame is narrower by this much.
double DoorJambOverlap(const TDoorStyleRec& style);

}  // namespace zk
