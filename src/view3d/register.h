// Panning, zooming, the projections and the saved views.
#pragma once

namespace zk {

void RegisterView3d();

}  // namespace zk
