// Asking for the corners of a polygon in plan, a click at a time. No edge may cross another, and no corner repeat.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/command.h"
#include "engine/menu/menu.h"
#include "geometry/point.h"
#include "kernel/records/entity.h"

namespace zk {

inline constexpr int MaxPolygonCorners = 36;

// What became of a clicked corner.
enum class CornerVerdict {
    Taken,
    Repeats,        // dropped
    Crosses,        // dropped
    ClosedOnFirst,  // the third point was the first: the outline is closed with two corners
    Full,           // the last corner a polygon can have: the outline is closed
};

// Adds the point to the corners, or leaves them as they were. Points count as one where x and y differ by no more
// than `fuzz`.
CornerVerdict AddCorner(std::vector<Point>& corners, Point point, double fuzz);

// Whether the edge from the last corner back to the first crosses another edge.
bool ClosingEdgeCrosses(std::span<const Point> corners);

// Says on the error line why a corner was dropped, or that the outline was closed. Nothing for Taken.
void ReportCorner(CornerVerdict verdict);

// The edges between the corners so far, to show as a temporary figure. The outline is not closed.
std::vector<TEntityRec> OutlineEdges(std::span<const Point> corners);

// "Click the 3rd point of the slab."
std::string CornerPrompt(std::size_t number, const std::string& object);

// The record of StateId::GetPolygon. The corners belong to the caller, which may come back and go on.
struct TGetPolyArgs {
    Menu menu;           // of the caller: shown, and its keys come back
    std::string object;  // what the polygon is for, at the end of the prompt
    std::vector<Point>* corners = nullptr;
    std::optional<Key> key;  // the function key that ended the question, unless the outline was closed
};

// The menu gets Back Up, Cancel and Close; a click on the first corner closes too. `closed` is called with three
// corners or more, whose outline crosses nothing; a function key of the menu that is not one of those goes to the
// menu, the corners kept.
Next AskPolygon(const Menu& menu, const std::string& object, std::vector<Point>& corners, Action<> closed);

void RegisterPolygonInput();

}  // namespace zk
