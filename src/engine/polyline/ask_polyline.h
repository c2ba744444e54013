// Asking for an outline: vertex by vertex, as a rectangle, or as the boundary around a point. The drawing is not
// touched; what to make of the vertices is up to the caller.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/polyline/vertex_list.h"
#include "engine/prompts/ask_point.h"

namespace zk {

// The values of an input mode. Under PolylineOptions::remembersStep it also takes higher ones.
enum PolylineInput : std::uint8_t { ByVertices = 0, AsRectangle = 1, ByBoundary = 2 };

struct PolylineOptions {
    PointOptions points = {};
    bool show = true;                   // the outline is on the screen while it is asked for
    bool* covered = nullptr;            // a switch of the caller's; with it, the keys Closed and Covered are offered
    std::uint8_t* inputMode = nullptr;  // where the PolylineInput is kept, if not in the drawing's variables

    bool rectangleKey = true;
    bool arcKeys = true;
    bool curvesKey = false;  // leads to arcs and circles, which become polylines of their own
    bool extraKeys = false;  // lead to the voids and the hidden segments of existing polylines

    bool runsQuickCommands = true;    // otherwise every key that is not used goes back to the caller
    std::vector<Key> handsBack = {};  // go back to the caller while vertices are asked for, whatever they do here
    bool remembersStep = false;       // an arc that a key has interrupted goes on at the next question
    bool setsLastPoint = true;        // an outline that goes on makes its end the point that coordinates count from
    lgl_addr redrawLayer = {};        // drawn again after a change of view
};

// The record of StateId::GetPolyline. The caller keeps it as a member, so that an outline goes on after one of the
// caller's keys. Those are F4, Shift+F9, and F6 (F7 beside the key Covered) to Shift+F6.
struct TPlinArgs {
    std::string prompt;
    bool promptIsNoun = true;  // it ends the sentence "Click the first point of ..."
    PolylineOptions options = {};

    VertexList vertices = {};  // in the coordinates of the view
    bool closed = true;
    Point arcPoint = {};          // the end or the centre of the arc that is being asked for
    std::optional<Key> key = {};  // what ended the question, unless the outline is finished
};

// A finished outline goes to `then`, and the record is ready for the next. Exit without one goes to the menu.
Next AskPolyline(const Menu& menu, TPlinArgs& args, Action<const VertexList&> then);

void RegisterPolylineInput();

}  // namespace zk
