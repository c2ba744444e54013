// The command that saves, loads and deletes layer sets.
#pragma once

namespace zk {

void RegisterLayerSets();

}  // namespace zk
