#include "macro/register.h"

#include "engine/machine/state_table.h"
#include "macro/aliases/alias_command.h"
#include "macro/run/run_macro.h"

namespace zk {

void RegisterMacro() {
    RegisterState<AliasCommandState>(StateId::Aliases);
    RegisterRunMacro();
}

}  // namespace zk
