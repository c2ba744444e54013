// The points on which the faces of a round entity stand.
#pragma once

#include "kernel/derived/faces/face_writer.h"
#include "kernel/model/outlines/round_outline.h"

namespace zk {

// It has all of the entity's rings, whatever the pipe shows.
struct RingGrid {
    RingGrid(DrawPipe pipe, const TEntityRec& ent);

    std::size_t Sides() const { return directions.size() - 1; }
    bool IsFullTurn() const;

    // A ring as a face that looks along +z.
    Face Disc(std::size_t ring, bool edgesVisible) const;

    RoundOutline outline;
    std::vector<double> directions;
    std::vector<std::vector<Point>> points;  // [ring][direction]
};

}  // namespace zk
