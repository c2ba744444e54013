// Hatching the entities of a drawing: their outlines as a boundary, and a whole pattern laid across it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geometry/matrix.h"
#include "geometry/regions/hatching.h"
#include "kernel/model/hatching/definition.h"

namespace zk {

// Gives the chords of a circle, arc, ellipse or curve, or of a polyline without its voids and its matrix. A hatch
// meets its boundary only when these are the chords that are drawn.
using OutlineTracer = FunctionRef<void(const TEntityRec&, SegmentSink)>;

// A wall's outline is the face that it stands on, one for each leaf, with the openings that reach the floor cut out of
// it as voids; the same face at the top would cancel it. Each face is placed by its matrix.
struct PlacedOutline {
    TEntityRec face;
    Matrix placement;
};
std::vector<PlacedOutline> WallFloorOutlines(const TEntityRec& wall);

// Adds a loop for the entity and one for each of its voids; a text counts as its box, and a wall as its outline. Most
// 3D kinds add nothing.
void CollectHatchEdges(const TEntityRec& ent, OutlineTracer trace, HatchBoundary& boundary);

enum class HatchEnd {
    Complete,
    Interrupted,
    EndKey,    // the user wants nothing more to be drawn at all
    TooDense,  // the user has been told, as with the next
    Refused,   // the drawing did not take a line or a definition
};

// Lines and dashes that one hatch may take on the screen.
inline constexpr long ScreenHatchSteps = 2'000'000;

struct HatchRun {
    HatchPlacement placement;
    IslandRule islandRule = IslandRule::Alternate;
    double z = 0;
    std::optional<long> mostSteps;  // what is plotted or stored has no limit
};

// The user can always interrupt this. Previews call it with a box for a boundary.
HatchEnd HatchWithinBoundary(const HatchBoundary& boundary, std::span<const THatchLineRec> lines, const HatchRun& run,
                             SegmentSink emit);
HatchEnd HatchWithinBoundary(const HatchBoundary& boundary, std::span<const THatchLineRec> lines, const HatchRun& run,
                             SegmentSink emit, HatchSweepRoom& room);

// What hatching an entity works in. Kept from one hatch to the next, it spares each of a drawing's many small hatches
// the making of its own; what it holds between them means nothing.
struct HatchWork {
    HatchBoundary boundary;
    HatchSweepRoom room;
};

// The segments of an entity's associative hatch; none when its drawing lacks the pattern.
HatchEnd TraceEntityHatch(const TEntityRec& ent, const THatchDefRec& hatch, double z, std::optional<long> mostSteps,
                          OutlineTracer trace, SegmentSink emit);
HatchEnd TraceEntityHatch(const TEntityRec& ent, const THatchDefRec& hatch, double z, std::optional<long> mostSteps,
                          OutlineTracer trace, SegmentSink emit, HatchWork& work);

// A style number is the island rule, plus 10 for an associative hatch. Macros may pass any number.
IslandRule IslandRuleOf(int style);
constexpr bool IsAssociativeStyle(int style) { return style >= THatchDefRec::Associative; }

struct HatchRequest {
    std::string pattern;
    int style = 1;
    HatchPlacement placement;
    bool boundaryVisible = true;  // of an associative hatch
    lgl_addr layer;               // for the new lines, and for a boundary that is on none of the drawing's layers
    Redraw redraw = Redraw::No;

    // Of the lines of a plain hatch
    TEntityStyleRec lineStyle;
    double z = 0;
    std::optional<Matrix> into3d;  // makes them 3D lines, carried by this
};

// Hatches the entities of a mode: each for itself when associative, and otherwise all as one boundary. The definition
// is stored only when the first of `lines` is the first of its pattern. Lines that were added stay after any end.
HatchEnd HatchModeBoundaries(const TModeRec& mode, const HatchRequest& request, std::span<const THatchLineRec> lines,
                             OutlineTracer trace);

// Whether the entity's layer is one in its drawing's chain of layers.
bool EntityOnDrawingLayer(const TEntityRec& ent);

}  // namespace zk
