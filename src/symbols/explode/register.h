// The commands that explode entities and symbols.
#pragma once

namespace zk {

void RegisterExplode();

}  // namespace zk
