// Asks for the name of an alias, and plays it.
#pragma once

#include "engine/command.h"

namespace zk {

class AliasCommandState final : public Command {
    Next Prompt() override;
};

}  // namespace zk
