// The states that place paragraph and rich text objects.
#pragma once

namespace zk {

void RegisterTextObjectPlacement();

}  // namespace zk
