// The record of the 3D polygon menu. Entered with a step from 11 to 16, it starts one of the terrain and surface tools
// at once, and shows itself when that returns.
#pragma once

namespace zk {

struct PolygonMenuArgs {
    int step = 1;
};

}  // namespace zk
