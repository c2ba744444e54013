// Enters the selection states in the state table.
#pragma once

namespace zk {

void RegisterSelection();

}  // namespace zk
