// The dialogs of the aliases.
#pragma once

#include <string>

namespace zk {

// Adds, changes and deletes aliases, until the user closes it.
void RunAliasManager();

// The name of the alias that was picked; empty after Escape.
std::string RunAliasList();

}  // namespace zk
