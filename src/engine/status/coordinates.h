// The coordinate bar: where the cursor is, and at what elevations new entities will be.
#pragma once

#include <string>
#include <string_view>

#include "engine/status/observed.h"
#include "geometry/point.h"

namespace zk {

class Drawing;
struct TDrawingVars;

struct CoordFields {
    std::string text;  // a hint, or what a command has to say
    std::string x, y, angle, distance;
    std::string zBase, zHeight;

    bool operator==(const CoordFields&) const = default;
};

Observed<CoordFields>& ShownCoordinates();

// A drawing's slot. Joined lines are separated by commas, or by a blank after a colon.
struct HintStyle {
    bool joinLines = false;
};

void ShowCoordText(std::string_view text);

void ShowCoordFields(std::string x, std::string y, std::string angle, std::string distance);

enum class WithZ : bool { No, Yes };
void ClearCoordFields(WithZ z = WithZ::No);

// As seen from the last point or the fixed origin, along the grid.
void ShowCursorCoordinates(Drawing& drawing, Point cursor);

// Both also empty the error line. The second does nothing while messages are off.
// The elevations of new entities, alone; the other also clears the error line.
void ShowZFields(const TDrawingVars& vars);
void ShowZBaseHeight(Drawing& drawing);
void RefreshErrLine(Drawing& drawing);

}  // namespace zk
