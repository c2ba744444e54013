// The commands that make, name, switch and remove layers.
#pragma once

namespace zk {

void RegisterLayers();

}  // namespace zk
