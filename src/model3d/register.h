// The 3D modelling tools: blocks, slabs, solids of revolution, meshes, contours and ruled surfaces, the 3D edits and
// the Boolean joins of bodies.
#pragma once

namespace zk {

void RegisterModel3d();

}  // namespace zk
