// The wall's class and style, and the redrawing of objects whose neighbours have changed.
#pragma once

namespace zk {

void RegisterWalls();

}  // namespace zk
