// The registration of each group of modelling tools.
#pragma once

namespace zk {

void RegisterSlabTools();
void RegisterBlockTools();
void RegisterRoundTools();
void RegisterSurfaceTools();
void RegisterRevolutionTools();

}  // namespace zk
