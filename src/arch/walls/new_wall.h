// Making a wall in one call: AddWall(drawing, {.points = {a, b, c}, .height = 3072}).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arch/walls/wall.h"

namespace zk {

struct WallSpec {
    std::vector<Point> points;        // the first one's z is the base
    std::vector<double> bulges = {};  // of the segments that leave them; straight where there is none
    std::string style = {};           // the drawing's current one when empty
    std::optional<WallJustification> justification = {};  // else the style's
    bool flip = false;
    std::optional<double> height = {};  // else from the drawing's base to its height
};

// One that is not stored, as for a drag. Its points join and cap as the drawing's toggles say.
std::unique_ptr<TZKWalls> NewWall(Drawing& drawing, const WallSpec& wanted);

// On the current layer and in the current entity style; the caller draws it. Nothing when it could not be stored.
std::optional<TEntityRec> AddWall(Drawing& drawing, const WallSpec& wanted);

}  // namespace zk
