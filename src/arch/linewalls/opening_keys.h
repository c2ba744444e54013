// The keys that the commands which cut walls drawn as lines share.
#pragma once

#include "engine/menu/menu.h"
#include "geometry/point.h"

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

class WallLayerChoice;

// What the door and the window of walls of lines say of the keys that place them.
struct LineOpeningWords {
    Label byJambs;
    Msg byEdgesOn, byEdgesOff;
    Msg inWallOn, inWallOff;
    Msg jambsInsideOn, jambsInsideOff;
};

// The keys of both: how the opening is placed, and how it cuts the wall and its jambs.
void AddPlacingKeys(Menu& menu, const LineOpeningWords& words, WallLayerChoice& layers);

// The first jamb of an opening that was placed by its middle lies as far beyond it as the second.
inline Point FirstJamb(Point first, Point second, bool byEdges) {
    return byEdges ? first : AtZ(first * 2 - second, first.z);
}

}  // namespace zk

#include <string>

namespace zk {

// A length as the drawing writes it.
std::string DistanceText(double units);

}  // namespace zk
