// Registers the Boolean joins of bodies, the contour lines and the ruled surfaces.
#pragma once

namespace zk {

void RegisterSolidsAndTerrain();

}  // namespace zk
