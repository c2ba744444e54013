// The commands of attribute values.
#pragma once

namespace zk {

void RegisterAttributeCommands();

}  // namespace zk
