// Polylines built from lines and arcs that continue each other, and broken back into them.
#pragma once

#include <optional>

#include "kernel/records/entity.h"

namespace zk {

// The line or arc at the point. A polyline, nothing or a locked layer is refused on the error line.
std::optional<TEntityRec> PickJoinSeed(Point at);

struct JoinOptions {
    bool currentStyle = true;  // else the seed's
    bool keepSources = false;  // the joined lines and arcs stay in the drawing
};

// The seed and every line and arc on an unlocked layer that continues it end to end, as one polyline on the seed's
// layer; closed when the chain comes back to its start. Nothing when the polyline cannot be added.
std::optional<lgl_addr> JoinIntoPolyline(const TEntityRec& seed, Point pick, JoinOptions options);

// Appends a line or an arc that has an end within a unit of the chain end; it is turned to leave from there.
bool AppendSegment(TEntityRec& polyline, const TEntityRec& segment, Point chainEnd);

int CountVoids(const TEntityRec& polyline);

struct ExplodeCounts {
    int contours = 0;
    int lines = 0;
    int arcs = 0;
};
// The outline and voids become lines and arcs on the polyline's layer, in its style and where its matrix puts them,
// and the polyline goes.
ExplodeCounts ExplodePolyline(const TEntityRec& polyline);

}  // namespace zk
