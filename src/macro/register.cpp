#include "macro/register.h"

#include "engine/machine/state_table.h"
#include "macro/aliases/alias_command.h"

namespace zk {

void RegisterMacro() { RegisterState<AliasCommandState>(StateId::Aliases); }

}  // namespace zk
