// Asking for an arc or a circle in plan, in one of seven ways: a centre and two points, three points, going on from a
// line, touching two lines, a centre and a point, a diameter, or three points on a circle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/command.h"
#include "engine/menu/menu.h"
#include "geometry/angles.h"
#include "geometry/shapes.h"

namespace zk {

// What the arc input returns. A full circle runs from 0 to 2 pi.
struct DefinedArc {
    Point centre;
    double radius = 0;
    Sweep sweep{0, TwoPi};
};

// The caller's, so that a function key that the caller handles leaves the construction where it was.
struct ArcConstruction {
    bool restart = true;  // the next question starts afresh with the current method
    int step = 0;
    std::vector<Point> points;
};

// The ways of giving an arc, by the numbers that the drawing keeps.
enum class ArcMethod {
    AboutCentre,    // the centre, the start and the end
    ThreePoints,    // the start, the end and a point between
    Continued,      // on from a line, to its end
    TouchingLines,  // touching two lines
    CentreRadius,   // a circle by its centre and a point on it
    Diameter,       // a circle by the ends of a diameter
    ThreeOnCircle,  // a circle through three points
};
// A stored number outside the list counts as the first.
ArcMethod ArcMethodOf(int stored);

// The arc that the points give, with its angles as the tool stores them. The reason is None while points are missing.
enum class ArcFailure { None, Collinear, LinesApart };
struct ArcResult {
    std::optional<DefinedArc> arc;
    ArcFailure failure = ArcFailure::None;
};
ArcResult DefineArc(ArcMethod method, const std::vector<Point>& points, bool counterClockwise);

// The record of StateId::GetArc.
struct TGetArcArgs {
    Menu menu;           // of the caller: F9 and on are its own, and come back
    std::string object;  // what the arc is for, at the end of each prompt
    ArcConstruction* construction = nullptr;
    std::optional<Key> key;
    DefinedArc arc;
};

// The menu's title and keys from F9 on are shown beside the methods; Exit at the first point goes to the menu too.
Next AskArc(const Menu& menu, Msg object, ArcConstruction& construction, Action<DefinedArc> then);

void RegisterArcInput();

}  // namespace zk
