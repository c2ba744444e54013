// The command that changes the settings of dimensions, and moves their texts.
#pragma once

namespace zk {

void RegisterDimChange();

}  // namespace zk
