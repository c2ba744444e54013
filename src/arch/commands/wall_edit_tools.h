// The tools that work on walls already drawn: a new point in a segment, walls from a polyline, flipped walls.
#pragma once

namespace zk {

void RegisterWallEditTools();

}  // namespace zk
