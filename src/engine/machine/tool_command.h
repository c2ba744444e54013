// The entry of the state that carries out a tool on top of the command in progress, as a posted code asks for it.
#pragma once

#include "engine/input/command_code.h"
#include "engine/machine/state.h"

namespace zk {

Next callToolCommand(CommandCode code);

}  // namespace zk
