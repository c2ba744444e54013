// The keys that the commands which cut walls drawn as lines share.
#pragma once

#include "engine/menu/menu.h"

namespace zk {

// Starts the fence trim, which closes the gaps that openings leave in walls.
void AddFenceTrimKey(Menu& menu, Key key);

// Switches the marks of entered points for the wall tools, and at once for the command that runs.
void AddPointMarksKey(Menu& menu, Key key);

}  // namespace zk

namespace zk {

// The keys for cutting the wall lines and for placing into a wall; the messages say what the second key did.
void AddCutKeys(Menu& menu, Msg inWallOn, Msg inWallOff);

// The keys for the jambs, their width and the frame depth.
void AddJambKeys(Menu& menu, Msg insideOn, Msg insideOff);

}  // namespace zk

#include <string>

namespace zk {

// A length as the drawing writes it.
std::string DistanceText(double units);

}  // namespace zk
