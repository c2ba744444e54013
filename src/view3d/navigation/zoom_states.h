// The commands that zoom to an area.
#pragma once

#include "engine/machine/state.h"
#include "geometry/point.h"

namespace zk {

// The record of StateId::ZoomBox: opposite corners, in the coordinates of the view.
struct ZoomBoxArgs {
    Point a, b;
};

void RegisterZoomStates();

}  // namespace zk
